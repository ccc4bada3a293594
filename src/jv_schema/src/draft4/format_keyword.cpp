/*
 * Resolves the format name to a check once, at construction, and applies that check in validate
 * only when the dialect asked for strict formats. The result is never touched, so a failed format
 * check leaves no issue of its own.
 */
#include "draft4/format_keyword.h"

#include "corvane/jv/format_checks.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

FormatKeyword::FormatKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value,
                             bool strict)
    : format_(jv::findFormatCheck(value->stringValue())), strict_(strict) {}

void FormatKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                JVKeywordList& keywords, jv::JV const* schemaObject, bool strict) {
  maybeCreateKeyword<FormatKeyword>(context, keywords, schemaObject, strict);
}

bool FormatKeyword::validate(jv::JV const* value, JVValidationResult&) const {
  // Passes when not strict, when the name has no check (format_ null), or when satisfiesFormat
  // accepts. The order means a null format_ is never dereferenced.
  return !strict_ || format_ == nullptr || jv::satisfiesFormat(*format_, value);
}

}  // namespace corvane::jv::schema::draft4
