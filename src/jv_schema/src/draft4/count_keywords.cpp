/*
 * Implements the six count keywords as one template. Validation skips values of the wrong kind,
 * counts the value, and compares the count exactly with the Number limit in the direction the
 * traits choose. The six explicit instantiations here match the header's extern declarations.
 */
#include "draft4/count_keywords.h"

#include <cstdint>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/strings.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {
namespace {

bool isCountedKind(Counted counted, jv::JV const* value) {
  switch (counted) {
    case Counted::StringLength:
      return value->isString();
    case Counted::Items:
      return value->isArray();
    case Counted::Properties:
      return value->isObject();
  }
  // Reached only for a Counted value outside the three enumerators.
  corvane::unreachable(nullptr, "src/jv_schema/src/draft4/count_keywords", __LINE__);
}

// Strings count code points, not bytes; a lone surrogate kept from a JSON escape is one.
std::uint64_t countOf(Counted counted, jv::JV const* value) {
  // Arrays and objects are counted by size(), giving their number of items or members.
  if (counted != Counted::StringLength) return value->size();
  std::string_view const text = value->stringValue();
  return hasLoneSurrogate(text) ? utf8Length(replaceLoneSurrogates(text)) : utf8Length(text);
}

}  // namespace

template <typename Traits>
CountKeyword<Traits>::CountKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : limit_(value->numberValue()) {
  // Zero is allowed; only a limit below zero is rejected, at compile time.
  if (limit_.compare(0L) < 0) throw jv::JVError(Traits::kNegativeMessage, value);
}

template <typename Traits>
void CountKeyword<Traits>::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                       JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<CountKeyword>(context, keywords, schemaObject);
}

template <typename Traits>
bool CountKeyword<Traits>::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!isCountedKind(Traits::kCounted, value)) return true;
  // compare is below zero when the limit is smaller: minItems 2 with 3 items gives a negative
  // order and passes, while maxItems 2 with 3 items fails.
  int const order = limit_.compare(countOf(Traits::kCounted, value));
  bool const within = Traits::kBound == Bound::AtLeast ? order <= 0 : order >= 0;
  if (within) return true;
  result.addIssue(Traits::kIssue, value);
  return false;
}

template class CountKeyword<MinLengthTraits>;
template class CountKeyword<MaxLengthTraits>;
template class CountKeyword<MinItemsTraits>;
template class CountKeyword<MaxItemsTraits>;
template class CountKeyword<MinPropertiesTraits>;
template class CountKeyword<MaxPropertiesTraits>;

}  // namespace corvane::jv::schema::draft4
