#pragma once

// "enum": the value must equal one of the listed values (numbers by value, so 1 and 1.0 are equal).
// Fails without an issue.

#include <memory>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class EnumKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "enum";
  EnumKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::vector<std::unique_ptr<jv::JV>> values_;
};

}  // namespace corvane::jv::schema::draft4
