#pragma once

// Reading JSON text (RFC 8259, UTF-8 checked, no comments, no byte order mark) into a positioned
// document.

#include <exception>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "corvane/jv/jv_doc.h"

namespace corvane::jv {

class JSONReaderError : public std::exception {
 public:
  explicit JSONReaderError(std::string message) : message_(std::move(message)) {}
  char const* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Fails with JSONReaderError "JSON parse error". Nesting deeper than kMaxJsonDepth fails the same
// way.
std::unique_ptr<JVDoc> readJsonStream(std::istream& input);
std::unique_ptr<JVDoc> readJsonText(std::string_view text);

inline constexpr int kMaxJsonDepth = 1000;

// Appends the unescaped form of the escaped string body `text` (as the lexer accepted it) to
// `output`.
void yajl_string_decode(std::string& output, unsigned char const* text, std::size_t length);
// Writes the UTF-8 form of `codePoint` and a NUL into `buffer` (at least five bytes); "?" above
// 0x1FFFFF.
void utf32toUtf8(unsigned int codePoint, char* buffer);

}  // namespace corvane::jv
