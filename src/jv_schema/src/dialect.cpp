#include "corvane/jv_schema/dialect.h"

#include "corvane/jv_schema/jv_schema.h"

namespace corvane::jv::schema {

void JVSchemaDialect::setKeywords(JVSchema* schema, JVKeywordList&& keywords) {
  if (keywords.empty()) {
    schema->verdictOrKeywords_ = true;
    return;
  }
  schema->verdictOrKeywords_ = std::move(keywords);
}

void JVSchemaDialect::markResource(JVSchema* schema, std::string const& baseUrl) {
  schema->resourceUrl_ = baseUrl;
}

}  // namespace corvane::jv::schema
