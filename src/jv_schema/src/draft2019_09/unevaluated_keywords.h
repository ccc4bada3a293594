#pragma once

// "unevaluatedItems" and "unevaluatedProperties": the subschema applies to the items or properties
// that no other keyword of the same schema, nor any passing in-place subschema of it ("allOf",
// "anyOf", "oneOf", "if"/"then"/"else", "dependentSchemas", references), evaluated. Afterwards
// every item or property counts as evaluated, for the schemas around this one.

#include <memory>

#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft2019_09 {

// A failing item adds "array item does not match schema" naming it.
class UnevaluatedItemsKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "unevaluatedItems";
  UnevaluatedItemsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVSchema> schema_;
};

// A failing property adds "unevaluated property <name> is invalid" naming the object.
class UnevaluatedPropertiesKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "unevaluatedProperties";
  UnevaluatedPropertiesKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVSchema> schema_;
};

}  // namespace corvane::jv::schema::draft2019_09
