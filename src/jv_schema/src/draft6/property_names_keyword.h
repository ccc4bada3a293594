#pragma once

// "propertyNames": every property name, as a string, must pass the subschema; a failing name adds
// "property name <name> is invalid" naming the object.

#include <memory>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft6 {

class PropertyNamesKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "propertyNames";
  PropertyNamesKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVSchema> schema_;
};

}  // namespace corvane::jv::schema::draft6
