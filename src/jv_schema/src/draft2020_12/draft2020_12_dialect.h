#pragma once

// JSON Schema draft 2020-12, the default dialect: the 2019-09 keywords with "prefixItems" and the
// single-schema "items" in place of the array form and "additionalItems", and
// "$dynamicAnchor"/"$dynamicRef" in place of the recursive pair.

#include <memory>

#include "corvane/jv_schema/dialect.h"

namespace corvane::jv::schema::draft2020_12 {

class Draft202012Dialect final : public JVSchemaDialect {
 public:
  explicit Draft202012Dialect(bool strictFormat) : JVSchemaDialect(strictFormat) {}
  void process(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
               jv::JV const* schemaObject) override;
  // The built-in 2020-12 meta-schema.
  static JVSchema* metaSchema();
};

}  // namespace corvane::jv::schema::draft2020_12
