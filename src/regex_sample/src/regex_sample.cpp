/*
 * Expands a pattern into shortest-first candidate strings with PatternExpander, and keeps only
 * those that a compiled Regex's matches accepts.
 */
#include "corvane/regex_sample/regex_sample.h"

#include "corvane/foundation/regex.h"
#include "pattern_expander.h"

namespace corvane::regex_sample {

std::vector<std::string> sampleCandidates(std::string_view pattern, std::size_t limit,
                                          std::size_t minLength) {
  // Each call builds its own expander, so no parse position is shared between calls.
  return PatternExpander(pattern, limit, minLength).expand();
}

std::vector<std::string> acceptedSamples(Regex const& regex, std::size_t limit,
                                         std::size_t minLength) {
  std::vector<std::string> accepted;
  // The expansion only guesses, so every candidate is checked against the real expression; their
  // shortest-first order is kept, and each accepted string is moved out of the temporary vector.
  for (std::string& candidate : sampleCandidates(regex.pattern(), limit, minLength)) {
    if (regex.matches(candidate)) accepted.push_back(std::move(candidate));
  }
  return accepted;
}

}  // namespace corvane::regex_sample
