/*
 * Stores the "$id" string for `id()` and accepts every value. It is created through the path-less
 * helper, so compiling it adds no segment to the schema path.
 */
#include "draft6/id_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft6 {

IdKeyword::IdKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value)
    : id_(value->stringValue()) {}

void IdKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                            jv::JV const* schemaObject) {
  maybeCreateKeywordWithoutPath<IdKeyword>(context, keywords, schemaObject);
}

// Always true: "$id" only affects compilation through the dialect's base-URL scope.
bool IdKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

}  // namespace corvane::jv::schema::draft6
