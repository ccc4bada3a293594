#pragma once

// A compiled JSON Schema. A boolean schema is a fixed verdict; an object schema is the ordered list
// of keywords its dialect compiled. Compiling throws on a malformed schema (jv::JVError, the value
// layer's wrong-kind error, RegexError for a bad pattern); validating never throws for a
// well-formed value and reports through its verdict and the result's issues.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "corvane/jv_schema/keyword.h"
#include "corvane/jv_schema/validation_result.h"

namespace corvane::jv {
class JV;
class JVDoc;
}  // namespace corvane::jv

namespace corvane::jv::schema {

class SchemaContext;
class JVSchema;

using JVSchemaList = std::vector<std::unique_ptr<JVSchema>>;

class JVSchema {
 public:
  // Accepts everything; registered under the context's default base URL.
  JVSchema();
  explicit JVSchema(jv::JV const* schema);
  // How keywords compile their subschemas: into the same context, registered under its current
  // place.
  JVSchema(std::shared_ptr<SchemaContext> context, jv::JV const* schema);
  ~JVSchema();
  JVSchema(JVSchema const&) = delete;
  JVSchema& operator=(JVSchema const&) = delete;

  void load(jv::JV const* schema);

  bool validate(jv::JV const* value, JVValidationResult& result) const;
  bool validate(jv::JVDoc const* document, JVValidationResult& result) const;

  std::shared_ptr<SchemaContext> const& context() const { return context_; }

  // The base URL a schema object set for itself ("id", "$id"), empty for others. Validation enters
  // such a schema into the dynamic scope that later drafts resolve dynamic references against.
  std::string const& resourceUrl() const { return resourceUrl_; }

 private:
  friend class JVSchemaDialect;

  std::shared_ptr<SchemaContext> context_;
  std::variant<bool, JVKeywordList> verdictOrKeywords_;
  std::string resourceUrl_;
};

}  // namespace corvane::jv::schema
