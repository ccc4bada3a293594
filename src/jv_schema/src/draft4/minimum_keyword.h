#pragma once

// Draft 4's "minimum" with its boolean "exclusiveMinimum" flag, built by the dialect itself as it
// reads two properties. Numbers compare exactly. Fails with "value is less than minimum".

#include "corvane/jv_schema/keyword.h"
#include "corvane/number/number.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class MinimumKeyword final : public JVKeyword {
 public:
  MinimumKeyword(jv::JV const* limit, bool exclusive);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  number::Number limit_;
  bool exclusive_;
};

}  // namespace corvane::jv::schema::draft4
