/*
 * Declares the draft-4 "description" keyword. The dialect calls its static maybeCreate for every
 * schema object without a "$ref", the constructor copies the text, and validate is the JVKeyword
 * override that always passes.
 */
#pragma once

// "description": kept, never failing a value.

#include <memory>
#include <string>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class DescriptionKeyword final : public JVKeyword {
 public:
  // Property name that maybeCreate searches for in the schema object.
  static constexpr char const* Key = "description";
  DescriptionKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  // Copied at construction; validate never reads it.
  std::string description_;
};

}  // namespace corvane::jv::schema::draft4
