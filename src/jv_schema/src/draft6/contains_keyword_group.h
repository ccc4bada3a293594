#pragma once

// "contains" with "minContains" and "maxContains": "contains" applies its subschema to every item
// (keeping the items' issues only when none matches) and stores the indices of the matching ones
// ("contains" annotation on the array), which the two counts then read. Without "contains" the
// counts have no effect.

#include <cstdint>
#include <memory>
#include <vector>

#include "corvane/jv_schema/annotation.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"
#include "corvane/number/number.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft6 {

class ContainsAnnotation final : public JVAnnotation {
 public:
  explicit ContainsAnnotation(std::vector<std::uint64_t> matching) : indices(std::move(matching)) {}
  std::vector<std::uint64_t> indices;
};

class ContainsKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "contains";
  // `marksEvaluated`: matching items count as evaluated for "unevaluatedItems" (draft 2020-12).
  ContainsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value,
                  bool marksEvaluated = false);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVSchema> schema_;
  bool marksEvaluated_;
};

// "minContains" (`AtLeast`) or "maxContains": the number of matching items against the limit.
class ContainsCountKeyword final : public JVKeyword {
 public:
  ContainsCountKeyword(jv::JV const* value, bool atLeast);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  number::Number limit_;
  bool atLeast_;
};

class MinContainsKeyword {
 public:
  static constexpr char const* Key = "minContains";
};
class MaxContainsKeyword {
 public:
  static constexpr char const* Key = "maxContains";
};

class ContainsKeywordGroup final : public JVKeyword {
 public:
  ContainsKeywordGroup(std::shared_ptr<SchemaContext> const& context, jv::JV const* schemaObject,
                       bool marksEvaluated);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject, bool marksEvaluated = false);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVKeyword> contains_;
  std::unique_ptr<JVKeyword> minContains_;
  std::unique_ptr<JVKeyword> maxContains_;
};

}  // namespace corvane::jv::schema::draft6
