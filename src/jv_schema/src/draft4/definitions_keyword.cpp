/*
 * Compiles each member of "definitions" as a subschema under its own name and keeps the compiled
 * schemas alive in the keyword; validation always passes.
 */
#include "draft4/definitions_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

DefinitionsKeyword::DefinitionsKeyword(std::shared_ptr<SchemaContext> const& context,
                                       jv::JV const* value) {
  // compileSubschemaAt receives the member's name, so each schema is compiled at a location ending
  // in that name.
  for (auto const& [name, member] : value->objectValue())
    schemas_.emplace(name, compileSubschemaAt(context, name, member));
}

void DefinitionsKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                     JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<DefinitionsKeyword>(context, keywords, schemaObject);
}

bool DefinitionsKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

}  // namespace corvane::jv::schema::draft4
