#pragma once

// What the keywords of one schema evaluated in a value, for "unevaluatedItems" and
// "unevaluatedProperties". A schema of the later drafts gives every object or array it validates an
// empty set of its own (JVSchema::validate) and unites it into its caller's set when it passes, so
// the sets always describe the schema being applied and its passing in-place subschemas. Keywords
// record into the set only when there is one, so the earlier drafts pay nothing.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "corvane/jv_schema/annotation.h"

namespace corvane::jv {
class JV;
}

namespace corvane::jv::schema {
class JVValidationResult;
}

namespace corvane::jv::schema::draft2019_09 {

// The indices of an array's items some keyword applied a subschema to.
class EvaluatedIndicesAnnotation final : public JVAnnotation {
 public:
  static constexpr char const* Name = "unevaluatedIndices";
  // The set stored for the array, or null.
  static EvaluatedIndicesAnnotation* get(JVValidationResult const& result, jv::JV const* array);
  // Stores an empty set for the array unless one is stored already: a set is created once per
  // schema application, and keywords that run earlier in the same schema must not lose theirs.
  static EvaluatedIndicesAnnotation& set(JVValidationResult& result, jv::JV const* array);

  bool mergeFrom(JVAnnotation const& later) override;
  void addRange(std::uint64_t from, std::uint64_t to);
  bool contains(std::uint64_t index) const { return indices.count(index) != 0; }

  std::set<std::uint64_t> indices;
};

// The names of an object's properties some keyword applied a subschema to.
class EvaluatedPropertiesAnnotation final : public JVAnnotation {
 public:
  static constexpr char const* Name = "evaluatedProperties";
  static EvaluatedPropertiesAnnotation* get(JVValidationResult const& result, jv::JV const* object);

  bool mergeFrom(JVAnnotation const& later) override;
  void add(std::string_view name) {
    auto const at = names.lower_bound(name);
    if (at == names.end() || *at != name) names.emplace_hint(at, name);
  }
  bool contains(std::string_view name) const { return names.find(name) != names.end(); }

  std::set<std::string, std::less<>> names;
};

}  // namespace corvane::jv::schema::draft2019_09
