/*
 * Wraps schema texts in a minimal OpenAPI document for generator tests, then offers helpers: a
 * validator compiled with formats asserted, one-line JSON text of a value, and a count of a
 * value's nodes. SchemaDocument reads the document once and looks its component schemas up by
 * name.
 */
#include "schema_document.h"

#include <gtest/gtest.h>

#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/jv_schema/dialect_registry.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/reader.h"

namespace corvane::jv_generator::test {

// The schemas text must be a JSON object of named schemas; it becomes components.schemas beside
// empty paths, and reader issues fail the test without stopping construction.
SchemaDocument::SchemaDocument(std::string const& schemas, std::string const& version) {
  std::string const text = R"({"openapi": ")" + version +
                           R"(", "info": {"title": "t", "version": "1"}, "paths": {},
                              "components": {"schemas": )" +
                           schemas + "}}";
  result_ = openapi::readFromString(text, FileFormat::JSON);
  EXPECT_EQ(openapi::issueReport(*result_), "");
}

openapi::Schema const* SchemaDocument::schema(std::string const& name) const {
  return result_->openapi->components()->schema(name);
}

SchemaDocument single(std::string const& schema) {
  return SchemaDocument(R"({"S": )" + schema + "}");
}

std::unique_ptr<jv::schema::JVSchema> formatAssertingValidator(jv::JV const* schema) {
  // Each dialect takes the setting when the schema is compiled.
  auto& registry = jv::schema::JVDialectRegistry::instance();
  bool const strict = registry.strictFormat();
  registry.setStrictFormat(true);
  std::unique_ptr<jv::schema::JVSchema> validator;
  try {
    validator = std::make_unique<jv::schema::JVSchema>(schema);
  } catch (...) {
    // Restoring the setting on both paths keeps it from leaking into validators compiled later.
    registry.setStrictFormat(strict);
    throw;
  }
  registry.setStrictFormat(strict);
  return validator;
}

std::string toJson(jv::JV const* value) {
  jv::JSONWriter writer;
  // Indent zero writes one line, so equal values give equal strings for sets and comparisons.
  writer.setIndentSize(0);
  writer.write(value);
  return writer.toString();
}

// Counts the value and, recursively, every item and member value: [1,{"a":2}] gives 4.
std::size_t valueCount(jv::JV const* value) {
  std::size_t count = 1;
  if (value->isArray()) {
    for (jv::JV const* item : value->arrayValue()) count += valueCount(item);
  } else if (value->isObject()) {
    for (auto const& member : value->objectValue()) count += valueCount(member.second);
  }
  return count;
}

}  // namespace corvane::jv_generator::test
