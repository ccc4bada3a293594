#pragma once

// Reading JSON text (RFC 8259, UTF-8 checked, no comments, no byte order mark) into a positioned
// document.

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "corvane/jv/jv_doc.h"

namespace corvane::jv {

// A runtime error like the YAML reader's, so that callers treat both read errors alike.
class JSONReaderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fails with JSONReaderError "JSON parse error: <source>:<line>:<column>: <cause>", lines and byte
// columns counted from 1; without a source name the "<source>:" part is left out. Invalid UTF-8, a
// key repeated in one object, a number the number type cannot hold and nesting deeper than
// kMaxJsonDepth fail the same way.
std::unique_ptr<JVDoc> readJsonStream(std::istream& input, std::string_view sourceName = {});
std::unique_ptr<JVDoc> readJsonText(std::string_view text, std::string_view sourceName = {});

inline constexpr int kMaxJsonDepth = 1000;

// Appends the unescaped form of the escaped string body `text` (as the lexer accepted it) to
// `output`. An escaped surrogate that is not half of a pair is kept as the three bytes that would
// encode it (see corvane/foundation/strings.h, replaceLoneSurrogates).
void yajl_string_decode(std::string& output, unsigned char const* text, std::size_t length);
// Writes the UTF-8 form of `codePoint` and a NUL into `buffer` (at least five bytes); "?" above
// 0x1FFFFF.
void utf32toUtf8(unsigned int codePoint, char* buffer);

}  // namespace corvane::jv
