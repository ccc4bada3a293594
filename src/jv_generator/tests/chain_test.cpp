// Chains of many links: each ends with its sample or the refusal it has always ended with, on a
// stack that does not grow with the chain.

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "schema_document.h"
#include "small_stack.h"

namespace corvane::jv_generator {
namespace {

using test::linkedSchemas;
using test::SchemaDocument;
using test::toJson;

// The sample, or the message of the failure.
std::string sampleOrFailure(openapi::Schema const* root) {
  try {
    Generator generator(root);
    return toJson(generator.generate().get());
  } catch (openapi::NodeError const& error) {
    return error.what();
  }
}

constexpr char const* kTooDeep = "Schema nests itself too deeply for a sample value";

// Far more links than any limit lets a sample follow, on a stack that a walk nesting once per link
// would overflow long before the end.
constexpr int kLongChain = 20'000;
constexpr std::size_t kSmallStack = 1024 * 1024;

struct StackCase {
  char const* name;
  char const* link;
  char const* expected;
};

StackCase const kStackCases[] = {
    {"Alias", R"({"$ref": %})", kTooDeep},
    {"Items", R"({"type": "array", "items": {"$ref": %}})", "[]"},
    {"AllOf", R"({"allOf": [{"$ref": %}]})", kTooDeep},
    {"AnyOf", R"({"anyOf": [{"$ref": %}]})", kTooDeep},
    {"OneOf", R"({"oneOf": [{"$ref": %}]})", kTooDeep},
    {"Properties", R"({"type": "object", "properties": {"p": {"$ref": %}}})",
     R"({"p":{"p":{"p":{"p":{"p":{"p":{"p":{"p":{}}}}}}}}})"},
    {"AdditionalProperties", R"({"type": "object", "additionalProperties": {"$ref": %}})", "{}"},
    {"Not", R"({"not": {"$ref": %}})", "42"},
};

class StackTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackTest, ALongChainEndsWithinASmallStack) {
  SchemaDocument const document(linkedSchemas(
      GetParam().link, kLongChain, R"({"type": "integer", "minimum": 3, "maximum": 3})"));
  std::string outcome;
  test::runOnStack(kSmallStack, [&] { outcome = sampleOrFailure(document.schema("S0")); });
  EXPECT_EQ(outcome, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Chains, StackTest, ::testing::ValuesIn(kStackCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::jv_generator
