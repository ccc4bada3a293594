#pragma once

// "anyOf", in every dialect: some subschema must pass. Each branch is tried in a scratch result:
// the issues of the branches count only when none passes, and only passing branches leave
// annotations.

#include <memory>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class AnyOfKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "anyOf";
  // `applyAll`: try every branch even after one passed, so all passing branches leave their
  // annotations (as later drafts' unevaluated* keywords need); draft 4 stops at the first.
  AnyOfKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value,
               bool applyAll = false);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject, bool applyAll = false);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  JVSchemaList schemas_;
  bool applyAll_;
};

}  // namespace corvane::jv::schema::draft4
