#pragma once

// JSON Schema draft 4: "id" sets the base URL, "$ref" hides every sibling keyword but "id", and the
// keywords run in a fixed order in which the first failing one ends the schema's validation.

#include <memory>

#include "corvane/jv_schema/dialect.h"

namespace corvane::jv::schema::draft4 {

class Draft4Dialect final : public JVSchemaDialect {
 public:
  explicit Draft4Dialect(bool strictFormat) : JVSchemaDialect(strictFormat) {}
  void process(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
               jv::JV const* schemaObject) override;
  // The built-in draft-04 meta-schema.
  static JVSchema* metaSchema();
};

// While a schema object is compiled: its identifier ("id" here, "$id" in later drafts; null when it
// has none) as the base URL, the schema registered under it. A text that is no URI reference throws
// jv::JVError naming it. The base URL is popped when the scope ends, also when compiling throws, so
// the path bookkeeping of the enclosing keywords stays balanced on the way out.
class IdentifierScope {
 public:
  IdentifierScope(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
                  jv::JV const* identifier);
  ~IdentifierScope();
  IdentifierScope(IdentifierScope const&) = delete;
  IdentifierScope& operator=(IdentifierScope const&) = delete;

  bool pushed() const { return pushed_; }

 private:
  SchemaContext& context_;
  bool pushed_ = false;
};

}  // namespace corvane::jv::schema::draft4
