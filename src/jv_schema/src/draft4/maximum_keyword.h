#pragma once

// Draft 4's "maximum" with its boolean "exclusiveMaximum" flag, built by the dialect itself as it
// reads two properties. Numbers compare exactly. Fails with "value is greater than maximum".

#include "corvane/jv_schema/keyword.h"
#include "corvane/number/number.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class MaximumKeyword final : public JVKeyword {
 public:
  MaximumKeyword(jv::JV const* limit, bool exclusive);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  number::Number limit_;
  bool exclusive_;
};

}  // namespace corvane::jv::schema::draft4
