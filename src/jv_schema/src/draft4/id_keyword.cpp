/*
 * Keeps the "id" text for id(); validate always passes, because the base URL work is done by
 * IdentifierScope.
 */
#include "draft4/id_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

IdKeyword::IdKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : id_(value->stringValue()) {}

bool IdKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

}  // namespace corvane::jv::schema::draft4
