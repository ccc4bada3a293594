// Diff, sample data and the documentation site over documents whose schemas each refer to the next
// more than once: n schemas, but 2^n paths through them. Each run ends in seconds with its result
// (the change reported, the detailed report's first changes, a value, a site) or the located
// refusal, whatever the number of paths.

#include <algorithm>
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
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/test_support/chain_document.h"

// Named, as the test sources are compiled in batches.
namespace shared_schema {
namespace {

namespace fs = std::filesystem;

using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;
using ::testing::AnyOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// What a sample of S0 comes to: a value, or none, as no value satisfies the schema.
enum class Sample { Value, None };

// The sizes tried, in links: a few beyond what walking every path allows, and many.
constexpr std::array<int, 2> kSizes = {24, 400};

// Schemas S0 ... S<links - 1> of one shape, each referring to the next through `link` (where NEXT
// stands for the pointer to it); the last schema, S<links>, as `last` writes it from its type
// ("string", or "integer" in the changed revision).
struct Shape {
  char const* name;
  char const* link;
  std::function<std::string(std::string const& type)> last;
  char const* openapi;
  bool changeReported;  // whether diff reports the changed type of the last schema
  std::array<Sample, kSizes.size()> samples;  // at each size
};

std::string typed(std::string const& type) { return R"({"type": ")" + type + "\"}"; }

std::string objectOf(std::string const& type) {
  return R"({"type": "object", "properties": {"x": )" + typed(type) + R"(}, "required": ["x"]})";
}

constexpr char const* kAllOfTwice = R"({"allOf": [{"$ref": NEXT}, {"$ref": NEXT}]})";
constexpr char const* kAnyOfTwice = R"({"anyOf": [{"$ref": NEXT}, {"$ref": NEXT}]})";
constexpr char const* kOneOfTwice = R"({"oneOf": [{"$ref": NEXT}, {"$ref": NEXT}]})";
constexpr char const* kItemsAnyOfTwice =
    R"({"type": "array", "items": {"anyOf": [{"$ref": NEXT}, {"$ref": NEXT}]}})";
constexpr char const* kAllOfAnyOfOneOf =
    R"({"allOf": [{"$ref": NEXT}], "anyOf": [{"$ref": NEXT}], "oneOf": [{"$ref": NEXT}]})";
// 3.1 references beside sibling keywords.
constexpr char const* kRefBesideProperties =
    R"({"$ref": NEXT, "type": "object", "properties": {"a": {"$ref": NEXT}}})";
constexpr char const* kRefBesideDescription =
    R"({"$ref": NEXT, "description": "d", "type": "object"})";

// Properties are not compared, so the changed property type of AllOfObjects reports nothing. A
// sample is checked against the references beside a description down to the contradiction at the
// end of the chain; beside properties, each link declares "a" once more, and past 200 declarations
// the value is refused as a search given up. Chains are followed as deep as the reader nests
// values, so each shape ends as it does at 24 links.
std::vector<Shape> const kShapes = {
    {"AllOf", kAllOfTwice, typed, "3.0.3", true, {Sample::Value, Sample::Value}},
    {"AnyOf", kAnyOfTwice, typed, "3.0.3", true, {Sample::Value, Sample::Value}},
    {"OneOf", kOneOfTwice, typed, "3.0.3", true, {Sample::None, Sample::None}},
    {"ItemsAnyOf", kItemsAnyOfTwice, typed, "3.0.3", true, {Sample::Value, Sample::Value}},
    {"AllOfAnyOfOneOf", kAllOfAnyOfOneOf, typed, "3.0.3", true, {Sample::Value, Sample::Value}},
    {"AllOfObjects", kAllOfTwice, objectOf, "3.0.3", false, {Sample::Value, Sample::Value}},
    {"RefProperties", kRefBesideProperties, typed, "3.1.0", true, {Sample::None, Sample::None}},
    {"RefDescription", kRefBesideDescription, typed, "3.1.0", true, {Sample::None, Sample::None}},
};

std::string shapeDocument(Shape const& shape, int links, std::string const& lastType) {
  std::string const content =
      R"({"application/json": {"schema": {"$ref": "#/components/schemas/S0"}}})";
  return std::string(R"({"openapi": ")") + shape.openapi +
         R"(", "info": {"title": "dag", "version": "1"}, "paths": {"/a": {"post": {)"
         R"("operationId": "postA", "requestBody": {"content": )" +
         content + R"(}, "responses": {"200": {"description": "ok", "content": )" + content +
         R"(}}}}}, "components": {"schemas": )" +
         corvane::test_support::schemaChain(static_cast<std::size_t>(links), shape.link,
                                            shape.last(lastType)) +
         "}}";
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
  EXPECT_THAT(run.output, StartsWith("api.json: No sample value satisfies the schema at (1, "));
  EXPECT_FALSE(fs::exists(folder_ / "out.json"));
}

TEST_P(SharedSchemaTest, SiteShowsTheOperationAndTheLastSchema) {
  RunResult const run = runCli("generate doc html api.json -o out");
  ASSERT_EQ(run.status, 0) << run.output;
  fs::path const components = folder_ / "out" / "src" / "components";
  EXPECT_TRUE(fs::exists(components / "operations" / "PostA.astro"));
  EXPECT_TRUE(fs::exists(components / "schemas" / ("S" + std::to_string(links()) + ".astro")));
}

// The detailed report lists the first 200,000 of the 2^(links + 4) changes in every format that
// lists changes, then what it left out; the exit status weighs them all. At 400 links they are more
// than a 64-bit counter holds.
TEST(SharedSchemaDetailedReport, ListsItsFirstChangesThenWhatItLeftOut) {
  struct Size {
    int links;
    char const* unlisted;
  };
  for (Size const size : {Size{24, "268235431"}, Size{400, "at least 18446744073709351615"}}) {
    SCOPED_TRACE(size.links);
    fs::path const& folder = corvane::test_support::testFolder();
    std::ofstream(folder / "api.json") << shapeDocument(kShapes[0], size.links, "string");
    std::ofstream(folder / "changed.json") << shapeDocument(kShapes[0], size.links, "integer");
    auto const detailed = [](std::string const& form) {
      RunResult const run =
          runCli("diff --report detailed --formatter " + form + " api.json changed.json");
      EXPECT_EQ(run.status, 1) << form;
      return run.output;
    };
    std::string const message = std::string("200000 changes listed; ") + size.unlisted +
                                " more not listed. The exit status covers them all.";
    for (std::string const form : {"stylish", "unix", "visualstudio"}) {
      SCOPED_TRACE(form);
      std::string const output = detailed(form);
      long const pathLine = form == "stylish" ? 1 : 0;
      EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 200001 + pathLine);
      EXPECT_THAT(output, AnyOf(EndsWith("breaking  \n" + message + "\n"),
                                EndsWith("[breaking]\n" + message + "\n"),
                                EndsWith("breaking: .\n" + message + "\n")));
    }
    auto const json = corvane::jv::readString(detailed("json"), corvane::FileFormat::JSON);
    ASSERT_TRUE(json->root()->isArray());
    EXPECT_EQ(json->root()->arrayValue().size(), 200001U);
    corvane::jv::JV const* const closing = json->findNode("/200000/message");
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->stringValue(), message);
    EXPECT_THAT(detailed("html"), HasSubstr("<title>Detailed report</title>"));
    EXPECT_EQ(detailed("markdown"), "");
  }
}

INSTANTIATE_TEST_SUITE_P(SlowDocuments, SharedSchemaTest, ::testing::ValuesIn(shapeCases()),
                         [](auto const& paramInfo) {
                           return std::string(paramInfo.param.shape.name) +
                                  std::to_string(paramInfo.param.links);
                         });

}  // namespace
}  // namespace shared_schema
