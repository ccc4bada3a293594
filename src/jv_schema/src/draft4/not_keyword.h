#pragma once

// "not", in every dialect: the subschema must fail. Whatever the subschema found or noted tells the
// opposite of this keyword's verdict, so all of it is dropped.

#include <memory>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class NotKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "not";
  NotKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVSchema> schema_;
};

}  // namespace corvane::jv::schema::draft4
