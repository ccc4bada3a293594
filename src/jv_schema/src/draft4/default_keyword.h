/*
 * Declares the "default" keyword, which keeps its own clone of the schema's value so the copy
 * lives as long as the keyword, not the schema document.
 */
#pragma once

// "default": a deep copy of the value, never failing a value.

#include <memory>

#include "corvane/jv/jv.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class DefaultKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "default";
  DefaultKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  // The clone made by the constructor, owned here.
  std::unique_ptr<jv::JV> value_;
};

}  // namespace corvane::jv::schema::draft4
