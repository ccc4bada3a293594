#pragma once

// A compiled JSON Schema. A boolean schema is a fixed verdict; an object schema is the ordered list
// of keywords its dialect compiled. Compiling throws on a malformed schema (jv::JVError, the value
// layer's wrong-kind error, RegexError for a bad pattern); validating never throws for a
// well-formed value and reports through its verdict and the result's issues.

#include <functional>
#include <map>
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

  // The base URL of a resource root: the one its object set for itself ("id", "$id"), or for the
  // first schema compiled at a base URL that base; empty for other schemas.
  std::string const& resourceUrl() const { return resourceUrl_; }
  // The root of the schema resource this schema belongs to (itself for a resource root).
  // Validating a schema enters its resource into the dynamic scope that "$dynamicRef" and
  // "$recursiveRef" resolve against, unless that resource is already the innermost one.
  JVSchema const* resource() const { return resource_; }
  // On a resource root: the schema that carries the dynamic anchor of that name, or null.
  JVSchema const* dynamicAnchor(std::string const& name) const;
  // On a resource root: whether its object says "$recursiveAnchor": true.
  bool recursiveAnchor() const { return recursiveAnchor_; }

 private:
  friend class JVSchemaDialect;

  bool runKeywords(jv::JV const* value, JVValidationResult& result) const;
  bool runScoped(jv::JV const* value, JVValidationResult& result) const;

  std::shared_ptr<SchemaContext> context_;
  std::variant<bool, JVKeywordList> verdictOrKeywords_;
  std::string resourceUrl_;
  JVSchema const* resource_ = nullptr;
  std::map<std::string, JVSchema const*, std::less<>> dynamicAnchors_;
  bool recursiveAnchor_ = false;
  // Later drafts: the properties and items this schema's keywords evaluate in a value are
  // collected in a scope of its own and handed to the caller's scope only when it passes, so
  // "unevaluatedProperties" and "unevaluatedItems" see their own schema's evaluations and those of
  // its passing in-place subschemas, never a sibling's.
  bool tracksEvaluation_ = false;
};

}  // namespace corvane::jv::schema
