// Schemas whose parts cannot build a valid value by construction (overlapping "oneOf" branches,
// "not", "allOf" branches that disagree): every sample is checked with our JSON Schema validator,
// and the choices the schema leaves open are all reached.

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/validation_result.h"
#include "schema_document.h"

namespace corvane::jv_generator {
namespace {

using test::single;
using test::toJson;

struct ValidityCase {
  char const* name;
  char const* schema;
  std::set<std::string> reached;  // samples that must occur among those drawn
};

ValidityCase const kValidityCases[] = {
    // Values of 5..10 match both branches, so only 0..4 and 11..15 are samples.
    {"OneOfOverlappingRanges",
     R"({"oneOf": [{"type": "integer", "minimum": 0, "maximum": 10},
                   {"type": "integer", "minimum": 5, "maximum": 15}]})",
     {"0", "4", "11", "15"}},
    // Every value of the first branch matches the second: only the second's empty object is one.
    {"OneOfBranchInsideAnother",
     R"({"oneOf": [{"type": "object", "required": ["a"], "properties": {"a": {"const": 1}}},
                   {"type": "object"}]})",
     {"{}"}},
    {"NotRulesOutAValue",
     R"({"type": "integer", "minimum": 1, "maximum": 3, "not": {"const": 2}})",
     {"1", "3"}},
    {"AllOfBranchesNarrowAProperty",
     R"({"allOf": [{"type": "object", "required": ["a"],
                    "properties": {"a": {"enum": ["x", "y"]}}},
                   {"properties": {"a": {"enum": ["y", "z"]}}}]})",
     {R"({"a":"y"})"}},
    {"TypedAnyOfKeepsItsType",
     R"({"type": "string", "anyOf": [{"const": 7}, {"const": "seven"}]})",
     {R"("seven")"}},
};

class ValidityTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(ValidityTest, EverySampleValidatesAndTheOpenChoicesAreReached) {
  auto const document = single(GetParam().schema);
  auto const source = jv::readString(GetParam().schema, FileFormat::JSON);
  jv::schema::JVSchema const validator(source->root());
  Generator generator(document.schema());
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::unique_ptr<jv::JV> const value = generator.generate();
    jv::schema::JVValidationResult result;
    ASSERT_TRUE(validator.validate(value.get(), result)) << toJson(value.get());
    seen.insert(toJson(value.get()));
  }
  for (std::string const& sample : GetParam().reached) {
    EXPECT_EQ(seen.count(sample), 1U) << sample;
  }
}

INSTANTIATE_TEST_SUITE_P(Schemas, ValidityTest, ::testing::ValuesIn(kValidityCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::jv_generator
