/*
 * Declares the "examples" keyword, which owns cloned copies of the array items rather than
 * pointing into the schema document; validation never reads them.
 */
#pragma once

// "examples": sample values kept as copies; never failing a value.

#include <memory>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft6 {

class ExamplesKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "examples";
  ExamplesKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  // One owned copy per array item, in the array's order.
  std::vector<std::unique_ptr<jv::JV>> examples_;
};

}  // namespace corvane::jv::schema::draft6
