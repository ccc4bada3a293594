#pragma once

// JSON Schema draft 2019-09: "$ref" keeps its sibling keywords, "$defs", "$anchor",
// "$recursiveAnchor"/"$recursiveRef", "dependentRequired", "dependentSchemas" and the unevaluated*
// keywords join, and every schema collects what it evaluated for the latter.

#include <memory>

#include "corvane/jv_schema/dialect.h"

namespace corvane::jv::schema::draft2019_09 {

class Draft201909Dialect final : public JVSchemaDialect {
 public:
  explicit Draft201909Dialect(bool strictFormat) : JVSchemaDialect(strictFormat) {}
  void process(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
               jv::JV const* schemaObject) override;
  // The built-in 2019-09 meta-schema.
  static JVSchema* metaSchema();
};

// The two drafts share one keyword order; 2020-12 swaps the recursive pair for the dynamic one and
// the items group for its own.
enum class LaterDraft { Draft201909, Draft202012 };
void compileLaterDraft(LaterDraft draft, bool strictFormat,
                       std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
                       jv::JV const* schemaObject);

}  // namespace corvane::jv::schema::draft2019_09
