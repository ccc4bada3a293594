/*
 * Checks that ConstraintFolds, which gives a schema's folded constraints through of(), agrees with
 * openapi::collectConstraints for every component schema of small documents. Each case is a
 * components.schemas object spliced into a minimal OpenAPI 3.0.3 document. Both results are turned
 * into one text and compared, so any field that differs shows in the failure message. The cases
 * cover two allOf ways to one base, references back into schemas being folded, and nullable spread
 * over several entries.
 */
#include "constraint_folds.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator::server_spring {
namespace {

// An absent bound prints as none. A present one prints its value's dump() text, followed by
// "exclusive" when the second member is true.
std::string boundText(std::optional<openapi::ConstraintBound> const& bound) {
  if (!bound) return "none";
  return bound->first.dump() + (bound->second ? " exclusive" : "");
}

// Every field, the numbers as stored, so the bound kept among equal ones shows.
std::string text(openapi::SchemaConstraints const& constraints) {
  auto const count = [](std::optional<std::size_t> const& value) {
    return value ? std::to_string(*value) : std::string("none");
  };
  // Patterns print in order, each followed by a semicolon. An absent list prints as none, so it
  // differs from an empty one, which prints nothing.
  std::string patterns = constraints.patterns ? "" : "none";
  if (constraints.patterns) {
    for (std::string const& pattern : *constraints.patterns) patterns += pattern + ";";
  }
  return std::string(constraints.nullable ? "nullable" : "not null") + " length " +
         count(constraints.minLength) + ".." + count(constraints.maxLength) + " patterns " +
         patterns + " range " + boundText(constraints.minimum) + ".." +
         boundText(constraints.maximum) + " items " + count(constraints.minItems) + ".." +
         count(constraints.maxItems) + " properties " + count(constraints.minProperties) + ".." +
         count(constraints.maxProperties);
}

// name labels the generated test; schemas is the JSON text of the components' schemas object.
struct FoldCase {
  char const* name;
  char const* schemas;
};

class ConstraintFoldsTest : public ::testing::TestWithParam<FoldCase> {};

// Asked in document order and in the reverse, so that answers are found both from folds made
// before and from new walks.
TEST_P(ConstraintFoldsTest, FoldAsTheModelCollects) {
  std::unique_ptr<openapi::OpenAPIReadResult> const read = openapi::readFromString(
      std::string(R"({"openapi": "3.0.3", "info": {"title": "t", "version": "1"}, "paths": {},)"
                  R"( "components": {"schemas": )") +
          GetParam().schemas + "}}",
      FileFormat::JSON);
  // Pointers into read, which stays alive for the whole test.
  std::vector<openapi::Schema const*> schemas;
  for (auto const& [name, schema] : read->openapi->components()->schemas()) {
    schemas.push_back(schema.get());
  }
  // A fresh ConstraintFolds for each order, so the reversed pass starts with nothing folded.
  for (bool const reversed : {false, true}) {
    ConstraintFolds folds;
    for (std::size_t index = 0; index < schemas.size(); ++index) {
      // With four schemas, index 0 takes schemas[0] on the forward pass and schemas[3] on the
      // reversed one.
      openapi::Schema const* const schema = schemas[reversed ? schemas.size() - 1 - index : index];
      // A value-initialized SchemaConstraints for each schema, so nothing carries over from one
      // schema to the next.
      openapi::SchemaConstraints collected{};
      openapi::collectConstraints(schema, collected);
      EXPECT_EQ(text(folds.of(schema)), text(collected)) << "reversed " << reversed;
    }
  }
}

// Test names come from each case's name, such as
// Cases/ConstraintFoldsTest.FoldAsTheModelCollects/Diamond. In the Cycles case, Q also lists
// itself among its allOf entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConstraintFoldsTest,
    ::testing::Values(
        // Two ways to one base: its pattern is kept once, where the first way meets it; equal
        // bounds keep the exclusive one, or the first met.
        FoldCase{"Diamond", R"({
          "A": {"pattern": "a", "minimum": 1, "maxLength": 9,
                "allOf": [{"$ref": "#/components/schemas/B"}, {"$ref": "#/components/schemas/C"}]},
          "B": {"pattern": "b", "minimum": 1.0, "allOf": [{"$ref": "#/components/schemas/D"}]},
          "C": {"type": "string", "pattern": "c", "minLength": 2, "exclusiveMinimum": true,
                "minimum": 1, "allOf": [{"$ref": "#/components/schemas/D"}]},
          "D": {"pattern": "d", "maximum": 5, "minItems": 1, "maxProperties": 3,
                "allOf": [{"pattern": "b"}]}})"},
        // Entries that lead back to a schema being folded: collected as the model walks them.
        FoldCase{"Cycles", R"({
          "A": {"pattern": "a", "allOf": [{"$ref": "#/components/schemas/B"}]},
          "B": {"pattern": "b", "allOf": [{"$ref": "#/components/schemas/A"},
                                          {"$ref": "#/components/schemas/C"}]},
          "C": {"pattern": "c", "minLength": 1},
          "P": {"pattern": "p", "allOf": [{"$ref": "#/components/schemas/C"},
                                          {"$ref": "#/components/schemas/B"}]},
          "Q": {"type": "integer", "allOf": [{"$ref": "#/components/schemas/P"},
                                             {"$ref": "#/components/schemas/Q"}]}})"},
        FoldCase{"Nullable", R"({
          "A": {"allOf": [{"$ref": "#/components/schemas/B"}]},
          "B": {"allOf": [{"type": "string", "nullable": true}, {"minLength": 3}]},
          "C": {"allOf": [{"$ref": "#/components/schemas/B"}, {"type": "string"}]}})"}),
    [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::openapi_generator::server_spring
