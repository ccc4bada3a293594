/*
 * Compiles each element of an array value as its own subschema; the element's decimal index is
 * pushed as a path segment only while that element compiles.
 */
#include "keyword_support.h"

namespace corvane::jv::schema {

JVSchemaList compileSubschemaArray(std::shared_ptr<SchemaContext> const& context,
                                   jv::JV const* value) {
  JVSchemaList schemas;
  std::size_t const count = value->size();
  schemas.reserve(count);
  for (std::size_t index = 0; index < count; ++index) {
    // The segment pops at the end of each pass, so element 2 registers under .../2 and not under
    // .../0/1/2.
    PathSegment const segment(*context, std::to_string(index));
    schemas.push_back(compileSubschema(context, value->arrayValue()[index]));
  }
  return schemas;
}

}  // namespace corvane::jv::schema
