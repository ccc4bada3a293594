// The sample of component schemas the corpus test takes: fixed by its seed, and keeping every
// feature of the document even where that means more schemas than asked for.

#include "schema_sample.h"

#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/file_format.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::jv_generator::test {
namespace {

using ::testing::Contains;
using ::testing::SizeIs;

// Ten plain strings and one schema for each rarer feature: a format, a bound beyond 64 bits, a
// float, a false flag and a keyword only found deep in a property.
constexpr char const* kSchemas = R"({
  "s0": {"type": "string"}, "s1": {"type": "string"}, "s2": {"type": "string"},
  "s3": {"type": "string"}, "s4": {"type": "string"}, "s5": {"type": "string"},
  "s6": {"type": "string"}, "s7": {"type": "string"}, "s8": {"type": "string"},
  "s9": {"type": "string"},
  "Dated": {"type": "string", "format": "date"},
  "Huge": {"type": "integer", "minimum": -9223372036854776000},
  "Float": {"type": "integer", "maximum": 2.5},
  "Closed": {"type": "string", "additionalProperties": false},
  "Deep": {"type": "string", "properties": {"a": {"type": "string", "pattern": "^a$"}}}
})";

constexpr char const* kRareSchemas[] = {"Dated", "Huge", "Float", "Closed", "Deep"};

TEST(SchemaSample, KeepsEveryFeatureAndFillsUpInAFixedOrder) {
  auto const document = jv::readString(kSchemas, FileFormat::JSON);
  std::set<std::string> const sample = sampleSchemas(document->root(), 8, 7);
  EXPECT_THAT(sample, SizeIs(8));
  for (char const* rare : kRareSchemas) EXPECT_THAT(sample, Contains(rare));
  EXPECT_EQ(sampleSchemas(document->root(), 8, 7), sample);
  EXPECT_NE(sampleSchemas(document->root(), 8, 8), sample);
}

TEST(SchemaSample, TakesMoreThanAskedForToKeepEveryFeature) {
  auto const document = jv::readString(kSchemas, FileFormat::JSON);
  std::set<std::string> const sample = sampleSchemas(document->root(), 2, 7);
  for (char const* rare : kRareSchemas) EXPECT_THAT(sample, Contains(rare));
  EXPECT_LE(sample.size(), 6U);
}

TEST(SchemaSample, TakesAllSchemasOfASmallDocument) {
  auto const document = jv::readString(kSchemas, FileFormat::JSON);
  EXPECT_THAT(sampleSchemas(document->root(), 15, 7), SizeIs(15));
}

}  // namespace
}  // namespace corvane::jv_generator::test
