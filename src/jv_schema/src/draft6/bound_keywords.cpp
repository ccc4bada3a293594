/*
 * Implements the four bound keywords once, with each Traits supplying the key and which comparison
 * orders pass; the four instantiations are compiled here.
 */
#include "draft6/bound_keywords.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft6 {

template <typename Traits>
BoundKeyword<Traits>::BoundKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : limit_(value->numberValue()) {}

template <typename Traits>
void BoundKeyword<Traits>::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                       JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<BoundKeyword>(context, keywords, schemaObject);
}

template <typename Traits>
bool BoundKeyword<Traits>::validate(jv::JV const* value, JVValidationResult&) const {
  // Non-numbers pass; result is never touched.
  if (!value->isNumber()) return true;
  // Example: "minimum" 5 with value 5 gives order 0, which MinimumTraits passes and
  // ExclusiveMinimumTraits fails.
  return Traits::passes(value->numberValue().compare(limit_));
}

template class BoundKeyword<MinimumTraits>;
template class BoundKeyword<MaximumTraits>;
template class BoundKeyword<ExclusiveMinimumTraits>;
template class BoundKeyword<ExclusiveMaximumTraits>;

}  // namespace corvane::jv::schema::draft6
