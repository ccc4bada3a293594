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
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "corvane/foundation/regex.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator {

// Compositions: their parts serve one branch or a merge of branches and ignore "not", so their
// values may break the schema as a whole. A bare "anyOf" is safe: its value is a branch's, and that
// branch was checked itself if it needed to be.
bool needsCheck(openapi::Schema const* schema);

class Matcher {
 public:
  bool matches(openapi::Schema const* schema, jv::JV const* value);
  // A composition's value found to match: later checks of the enclosing values take it as
  // matched instead of walking it again. Valid only while the value lives unchanged.
  void remember(openapi::Schema const* schema, jv::JV const* value);
  // Forgets what was remembered and every answer given: the values checked may change now.
  void forgetAll();

 private:
  // Whether the schema accepts every value (1), no value (-1) or depends on it (0).
  int truthiness(openapi::Schema const* schema);
  bool matchesKind(openapi::Schema const* schema, jv::JV const* value) const;
  bool matchesNumber(openapi::Schema const* schema, jv::JV const* value) const;
  bool matchesString(openapi::Schema const* schema, jv::JV const* value);
  bool matchesArray(openapi::Schema const* schema, jv::JV const* value);
  bool matchesObject(openapi::Schema const* schema, jv::JV const* value);
  bool matchesCompositions(openapi::Schema const* schema, jv::JV const* value);
  // Null when the pattern does not compile.
  Regex const* regex(std::string const& pattern);
  // A search that gives up (the match limit) counts as a match.
  bool searches(std::string const& pattern, std::string_view text);

  struct CheckHash {
    std::size_t operator()(std::pair<openapi::Schema const*, jv::JV const*> const& check) const {
      return std::hash<void const*>()(check.first) * 31 + std::hash<void const*>()(check.second);
    }
  };
  // A check at its depth: the depth limit makes the answer depend on it.
  struct DeepCheck {
    openapi::Schema const* schema;
    jv::JV const* value;
    unsigned depth;
    bool operator==(DeepCheck const&) const = default;
  };
  struct DeepCheckHash {
    std::size_t operator()(DeepCheck const& check) const {
      return CheckHash()({check.schema, check.value}) * 31 + check.depth;
    }
  };

  bool matchesHere(openapi::Schema const* schema, jv::JV const* value);

  std::unordered_map<std::string, std::optional<Regex>> regexes_;
  std::unordered_set<std::pair<openapi::Schema const*, jv::JV const*>, CheckHash> remembered_;
  // Schemas that only hand over to themselves ("allOf" of a reference to itself) would never reach
  // a smaller value; beyond this depth a schema counts as matched.
  unsigned depth_ = 0;
  // The answers given since the values were last forgotten: a schema that several branches reach
  // ("allOf" of the same reference twice, a chain of them) is checked against a value once, not
  // once per path, and a value checked against many definitions is not walked again for each.
  std::unordered_map<DeepCheck, bool, DeepCheckHash> answers_;
};

}  // namespace corvane::jv_generator
