#pragma once

// A recursive-descent reader of a regular expression that builds, instead of a syntax tree, the
// candidate strings of every piece bottom-up: an atom gives a few representative strings, a
// sequence the shortest concatenations, a quantifier the shortest repetitions, an alternation the
// shortest strings of all branches. Every list is cut to the limit, so the work stays small
// whatever the pattern.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::regex_sample {

class PatternExpander {
 public:
  // `minLength`: candidates at least this many bytes long are kept first (see shortestFirst).
  PatternExpander(std::string_view pattern, std::size_t limit, std::size_t minLength = 0);

  // Throws UnsupportedPatternError.
  std::vector<std::string> expand();

 private:
  using Candidates = std::vector<std::string>;
  using Range = std::pair<char32_t, char32_t>;

  Candidates parseAlternation();
  Candidates parseSequence();
  Candidates parseAtom();
  Candidates parseGroup();
  Candidates parseClass();
  Candidates parseEscape();
  // Reads a quantifier at the current position into [min, max]; false (nothing read) when there
  // is none. `max` is kUnbounded for "*", "+" and "{n,}".
  bool parseQuantifier(std::size_t& min, std::size_t& max);
  Candidates repeat(Candidates const& atom, std::size_t min, std::size_t max) const;
  void readClassMember(std::vector<Range>& ranges);
  char32_t readClassCharacter(std::vector<Range>& ranges, bool& isSet);
  char32_t readCodePoint();
  std::size_t readNumber();

  Candidates concatenate(Candidates const& left, Candidates const& right) const;
  // Sorts by length (keeping the order of equal lengths): those at least `minLength_` long first,
  // shortest first, then the others, longest first; drops repeats and overlong strings, and cuts
  // to the limit.
  Candidates shortestFirst(Candidates candidates) const;
  [[noreturn]] void fail(char const* what) const;
  bool atEnd() const { return pos_ >= pattern_.size(); }
  char peek() const { return pattern_[pos_]; }
  bool lookingAt(std::string_view text) const;

  static constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

  std::string_view pattern_;
  std::size_t limit_;
  std::size_t minLength_;
  std::size_t pos_ = 0;
};

}  // namespace corvane::regex_sample
