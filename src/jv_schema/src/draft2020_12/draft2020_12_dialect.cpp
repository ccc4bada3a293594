/*
 * Compiles a 2020-12 schema object by handing it to the later-draft compiler shared with the
 * 2019-09 dialect, and serves the built-in 2020-12 meta-schema.
 */
#include "draft2020_12/draft2020_12_dialect.h"

#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/dialect_registry.h"
#include "draft2019_09/draft2019_09_dialect.h"

namespace corvane::jv::schema::draft2020_12 {

void Draft202012Dialect::process(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
                                 jv::JV const* schemaObject) {
  // The LaterDraft tag picks the 2020-12 keywords; the dialect's strict-format flag passes through
  // unchanged.
  draft2019_09::compileLaterDraft(draft2019_09::LaterDraft::Draft202012, strictFormat(), context,
                                  schema, schemaObject);
}

JVSchema* Draft202012Dialect::metaSchema() { return loadBuiltInSchema(kDraft202012Uri); }

}  // namespace corvane::jv::schema::draft2020_12
