#pragma once

// A dialect turns a schema object of one JSON Schema draft into the keyword list of a JVSchema.

#include <memory>
#include <string>

#include "corvane/jv_schema/keyword.h"

namespace corvane::jv {
class JV;
}

namespace corvane::jv::schema {

class JVSchema;
class SchemaContext;

class JVSchemaDialect {
 public:
  explicit JVSchemaDialect(bool strictFormat) : strictFormat_(strictFormat) {}
  JVSchemaDialect(JVSchemaDialect const&) = delete;
  JVSchemaDialect& operator=(JVSchemaDialect const&) = delete;
  virtual ~JVSchemaDialect();

  virtual void process(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
                       jv::JV const* schemaObject) = 0;

  // An empty list makes the schema accept everything; otherwise the list replaces its keywords.
  static void setKeywords(JVSchema* schema, JVKeywordList&& keywords);
  // Records the base URL a schema object set for itself.
  static void markResource(JVSchema* schema, std::string const& baseUrl);
  // Files a dynamic anchor with the resource root that holds it.
  static void addDynamicAnchor(JVSchema const* resource, std::string const& name,
                               JVSchema const* schema);
  static void setRecursiveAnchor(JVSchema* schema, bool anchored);
  // Makes the schema collect the properties and items its keywords evaluate (later drafts).
  static void trackEvaluation(JVSchema* schema);

  bool strictFormat() const { return strictFormat_; }

 private:
  bool strictFormat_;
};

}  // namespace corvane::jv::schema
