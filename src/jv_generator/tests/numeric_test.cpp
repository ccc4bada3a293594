// Numeric schemas beyond what longs and doubles hold (bounds and steps beyond 64 bits or the
// doubles, ranges between two neighbouring doubles), fractional bounds and steps of integers,
// steps whose multiples the doubles do not write, exclusive ends and empty ranges: each yields
// values that our JSON Schema validator accepts, formats asserted, or, where the schema allows
// none, is refused at the schema. The validator divides "multipleOf" in doubles, where every
// number above 2^53 passes for a multiple of 1.5, so each value is checked against it exactly
// instead; and "double", which the validator takes for any number, within the largest double.

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/validation_result.h"
#include "corvane/number/decimal.h"
#include "corvane/number/number.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "schema_document.h"

namespace corvane::jv_generator {
namespace {

using test::SchemaDocument;
using test::toJson;

constexpr char const* kVersion31 = "3.1.0";
constexpr char const* kVersion30 = "3.0.3";
constexpr int kSamples = 100;

struct NumericCase {
  char const* name;
  char const* schema;
  std::set<std::string> reached;  // samples that must occur among those drawn
  bool refused = false;           // the schema allows no value
  char const* version = kVersion31;
};

NumericCase const kNumericCases[] = {
    // Bounds beyond the doubles: -1e400 is no double, and drawing in doubles gave -inf.
    {"MaximumBeyondTheDoubles", R"({"type": "number", "maximum": -1e400})", {"-1e400"}},
    {"MinimumBeyondTheDoubles", R"({"type": "number", "minimum": 1e400})", {"1e400"}},
    {"ExclusiveMaximumBeyondTheDoubles", R"({"type": "number", "exclusiveMaximum": -1e400})", {}},
    {"ExclusiveMaximumBeyondTheDoublesIn30",
     R"({"type": "number", "maximum": -1e400, "exclusiveMaximum": true})",
     {},
     false,
     kVersion30},
    {"RangeBeyondTheDoubles", R"({"type": "number", "minimum": 1e400, "maximum": 2e400})", {}},
    {"RangeFromBeyondTheDoubles", R"({"type": "number", "minimum": -1e400, "maximum": 5})", {}},
    {"RangeWiderThanTheLargestDouble",
     R"({"type": "number", "minimum": -1.7e308, "maximum": 1.7e308})",
     {}},
    {"ExclusiveMinimumOfAHugeDouble", R"({"type": "number", "exclusiveMinimum": 1e300})", {}},
    {"UntypedMinimumBeyondTheDoubles", R"({"minimum": 1e400})", {"1e400"}},
    // A double reader takes a magnitude beyond the largest double for infinity.
    {"DoubleFormatBeyondTheDoubles",
     R"({"type": "number", "format": "double", "minimum": 1e400})",
     {},
     true},
    {"DoubleFormatAboveAHugeExclusiveMinimum",
     R"({"type": "number", "format": "double", "exclusiveMinimum": 1e308})",
     {}},
    {"DoubleFormatBelowAHugeExclusiveMaximum",
     R"({"type": "number", "format": "double", "exclusiveMaximum": -1e308})",
     {}},
    {"DoubleFormatAtTheLargestDouble",
     R"({"type": "number", "format": "double", "minimum": 1.7976931348623157e308})",
     {"1.7976931348623157e+308"}},
    {"DoubleFormatAboveTheLargestDouble",
     R"({"type": "number", "format": "double", "exclusiveMinimum": 1.7976931348623157e308})",
     {},
     true},
    {"DoubleFormatReachingBelowTheDoubles",
     R"({"type": "number", "format": "double", "minimum": -1e400, "maximum": 5})",
     {}},
    {"IntegerDoubleFormatBeyondTheDoubles",
     R"({"type": "integer", "format": "double", "minimum": 1e400})",
     {},
     true},
    {"DoubleFormatWithAHugeStep",
     R"({"type": "number", "format": "double", "multipleOf": 1e300, "minimum": 1e308})",
     {}},
    {"FloatFormatBeyondTheDoubles",
     R"({"type": "number", "format": "float", "minimum": 1e400})",
     {},
     true},
    {"FloatFormatBelowItsRange",
     R"({"type": "number", "format": "float", "maximum": -1e39})",
     {},
     true},
    {"FloatFormatReachingBelowItsRange",
     R"({"type": "number", "format": "float", "minimum": -1e39})",
     {}},
    // Ranges between two neighbouring doubles.
    {"RangeBelowTheDoubles", R"({"type": "number", "minimum": 1e-400, "maximum": 2e-400})", {}},
    {"ExclusiveRangeBelowTheDoubles",
     R"({"type": "number", "format": "float", "exclusiveMinimum": 1e-400,
         "exclusiveMaximum": 2e-400})",
     {}},
    {"IntegerBetweenNeighbouringDoubles",
     R"({"type": "number", "minimum": 9007199254740993, "maximum": 9007199254740993})",
     {"9007199254740993"}},
    {"Int64AtTheTopOfItsRange",
     R"({"type": "number", "format": "int64", "minimum": 9223372036854775806,
         "maximum": 9223372036854775807})",
     {"9223372036854775806", "9223372036854775807"}},
    // Integers with bounds that are no longs.
    {"IntegerFractionalMinimum", R"({"type": "integer", "minimum": 1.5})", {"2", "10"}},
    {"IntegerFractionalExclusiveBounds",
     R"({"type": "integer", "exclusiveMinimum": 1.5, "exclusiveMaximum": 3.5})",
     {"2", "3"}},
    {"IntegerFractionalExclusiveMinimumIn30",
     R"({"type": "integer", "minimum": 1.5, "exclusiveMinimum": true, "maximum": 3})",
     {"2", "3"},
     false,
     kVersion30},
    {"IntegerWholeDoubleBounds",
     R"({"type": "integer", "minimum": 1e1, "maximum": 12.0})",
     {"10", "11", "12"}},
    {"IntegerWithoutAnIntegerInItsRange",
     R"({"type": "integer", "minimum": 1.5, "maximum": 1.7})",
     {},
     true},
    {"IntegerEmptyExclusiveRangeIn30",
     R"({"type": "integer", "minimum": 1, "exclusiveMinimum": true, "maximum": 2,
         "exclusiveMaximum": true})",
     {},
     true,
     kVersion30},
    {"IntegerMinimumBeyondSixtyFourBits",
     R"({"type": "integer", "minimum": 1e20})",
     {"100000000000000000010"}},
    {"IntegerMaximumBeyondSixtyFourBits", R"({"type": "integer", "exclusiveMaximum": -1e30})", {}},
    {"IntegerMinimumBetweenTheTopLongs",
     R"({"type": "integer", "minimum": 9223372036854775807.5})",
     {"9223372036854775808"}},
    {"IntegerMinimumBeyondTheDoubles", R"({"type": "integer", "minimum": 1e400})", {"1e400"}},
    {"Int32BesideAMinimumBeyondItsRange",
     R"({"type": "number", "format": "int32", "minimum": 3e9})",
     {},
     true},
    {"Int64BesideAMinimumBeyondItsRange",
     R"({"type": "integer", "format": "int64", "minimum": 1e20})",
     {},
     true},
    // Fractional steps of integers.
    {"IntegerMultipleOfAHalf", R"({"type": "integer", "multipleOf": 0.5})", {"0", "10"}},
    {"IntegerMultipleOfTwoAndAHalf", R"({"type": "integer", "multipleOf": 2.5})", {"0", "5", "10"}},
    // Above 2^53, where a division in doubles finds every number a multiple of 1.5: the integer
    // multiples of 1.5 are those of 3.
    {"IntegerMultipleOfOneAndAHalfAbove2To53",
     R"({"type": "integer", "minimum": 1e17, "multipleOf": 1.5})",
     {"100000000000000002", "100000000000000005", "100000000000000008"}},
    {"IntegerMultipleOfOneAndAHalfInAWideRangeAbove2To53",
     R"({"type": "integer", "minimum": 1e17, "maximum": 2e17, "multipleOf": 1.5})",
     {}},
    {"Int64MultipleOfOneAndAHalfUpToTheLongs",
     R"({"type": "integer", "format": "int64", "exclusiveMinimum": 1e-400,
         "maximum": 18446744073709551616, "multipleOf": 1.5})",
     {}},
    {"IntegerMultipleOfOneAndAHalfMissingAbove2To53",
     R"({"type": "integer", "minimum": 1e17, "maximum": 100000000000000001, "multipleOf": 1.5})",
     {},
     true},
    {"IntegerMultipleOfSevenTenthsAbove2To53",
     R"({"type": "integer", "minimum": 1e17, "multipleOf": 0.7})",
     {"100000000000000002", "100000000000000009"}},
    {"Int32MultipleOfOneAndAHalfAtTheTopOfItsRange",
     R"({"type": "integer", "format": "int32", "minimum": 2147483600, "multipleOf": 1.5})",
     {"2147483601", "2147483610"}},
    // The double 4.611686018427388e18 holds 2^62, which its text does not write.
    {"IntegerMultipleOfADoubleAbove2To53",
     R"({"type": "integer", "minimum": 1, "multipleOf": 4.611686018427388e18})",
     {"4611686018427388000"}},
    {"IntegerMultipleOfATenthWithoutAnInteger",
     R"({"type": "integer", "multipleOf": 0.1, "minimum": 0.3, "maximum": 0.3})",
     {},
     true},
    // The range drawn from, 1 to 11, holds no multiple of 15; the schema allows 15.
    {"IntegerMultipleBeyondTheRangeDrawnFrom",
     R"({"type": "integer", "multipleOf": 7.5, "minimum": 1})",
     {"15"}},
    // Steps beyond the longs and the doubles.
    {"NumberMultipleOfAHugeDouble", R"({"type": "number", "multipleOf": 1e300})", {"0"}},
    {"IntegerMultipleOfAHugeDouble", R"({"type": "integer", "multipleOf": 1e300})", {"0"}},
    {"NumberMultipleOfATinyDouble", R"({"type": "number", "multipleOf": 1e-300})", {}},
    {"NumberMultipleBeyondTheDoubles", R"({"type": "number", "multipleOf": 1e400})", {"0"}},
    {"IntegerMultipleBeyondTheDoubles", R"({"type": "integer", "multipleOf": 1e400})", {"0"}},
    {"NumberMultipleBelowTheDoubles", R"({"type": "number", "multipleOf": 1e-400})", {}},
    {"Int32BesideAHugeMultipleOf",
     R"({"type": "integer", "format": "int32", "multipleOf": 1e300})",
     {"0"}},
    {"Int64NumberBesideAHugeMultipleOf",
     R"({"type": "number", "format": "int64", "multipleOf": 1e300})",
     {"0"}},
    {"HugeMultipleFromItsMinimum",
     R"({"type": "integer", "multipleOf": 1e300, "minimum": 1e300})",
     {"1e+300"}},
    {"NoHugeMultipleInRange",
     R"({"type": "number", "multipleOf": 1e300, "minimum": 1, "maximum": 2})",
     {},
     true},
    {"MultipleOfSevenFromAHugeMinimum",
     R"({"type": "number", "multipleOf": 7, "minimum": 1e300})",
     {}},
    {"MultipleOfSevenFromAMinimumBeyondTheDoubles",
     R"({"type": "number", "multipleOf": 7, "minimum": 1e400})",
     {}},
    {"MultipleOfSevenFromAMaximumBeyondTheDoubles",
     R"({"type": "number", "multipleOf": 7, "maximum": -1e400})",
     {}},
    {"IntegerMultipleOfSevenBeyondSixtyFourBits",
     R"({"type": "integer", "multipleOf": 7, "minimum": 1e20})",
     {"100000000000000000005"}},
    {"NoMultipleInRange",
     R"({"type": "number", "multipleOf": 3, "minimum": 1, "maximum": 2})",
     {},
     true},
    // Steps whose multiples the doubles do not write: 1e17 is no multiple of 1.5, 1e300 no double.
    {"NumberMultipleOfOneAndAHalfAbove2To53",
     R"({"type": "number", "minimum": 1e17, "multipleOf": 1.5})",
     {"100000000000000002", "100000000000000005"}},
    {"NumberMultipleOfSevenTenthsAbove2To53",
     R"({"type": "number", "minimum": 1e17, "multipleOf": 0.7})",
     {}},
    {"HugeMultipleFromAMinimumNearTheLargestDouble",
     R"({"type": "number", "minimum": -1e308, "multipleOf": 1e300})",
     {}},
    {"IntegerHugeMultipleFromAMinimumNearTheLargestDouble",
     R"({"type": "integer", "minimum": -1e308, "multipleOf": 1e300})",
     {}},
    {"HugeMultipleFromAMinimumBeyondTheDoubles",
     R"({"type": "number", "minimum": 1e400, "multipleOf": 1e300})",
     {"1e400"}},
    {"MultipleOfATenthBeyondSixtyFourBits",
     R"({"type": "number", "minimum": 1e20, "multipleOf": 0.1})",
     {}},
    {"MultipleOfATenthBeyondTheDoubles",
     R"({"type": "number", "minimum": 1e400, "multipleOf": 0.1})",
     {"1e400"}},
    {"MultipleOfATenthBetweenTwoOfItsProducts",
     R"({"type": "number", "minimum": 0.6, "maximum": 0.7, "multipleOf": 0.1})",
     {"0.6", "0.7"}},
    {"NoMultipleOfATenthBetweenTwoOfThem",
     R"({"type": "number", "exclusiveMinimum": 0.6, "exclusiveMaximum": 0.7, "multipleOf": 0.1})",
     {},
     true},
    {"MultipleOfAHundredthThatDoublesDivideBadly",
     R"({"type": "number", "minimum": 19.97, "maximum": 19.97, "multipleOf": 0.01})",
     {"19.97"}},
    {"TinyMultipleInATinyRange",
     R"({"type": "number", "exclusiveMinimum": 0, "maximum": 1e-400, "multipleOf": 1e-401})",
     {"1e-401", "1e-400"}},
    {"TinyMultipleBetweenTinyBounds",
     R"({"type": "number", "minimum": 1e-350, "maximum": 2e-350, "multipleOf": 1e-400})",
     {}},
    {"NoTinyMultipleBetweenNeighbours",
     R"({"type": "number", "exclusiveMinimum": 1e-400, "exclusiveMaximum": 2e-400,
         "multipleOf": 1e-400})",
     {},
     true},
};

