#pragma once

// Reading an input file (a document, a configuration, a translation) whole, by chunks until its
// end, whatever size the system reports for it: a FIFO reports none, and a device such as
// /dev/zero never ends.

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// The most an input file may hold: far above the largest real API description (about 20 MB), and
// small enough that an endless input stops long before memory runs out.
inline constexpr std::size_t kMaxInputSize = std::size_t{256} << 20U;

// What the file must hold: text stops at its first NUL byte, which no document holds (unless it
// starts with a UTF-16 byte order mark, whose text holds NUL bytes); bytes are taken as they are.
enum class InputContent { Text, Bytes };

// Reads the open `descriptor` to its end. Throws std::runtime_error naming the file as `name`:
// "Cannot read NAME: a NUL byte at line L, column C (the file is not text)" for text; "Cannot
// read NAME: it holds more than 256 MiB" past `limit` (in MiB); "Failed to read file: NAME" when
// the system fails a read.
std::string readToEnd(int descriptor, std::string_view name,
                      InputContent content = InputContent::Text, std::size_t limit = kMaxInputSize);

}  // namespace corvane
