#pragma once

// Test documents: component schemas written as JSON, read into the model.

#include <cstddef>
#include <memory>
#include <string>

#include "corvane/openapi/read_result.h"

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator::test {

class SchemaDocument {
 public:
  // `schemas`: the JSON text of the "components/schemas" object. Fails the test on a read issue.
  explicit SchemaDocument(std::string const& schemas, std::string const& version = "3.1.0");
  openapi::Schema const* schema(std::string const& name = "S") const;

 private:
  std::unique_ptr<openapi::OpenAPIReadResult> result_;
};

// A document with the one schema "S".
SchemaDocument single(std::string const& schema);

}  // namespace corvane::jv_generator::test

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::jv::schema {
class JVSchema;
}  // namespace corvane::jv::schema

namespace corvane::jv_generator::test {

// Our JSON Schema validator for a schema value, with the formats it knows asserted, as the samples
// must satisfy them.
std::unique_ptr<jv::schema::JVSchema> formatAssertingValidator(jv::JV const* schema);

// Compact JSON of a value, for comparisons and messages.
std::string toJson(jv::JV const* value);

// The number of values in a sample: the value itself and everything inside it.
std::size_t valueCount(jv::JV const* value);

}  // namespace corvane::jv_generator::test