// Our validator for the schema as written, in the dialect of its document's version, but for
// "multipleOf", which divides in doubles there.
std::unique_ptr<jv::schema::JVSchema> validatorFor(NumericCase const& row) {
  auto const source = jv::readString(row.schema, FileFormat::JSON);
  source->root()->removeProperty("multipleOf");
  if (std::string_view(row.version) == kVersion30) {
    source->root()->setStringProperty("$schema",
                                      std::string("http://json-schema.org/draft-04/schema#"));
  }
  return test::formatAssertingValidator(source->root());
}

// The checks our validator does not make exactly: "multipleOf" by the decimals the texts write,
// "double" within the largest double.
void expectExactlyValid(openapi::Schema const* schema, jv::JV const* value) {
  number::Number const& number = value->numberValue();
  if (schema->multipleOf()) {
    EXPECT_TRUE(number::isExactMultiple(number, *schema->multipleOf())) << toJson(value);
  }
  if (schema->format() != nullptr && schema->format()->name() == "double") {
    double const largest = std::numeric_limits<double>::max();
    EXPECT_TRUE(number >= number::Number(-largest) && number <= number::Number(largest))
        << toJson(value);
  }
}

class NumericTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericTest, YieldsValidValuesOrIsRefusedAtTheSchema) {
  NumericCase const& row = GetParam();
  SchemaDocument const document(std::string(R"({"S": )") + row.schema + "}", row.version);
  auto const validator = validatorFor(row);
  std::set<std::string> seen;
  try {
    // Building the parts may refuse the schema, or drawing its value.
    Generator generator(document.schema());
    for (int i = 0; i < kSamples; ++i) {
      std::unique_ptr<jv::JV> const value = generator.generate();
      jv::schema::JVValidationResult result;
      ASSERT_TRUE(validator->validate(value.get(), result)) << toJson(value.get());
      expectExactlyValid(document.schema(), value.get());
      seen.insert(toJson(value.get()));
    }
  } catch (openapi::NodeError const& error) {
    ASSERT_TRUE(row.refused) << error.what();
    EXPECT_STREQ(error.what(), "No sample value satisfies the schema");
    EXPECT_EQ(error.node(), static_cast<openapi::Node const*>(document.schema()));
    return;
  }
  EXPECT_FALSE(row.refused) << "generated " << *seen.begin();
  for (std::string const& sample : row.reached) EXPECT_EQ(seen.count(sample), 1U) << sample;
}

INSTANTIATE_TEST_SUITE_P(Schemas, NumericTest, ::testing::ValuesIn(kNumericCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace corvane::jv_generator
