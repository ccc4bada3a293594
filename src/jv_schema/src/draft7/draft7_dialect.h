#pragma once

// JSON Schema draft 7: draft 6 with "$comment", "readOnly", "writeOnly", "if"/"then"/"else" and the
// asserting content keywords; "$ref" again hides every other keyword but "$id".

#include <memory>

#include "corvane/jv_schema/dialect.h"

namespace corvane::jv::schema::draft7 {

class Draft7Dialect final : public JVSchemaDialect {
 public:
  explicit Draft7Dialect(bool strictFormat) : JVSchemaDialect(strictFormat) {}
  void process(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
               jv::JV const* schemaObject) override;
  // The built-in draft-07 meta-schema.
  static JVSchema* metaSchema();
};

}  // namespace corvane::jv::schema::draft7
