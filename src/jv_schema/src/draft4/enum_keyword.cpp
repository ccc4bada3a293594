/*
 * Copies every value listed under "enum" at construction and passes a value only when one copy
 * compares equal to it with equalCoalesceInt. An empty list therefore rejects every value, and no
 * issue is ever added.
 */
#include "draft4/enum_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

EnumKeyword::EnumKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value) {
  // Each item is cloned, so the keyword owns its copies independently of the schema document.
  for (jv::JV const* item : value->arrayValue()) values_.emplace_back(item->clone());
}

void EnumKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                              JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<EnumKeyword>(context, keywords, schemaObject);
}

bool EnumKeyword::validate(jv::JV const* value, JVValidationResult&) const {
  for (auto const& allowed : values_) {
    // Stops at the first equal value; the order of the list only affects speed.
    if (allowed->equalCoalesceInt(value)) return true;
  }
  // The failure adds nothing to the result.
  return false;
}

}  // namespace corvane::jv::schema::draft4
