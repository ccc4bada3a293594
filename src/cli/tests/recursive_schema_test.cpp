// Sample data and the documentation site over documents whose schemas reach themselves (rings of
// thousands of schemas) or whose samples grow with the width of a schema: each run ends in seconds,
// on the default stack, with a sample no larger than a sample may be, or the located refusal.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/test_support/chain_document.h"

// Named, as the test sources are compiled in batches.
namespace recursive_schema {
namespace {

namespace fs = std::filesystem;

using corvane::cli_test::runCli;
using corvane::cli_test::RunResult;
using ::testing::StartsWith;

struct Shape {
  char const* name;
  char const* openapi;
  // The "components/schemas" object.
  std::string schemas;
  // The start of the refusal of a sample of S0; empty when there is a sample.
  char const* refusal;
};

// Ten optional properties, each leading to the next schema.
constexpr char const* kTenWays =
    R"({"type": "object", "properties": {"p0": {"$ref": NEXT}, "p1": {"$ref": NEXT},
        "p2": {"$ref": NEXT}, "p3": {"$ref": NEXT}, "p4": {"$ref": NEXT}, "p5": {"$ref": NEXT},
        "p6": {"$ref": NEXT}, "p7": {"$ref": NEXT}, "p8": {"$ref": NEXT}, "p9": {"$ref": NEXT}}})";

Shape const kShapes[] = {
    {"RingOfOneOf", "3.0.3",
     corvane::test_support::schemaRing(3000, R"({"oneOf": [{"$ref": NEXT}]})"),
     "api.json: Schema nests itself too deeply for a sample value at (1, "},
    {"RingOfOneOfOrString", "3.0.3",
     corvane::test_support::schemaRing(3000, R"({"oneOf": [{"$ref": NEXT}, {"type": "string"}]})"),
     ""},
    {"RingOfReferencesBesideProperties", "3.1.0",
     corvane::test_support::schemaRing(
         3000, R"({"$ref": NEXT, "type": "object", "properties": {"pINDEX": {"type": "string"}}})"),
     ""},
    {"TenWaysToTheNext", "3.0.3",
     corvane::test_support::schemaChain(12, kTenWays, R"({"type": "string"})"), ""},
};

std::string document(Shape const& shape) {
  std::string const content =
      R"({"application/json": {"schema": {"$ref": "#/components/schemas/S0"}}})";
  return std::string(R"({"openapi": ")") + shape.openapi +
         R"(", "info": {"title": "rings", "version": "1"}, "paths": {"/a": {"post": {)"
         R"("operationId": "postA", "requestBody": {"content": )" +
         content + R"(}, "responses": {"200": {"description": "ok", "content": )" + content +
         R"(}}}}}, "components": {"schemas": )" + shape.schemas + "}}";
}

std::size_t valueCount(corvane::jv::JV const* value) {
  std::size_t count = 1;
  if (value->isArray()) {
    for (corvane::jv::JV const* item : value->arrayValue()) count += valueCount(item);
  } else if (value->isObject()) {
    for (auto const& member : value->objectValue()) count += valueCount(member.second);
  }
  return count;
}

class RecursiveSchemaTest : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override { std::ofstream(folder_ / "api.json") << document(GetParam()); }

  fs::path const folder_ = corvane::test_support::testFolder();
};

TEST_P(RecursiveSchemaTest, DataGivesASampleOfAtMostTheLimitOrTheLocatedRefusal) {
  RunResult const run = runCli("generate data api.json -p /components/schemas/S0 -o out.json");
  if (*GetParam().refusal != '\0') {
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, StartsWith(GetParam().refusal));
    EXPECT_FALSE(fs::exists(folder_ / "out.json"));
    return;
  }
  ASSERT_EQ(run.status, 0) << run.output;
  auto const sample = corvane::jv::readFile(folder_ / "out.json");
  EXPECT_LE(valueCount(sample->root()), 100'000U);
}

TEST_P(RecursiveSchemaTest, SiteShowsTheOperation) {
  RunResult const run = runCli("generate doc html api.json -o out");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists(folder_ / "out" / "src" / "components" / "operations" / "PostA.astro"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, RecursiveSchemaTest, ::testing::ValuesIn(kShapes),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace recursive_schema
