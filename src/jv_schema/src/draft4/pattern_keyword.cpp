/*
 * Compiles the pattern once at construction and searches each string value with it; values of
 * other kinds pass. A RegexLimitError thrown during the search fails the value, with the error's
 * message as the issue.
 */
#include "draft4/pattern_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

PatternKeyword::PatternKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : regex_(value->stringValue()) {}

void PatternKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                 JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<PatternKeyword>(context, keywords, schemaObject);
}

bool PatternKeyword::validate(jv::JV const* value, JVValidationResult& result) const {
  if (!value->isString()) return true;
  try {
    // search looks for a match anywhere in the string, so an unanchored pattern such as "b" passes
    // "abc".
    if (regex_.search(value->stringValue())) return true;
    result.addIssue("string does not match pattern", value);
  } catch (RegexLimitError const& error) {
    // The engine's own message becomes the issue text, and control falls through to return false.
    result.addIssue(error.what(), value);
  }
  return false;
}

}  // namespace corvane::jv::schema::draft4
