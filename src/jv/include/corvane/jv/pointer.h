#pragma once

// RFC 6901 JSON Pointers held as unescaped tokens, the pointer texts documents store, and pattern
// matching of pointer texts.

#include <exception>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::jv {

class JVPointerError : public std::exception {
 public:
  explicit JVPointerError(std::string const& message) : message_(message) {}
  char const* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class JVPointer {
 public:
  JVPointer() = default;
  explicit JVPointer(std::string const& text) { assign(text); }
  explicit JVPointer(char const* text) { assign(std::string(text)); }
  explicit JVPointer(std::vector<std::string> const& tokens) : tokens_(tokens) {}

  JVPointer& assign(std::string const& text);
  JVPointer& assign(std::vector<std::string> const& tokens);

  std::vector<std::string> const& tokens() const { return tokens_; }
  bool empty() const { return tokens_.empty(); }

  std::string string() const;
  int compare(JVPointer const& other) const;
  std::size_t hash() const;
  JVPointer parent() const;

  JVPointer& append(char token);
  JVPointer& append(char const* token);
  JVPointer& append(std::string const& token);
  JVPointer& append(std::vector<std::string> const& tokens);

  JVPointer& concat(char text);
  JVPointer& concat(char const* text);
  JVPointer& concat(std::string const& text);

  friend bool operator==(JVPointer const& a, JVPointer const& b) { return a.tokens_ == b.tokens_; }
  friend bool operator<(JVPointer const& a, JVPointer const& b) { return a.compare(b) < 0; }

 private:
  std::vector<std::string> tokens_;
};

std::ostream& operator<<(std::ostream& out, JVPointer const& pointer);
std::istream& operator>>(std::istream& in, JVPointer& pointer);

// output = base + "/" + escaped key (or the index in decimal). The base is taken as already
// escaped.
void jpointerMake(std::string& output, std::string const& base, std::string_view key);
void jpointerMake(std::string& output, std::string const& base, unsigned long index);

// The pieces between separators; empty pieces are kept.
std::vector<std::string> split(std::string const& text, char separator);

// Segment "*" matches any one segment, "{a,b}" any listed alternative; segment counts must agree.
bool jpointerMatch(std::string const& pointer, std::string const& pattern);

}  // namespace corvane::jv

template <>
struct std::hash<corvane::jv::JVPointer> {
  std::size_t operator()(corvane::jv::JVPointer const& pointer) const { return pointer.hash(); }
};
