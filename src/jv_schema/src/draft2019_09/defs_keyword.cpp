#include "draft2019_09/defs_keyword.h"

#include "keyword_support.h"

namespace corvane::jv::schema::draft2019_09 {

DefsKeyword::DefsKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value) {
  for (auto const& [name, member] : value->objectValue())
    schemas_.emplace(name, compileSubschemaAt(context, name, member));
}

void DefsKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                              JVKeywordList& keywords, jv::JV const* schemaObject) {
  maybeCreateKeyword<DefsKeyword>(context, keywords, schemaObject);
}

bool DefsKeyword::validate(jv::JV const*, JVValidationResult&) const { return true; }

}  // namespace corvane::jv::schema::draft2019_09
