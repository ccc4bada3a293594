#pragma once

// "uniqueItems": with true, no two items of an array may be equal (numbers by value, so 1 and 1.0
// are duplicates). Fails with one "array has duplicate items" at the first duplicate.

#include <memory>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

class UniqueItemsKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "uniqueItems";
  // jv::JVError "uniqueItems value must be a boolean".
  UniqueItemsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  bool unique_;
};

}  // namespace corvane::jv::schema::draft4
