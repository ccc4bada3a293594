// Diff, sample data and the documentation site over documents whose schemas each refer to the next
// more than once: n schemas, but 2^n paths through them. Each run ends in seconds with its result
// (the change reported, a value, a site) or the located refusal, whatever the number of paths.

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_test_support.h"

// Named, as the test sources are compiled in batches.
namespace shared_schema {
namespace {

namespace fs = std::filesystem;

using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;
using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string schemaRef(int index) {
  return R"({"$ref": "#/components/schemas/S)" + std::to_string(index) + "\"}";
}

// What a sample of S0 comes to: a value; none, as no value satisfies the schema; or none, as the
// value would hand over between schemas more often than a sample may.
enum class Sample { Value, None, TooDeep };

// The sizes tried, in links: a few beyond what walking every path allows, and many.
constexpr std::array<int, 2> kSizes = {24, 400};

// Schemas S0 ... S<links - 1> of one shape, each referring to the next through `link`; the last
// schema, S<links>, as `last` writes it from its type ("string", or "integer" in the changed
// revision).
struct Shape {
  char const* name;
  std::function<std::string(std::string const& next)> link;
  std::function<std::string(std::string const& type)> last;
  char const* openapi;
  bool changeReported;  // whether diff reports the changed type of the last schema
  std::array<Sample, kSizes.size()> samples;  // at each size
};

std::string typed(std::string const& type) { return R"({"type": ")" + type + "\"}"; }

std::string objectOf(std::string const& type) {
  return R"({"type": "object", "properties": {"x": )" + typed(type) + R"(}, "required": ["x"]})";
}

std::string twice(char const* keyword, std::string const& next) {
  return std::string(R"({")") + keyword + R"(": [)" + next + ", " + next + "]}";
}

std::string allOfTwice(std::string const& next) { return twice("allOf", next); }
std::string anyOfTwice(std::string const& next) { return twice("anyOf", next); }
std::string oneOfTwice(std::string const& next) { return twice("oneOf", next); }

std::string itemsAnyOfTwice(std::string const& next) {
  return R"({"type": "array", "items": )" + anyOfTwice(next) + "}";
}

std::string allOfAnyOfOneOf(std::string const& next) {
  return R"({"allOf": [)" + next + R"(], "anyOf": [)" + next + R"(], "oneOf": [)" + next + "]}";
}

// A 3.1 reference beside sibling keywords.
std::string refBeside(std::string const& next, std::string const& siblings) {
  return next.substr(0, next.size() - 1) + ", " + siblings + "}";
}

std::string refBesideProperties(std::string const& next) {
  return refBeside(next, R"("type": "object", "properties": {"a": )" + next + "}");
}

std::string refBesideDescription(std::string const& next) {
  return refBeside(next, R"("description": "d", "type": "object")");
}

// Properties are not compared, so the changed property type of AllOfObjects reports nothing. From
// 200 links on, a sample's check of the references beside a description stops before the
// contradiction at the end of the chain; beside properties, each link declares "a" once more, and
// past 200 declarations the value is refused as nesting too deeply.
std::vector<Shape> const kShapes = {
    {"AllOf", allOfTwice, typed, "3.0.3", true, {Sample::Value, Sample::TooDeep}},
    {"AnyOf", anyOfTwice, typed, "3.0.3", true, {Sample::Value, Sample::TooDeep}},
    {"OneOf", oneOfTwice, typed, "3.0.3", true, {Sample::None, Sample::TooDeep}},
    {"ItemsAnyOf", itemsAnyOfTwice, typed, "3.0.3", true, {Sample::Value, Sample::Value}},
    {"AllOfAnyOfOneOf", allOfAnyOfOneOf, typed, "3.0.3", true, {Sample::Value, Sample::TooDeep}},
    {"AllOfObjects", allOfTwice, objectOf, "3.0.3", false, {Sample::Value, Sample::Value}},
    {"RefProperties", refBesideProperties, typed, "3.1.0", true, {Sample::None, Sample::TooDeep}},
    {"RefDescription", refBesideDescription, typed, "3.1.0", true, {Sample::None, Sample::Value}},
};

std::string shapeDocument(Shape const& shape, int links, std::string const& lastType) {
  std::string schemas;
  for (int i = 0; i < links; ++i) {
    schemas += "\"S" + std::to_string(i) + "\": " + shape.link(schemaRef(i + 1)) + ", ";
  }
  schemas += "\"S" + std::to_string(links) + "\": " + shape.last(lastType);
  std::string const content = R"({"application/json": {"schema": )" + schemaRef(0) + "}}";
  return std::string(R"({"openapi": ")") + shape.openapi +
         R"(", "info": {"title": "dag", "version": "1"}, "paths": {"/a": {"post": {)"
         R"("operationId": "postA", "requestBody": {"content": )" +
         content + R"(}, "responses": {"200": {"description": "ok", "content": )" + content +
         R"(}}}}}, "components": {"schemas": {)" + schemas + "}}}";
}

struct ShapeCase {
  Shape shape;
  int links;
  Sample sample;
};

void PrintTo(ShapeCase const& shapeCase, std::ostream* out) {
  *out << shapeCase.shape.name << " of " << shapeCase.links << " links";
}

std::vector<ShapeCase> shapeCases() {
  std::vector<ShapeCase> cases;
  for (std::size_t size = 0; size < kSizes.size(); ++size) {
    for (Shape const& shape : kShapes) cases.push_back({shape, kSizes[size], shape.samples[size]});
  }
  return cases;
}

class SharedSchemaTest : public ::testing::TestWithParam<ShapeCase> {
 protected:
  void SetUp() override {
    std::ofstream(folder_ / "api.json") << shapeDocument(shape(), links(), "string");
    std::ofstream(folder_ / "changed.json") << shapeDocument(shape(), links(), "integer");
  }
  Shape const& shape() const { return GetParam().shape; }
  int links() const { return GetParam().links; }

  fs::path const folder_ = corvane::test_support::testFolder();
};

TEST_P(SharedSchemaTest, DiffReportsTheChangedLastSchema) {
  RunResult const run = runCli("diff api.json changed.json", folder_);
  if (!shape().changeReported) {
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "changed.json\n");
    return;
  }
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("breaking  Request body changed\n"));
  EXPECT_THAT(run.output, HasSubstr("breaking  Modified response code 200\n"));
}

TEST_P(SharedSchemaTest, DataGivesAValueOrTheLocatedRefusal) {
  RunResult const run = runCli("generate data api.json -p /components/schemas/S0 -o out.json");
  if (GetParam().sample == Sample::Value) {
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(fs::exists(folder_ / "out.json"));
    return;
  }
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, StartsWith(GetParam().sample == Sample::None
                                         ? "api.json: No sample value satisfies the schema at (1, "
                                         : "api.json: Schema nests itself too deeply for a sample "
                                           "value at (1, "));
  EXPECT_FALSE(fs::exists(folder_ / "out.json"));
}

TEST_P(SharedSchemaTest, SiteShowsTheOperationAndTheLastSchema) {
  RunResult const run = runCli("generate doc html api.json -o out");
  ASSERT_EQ(run.status, 0) << run.output;
  fs::path const components = folder_ / "out" / "src" / "components";
  EXPECT_TRUE(fs::exists(components / "operations" / "PostA.astro"));
  EXPECT_TRUE(fs::exists(components / "schemas" / ("S" + std::to_string(links()) + ".astro")));
}

INSTANTIATE_TEST_SUITE_P(SlowDocuments, SharedSchemaTest, ::testing::ValuesIn(shapeCases()),
                         [](auto const& paramInfo) {
                           return std::string(paramInfo.param.shape.name) +
                                  std::to_string(paramInfo.param.links);
                         });

}  // namespace
}  // namespace shared_schema
