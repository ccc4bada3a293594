#pragma once

// "allOf", in every dialect: every subschema must pass, applied to the caller's result; it stops at
// the first that fails and adds no issue of its own.

#include <memory>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class AllOfKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "allOf";
  AllOfKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  JVSchemaList schemas_;
};

}  // namespace corvane::jv::schema::draft4
