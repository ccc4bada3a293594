#pragma once

// The numeric bounds of drafts 6 onward, "minimum", "maximum", "exclusiveMinimum" and
// "exclusiveMaximum", each a number of its own (no boolean flags). A number outside the bound fails
// without an issue; other kinds pass.

#include <memory>

#include "corvane/jv_schema/keyword.h"
#include "corvane/number/number.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft6 {

// Which orders of value against limit (-1, 0, 1) pass.
struct MinimumTraits {
  static constexpr char const* Key = "minimum";
  static bool passes(int order) { return order >= 0; }
};
struct MaximumTraits {
  static constexpr char const* Key = "maximum";
  static bool passes(int order) { return order <= 0; }
};
struct ExclusiveMinimumTraits {
  static constexpr char const* Key = "exclusiveMinimum";
  static bool passes(int order) { return order > 0; }
};
struct ExclusiveMaximumTraits {
  static constexpr char const* Key = "exclusiveMaximum";
  static bool passes(int order) { return order < 0; }
};

template <typename Traits>
class BoundKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = Traits::Key;
  BoundKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  number::Number limit_;
};

using MinimumKeyword = BoundKeyword<MinimumTraits>;
using MaximumKeyword = BoundKeyword<MaximumTraits>;
using ExclusiveMinimumKeyword = BoundKeyword<ExclusiveMinimumTraits>;
using ExclusiveMaximumKeyword = BoundKeyword<ExclusiveMaximumTraits>;

extern template class BoundKeyword<MinimumTraits>;
extern template class BoundKeyword<MaximumTraits>;
extern template class BoundKeyword<ExclusiveMinimumTraits>;
extern template class BoundKeyword<ExclusiveMaximumTraits>;

}  // namespace corvane::jv::schema::draft6
