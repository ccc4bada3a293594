#pragma once

// JSON Schema draft 6: "$id" sets the base URL; "$ref" hides the validating keywords beside it but
// not "$schema", "title", "description", "default", "definitions" and "examples"; numeric bounds
// are numbers of their own; "const", "contains" and "propertyNames" join.

#include <memory>

#include "corvane/jv_schema/dialect.h"

namespace corvane::jv::schema::draft6 {

class Draft6Dialect final : public JVSchemaDialect {
 public:
  explicit Draft6Dialect(bool strictFormat) : JVSchemaDialect(strictFormat) {}
  void process(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
               jv::JV const* schemaObject) override;
  // The built-in draft-06 meta-schema.
  static JVSchema* metaSchema();
};

}  // namespace corvane::jv::schema::draft6
