#pragma once

// Tells whether a value satisfies a schema, read from the model as the generator reads it, so the
// generator can check what its parts cannot promise by construction: a "oneOf" value that also
// matches another branch, a value that "not" rules out, branches of "allOf" that disagree. It
// covers the keywords that shape values (types, enum, bounds, lengths, pattern, items, properties,
// compositions); annotations and formats, which the parts honour themselves, are not checked.
// Patterns are compiled once per matcher; one that does not compile (or hits the match limit)
// counts as matched, since no value could be checked against it.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "corvane/foundation/regex.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator {

class Matcher {
 public:
  bool matches(openapi::Schema const* schema, jv::JV const* value);

 private:
  bool matchesKind(openapi::Schema const* schema, jv::JV const* value) const;
  bool matchesNumber(openapi::Schema const* schema, jv::JV const* value) const;
  bool matchesString(openapi::Schema const* schema, jv::JV const* value);
  bool matchesArray(openapi::Schema const* schema, jv::JV const* value);
  bool matchesObject(openapi::Schema const* schema, jv::JV const* value);
  bool matchesCompositions(openapi::Schema const* schema, jv::JV const* value);
  // Null when the pattern does not compile.
  Regex const* regex(std::string const& pattern);
  // A search that gives up (the match limit) counts as a match.
  bool searches(std::string const& pattern, std::string const& text);

  std::unordered_map<std::string, std::optional<Regex>> regexes_;
  // Schemas that only hand over to themselves ("allOf" of a reference to itself) would never reach
  // a smaller value; beyond this depth a schema counts as matched.
  unsigned depth_ = 0;
};

}  // namespace corvane::jv_generator
