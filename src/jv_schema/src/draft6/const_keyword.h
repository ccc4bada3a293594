#pragma once

// "const": the value must equal the kept copy (numbers 1 and 1.0 alike); fails with "value does not
// match const".

#include <memory>

#include "corvane/jv/jv.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft6 {

class ConstKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "const";
  ConstKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<jv::JV> expected_;
};

}  // namespace corvane::jv::schema::draft6
