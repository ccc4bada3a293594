#pragma once

// "oneOf", in every dialect: exactly one subschema must pass. All branches are tried in quiet
// scratch results and only the one passing branch leaves its annotations; when none passes, the
// branches are tried again to record their issues. Several matches fail without an issue: no branch
// is at fault.

#include <memory>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class OneOfKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "oneOf";
  OneOfKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  JVSchemaList schemas_;
};

}  // namespace corvane::jv::schema::draft4
