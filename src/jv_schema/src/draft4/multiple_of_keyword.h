#pragma once

// "multipleOf": a number must be an integral multiple of the divisor. Fails without an issue. The
// divisor must be a number greater than 0: a zero or negative one fails compilation, since no value
// could be judged against it.

#include <memory>

#include "corvane/jv_schema/keyword.h"
#include "corvane/number/number.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class MultipleOfKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "multipleOf";
  // jv::JVError "multipleOf value must be a number", "multipleOf must be greater than 0".
  MultipleOfKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  number::Number divisor_;
};

}  // namespace corvane::jv::schema::draft4
