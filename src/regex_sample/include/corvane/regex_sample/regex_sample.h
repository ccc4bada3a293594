#pragma once

// Sample strings for a regular expression from a document ("pattern" of a string schema). The
// pattern is expanded into a short list of candidate strings, shortest expansions first, and the
// candidates are then checked against the compiled expression, so a candidate is only ever kept
// when the pattern really matches it as a whole. Nothing here is random: a pattern always gives
// the same samples.
//
// Expanded: literals and escapes, \d \w \s and their negations, ".", character classes with
// ranges and negation, capturing, named and non-capturing groups, alternation, quantifiers with
// bounds (greedy, lazy or possessive), anchors and word boundaries. Unicode property escapes are
// guessed at with a few common characters, which the check then sorts out.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {
class Regex;
}  // namespace corvane

namespace corvane::regex_sample {

// A pattern this layer cannot expand: a backreference or a look-around, or a pattern it cannot
// read. The message names the construct and its byte offset.
class UnsupportedPatternError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// At most `limit` distinct candidates, shortest first. With a `minLength` (in bytes), quantifiers
// that allow it also repeat that often, and the candidates at least that long come first, shortest
// first, then the shorter ones, longest first. Throws UnsupportedPatternError.
std::vector<std::string> sampleCandidates(std::string_view pattern, std::size_t limit = 16,
                                          std::size_t minLength = 0);

// The candidates of the expression's pattern that the expression matches as a whole, in candidate
// order; empty when none does. Throws UnsupportedPatternError, and RegexLimitError from the match.
std::vector<std::string> acceptedSamples(Regex const& regex, std::size_t limit = 16,
                                         std::size_t minLength = 0);

}  // namespace corvane::regex_sample
