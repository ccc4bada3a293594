#pragma once

// The one regular-expression engine of corvane. Patterns come from documents and configurations
// (schema "pattern", "patternProperties", lint options), so they and their subjects may be of any
// size: matching never recurses per character and a runaway pattern fails instead of hanging.
//
// Syntax: ECMAScript-flavoured. `\d`, `\w`, `\s` and `\b` are ASCII-only, `\uHHHH` and `\xHH`
// name code points, `$` matches only at the very end, `\p{Letter}` and other Unicode properties
// work. Subjects are UTF-8; invalid UTF-8 in a subject is never an error (invalid sequences just
// do not match code-point items).

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// A pattern the engine refuses. Callers treat it as a rejected regular expression: an invalid
// "regex" format, an invalid schema pattern, "Invalid pattern: ..." in lint options.
// The message is "Invalid regular expression at offset <n>: <reason>" (the pattern itself is left
// out: it may be long, and callers that show it have it).
class RegexError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A match that gave up: the pattern needed more backtracking steps (or JIT stack) than the
// limit allows on this subject. Deliberately not a silent "no match": an answer the engine
// never computed must not pass for one. Derives from RegexError so callers that already
// handle a refused pattern also stop on a pathological one.
// The message is "Regular expression too complex for the subject".
class RegexLimitError : public RegexError {
 public:
  using RegexError::RegexError;
};

// Byte offsets into the subject; `groups[0]` is the whole match, unset groups are std::nullopt.
struct RegexMatch {
  struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
  };
  std::vector<std::optional<Span>> groups;

  std::size_t begin() const { return groups.at(0)->begin; }
  std::size_t end() const { return groups.at(0)->end; }
};

// A compiled pattern. Cheap to copy (copies share the compiled code, which is immutable) and
// safe to use from several threads at once.
class Regex {
 public:
  // Throws RegexError when the pattern does not compile.
  explicit Regex(std::string_view pattern);
  ~Regex();
  Regex(Regex const&);
  Regex& operator=(Regex const&);
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;

  std::string const& pattern() const;

  // True when the pattern matches somewhere in the subject (a search, as JSON Schema "pattern").
  // Throws RegexLimitError when the match limit is hit.
  bool search(std::string_view subject) const;

  // True when the pattern matches the whole subject. Throws RegexLimitError on the limit.
  bool matches(std::string_view subject) const;

  // The first match starting at or after byte `start`, with its groups. Throws RegexLimitError.
  std::optional<RegexMatch> find(std::string_view subject, std::size_t start = 0) const;

  // Every non-overlapping match, left to right, replaced by `replacement` taken literally.
  // Throws RegexLimitError.
  std::string replaceAll(std::string_view subject, std::string_view replacement) const;

 private:
  struct Impl;
  std::shared_ptr<Impl const> impl_;
};

}  // namespace corvane
