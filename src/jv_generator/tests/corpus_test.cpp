// Samples of the component schemas of the real-world documents, at full size and sized for a
// reader, checked with our own JSON Schema validator, formats asserted: each value must be valid
// for its schema, unless the generator refuses the schema with a NodeError, and at most 5 % of a
// document's schemas may be refused. Refusals and invalid samples are printed with their reasons.
// A document with many schemas is checked on a fixed sample of them that still uses every keyword,
// type and format the document's schemas use (see schema_sample.h): some generate values of tens
// of megabytes, and all of them took minutes.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/fake_data/fake_data.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/pointer.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/jv_schema/context.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/validation_result.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/test_support/test_support.h"
#include "schema_document.h"
#include "schema_sample.h"

namespace corvane::jv_generator {
namespace {

constexpr int kValuesPerSchema = 3;
// More component schemas than this, and a document is checked on a sample of them.
constexpr std::size_t kSampleSize = 300;
constexpr std::uint64_t kSampleSeed = 2024;

constexpr char const* kComponentsPrefix = "#/components/schemas/";

std::filesystem::path corpusDir() { return test_support::testDataDir() / "openapi" / "real-world"; }

std::vector<std::string> corpusDocuments() {
  std::vector<std::string> documents = test_support::documentsBelow(corpusDir());
  // One empty entry lets the test say why it skips.
  if (documents.empty()) documents.emplace_back();
  return documents;
}

// Every "format" text the built-in registry does not know.
void collectUnknownFormats(jv::JV const* value, openapi::SchemaFormatRegistry const& builtins,
                           std::set<std::string>& names) {
  if (value->isArray()) {
    for (jv::JV const* item : value->arrayValue()) collectUnknownFormats(item, builtins, names);
    return;
  }
  if (!value->isObject()) return;
  jv::JV const* const format = value->property("format");
  if (format != nullptr && format->isString()) {
    std::string name(format->stringValue());
    if (builtins.get(name) == nullptr) names.insert(std::move(name));
  }
  for (auto const& [key, member] : value->objectValue()) {
    collectUnknownFormats(member, builtins, names);
  }
}

// Turns an OpenAPI schema value into plain JSON Schema in place: references to components point
// into the definitions of the validation schema, and "nullable": true (which the model reads as
// the type null besides the others) becomes a choice between null and the rest. Later documents
// that still write the bool "exclusiveMinimum"/"exclusiveMaximum" mean the bound itself,
// exclusive, as the reader takes them.
void adaptBooleanExclusiveBound(jv::JV* value, char const* exclusiveKey, char const* boundKey) {
  jv::JV const* const exclusive = value->property(exclusiveKey);
  if (exclusive == nullptr || !exclusive->isBoolean()) return;
  jv::JV const* const bound = value->property(boundKey);
  if (exclusive->booleanValue() && bound != nullptr && bound->isNumber()) {
    value->setNumberProperty(exclusiveKey, bound->numberValue());
    value->removeProperty(boundKey);
  } else {
    value->removeProperty(exclusiveKey);
  }
}

void adaptSchemaValue(jv::JV* value, std::string const& definitionsPrefix, bool is30) {
  if (value->isArray()) {
    for (jv::JV* item : value->arrayValue()) adaptSchemaValue(item, definitionsPrefix, is30);
    return;
  }
  if (!value->isObject()) return;
  for (auto& [key, member] : value->objectValue()) {
    adaptSchemaValue(member, definitionsPrefix, is30);
  }
  if (!is30) {
    adaptBooleanExclusiveBound(value, "exclusiveMinimum", "minimum");
    adaptBooleanExclusiveBound(value, "exclusiveMaximum", "maximum");
  }
  jv::JV* const ref = value->property("$ref");
  if (ref != nullptr && ref->isString() && startsWith(ref->stringValue(), kComponentsPrefix)) {
    std::string_view const target = ref->stringValue();
    ref->setString(definitionsPrefix + std::string(target.substr(std::strlen(kComponentsPrefix))));
  }
  jv::JV const* const nullable = value->property("nullable");
  if (nullable == nullptr || !nullable->isBoolean() || !nullable->booleanValue()) return;
  value->removeProperty("nullable");
  jv::JV* const rest = value->clone();
  value->clear();
  value->setObject();
  jv::JV* const anyOf = value->setArrayProperty("anyOf");
  anyOf->addObject()->setStringProperty("type", std::string("null"));
  anyOf->add(rest);
}

struct DocumentRun {
  std::size_t schemas = 0;  // those sampled and found
  std::size_t components = 0;
  std::size_t refused = 0;
  std::size_t values = 0;
  std::map<std::string, std::size_t> reasons;
  std::map<std::string, std::string> examples;  // a schema refused for each reason
  std::vector<std::string> invalid;
};

class GeneratorCorpusTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam().empty()) {
      GTEST_SKIP() << "test data not found: " << corpusDir() << " (set CORVANE_TESTDATA)";
    }
  }
};

TEST_P(GeneratorCorpusTest, SamplesAreValidForTheirSchemas) {
  std::filesystem::path const path = corpusDir() / GetParam();
  std::unique_ptr<jv::JVDoc> const source = jv::readFile(path);
  openapi::SchemaFormatRegistry const builtins;
  std::set<std::string> unknown;
  collectUnknownFormats(source->root(), builtins, unknown);
  openapi::SchemaFormatRegistry formats;
  for (std::string const& name : unknown) formats.add(name, openapi::SchemaType::String);
  std::unique_ptr<openapi::OpenAPIReadResult> const read =
      openapi::checkedReadFromFile(path, &formats);

  // One validation schema holds every component schema among its definitions.
  bool const is30 = startsWith(source->root()->stringPropertyValue("openapi"), "3.0");
  std::string const definitionsKey = is30 ? "definitions" : "$defs";
  jv::JV validation(jv::JV::Object);
  validation.setStringProperty("$schema",
                               std::string(is30 ? "http://json-schema.org/draft-04/schema#"
                                                : "https://json-schema.org/draft/2020-12/schema"));
  jv::JV* const definitions = validation.setObjectProperty(definitionsKey);
  jv::JV const* const components =
      source->root()->find(jv::JVPointer(std::string("/components/schemas")));
  ASSERT_NE(components, nullptr);
  for (auto const& [name, value] : components->objectValue()) {
    jv::JV* const copy = value->clone();
    adaptSchemaValue(copy, "#/" + definitionsKey + "/", is30);
    definitions->setProperty(name, copy);
  }
  auto const validator = test::formatAssertingValidator(&validation);

  std::set<std::string> const sample = test::sampleSchemas(components, kSampleSize, kSampleSeed);
  fake_data::sharedFakeData().seed(2024);
  DocumentRun run;
  for (auto const& [name, place] : read->openapi->components()->schemas()) {
    ++run.components;
    if (sample.count(name) == 0) continue;
    auto const* const schema = place->resolveNodeAs<openapi::Schema>();
    if (schema == nullptr) continue;
    ++run.schemas;
    jv::schema::JVSchema const* const compiled = validator->context()->findSchema(
        jv::JVPointer(std::vector<std::string>{definitionsKey, name}));
    ASSERT_NE(compiled, nullptr) << name;
    // Values of the full sizes, and values sized for a reader, which stop adding optional
    // content at the budget.
    auto const checkValues = [&](Generator& generator, char const* sizes) {
      for (int i = 0; i < kValuesPerSchema; ++i) {
        std::unique_ptr<jv::JV> const value = generator.generate();
        ++run.values;
        jv::schema::JVValidationResult result;
        if (compiled->validate(value.get(), result)) continue;
        std::set<std::string> issues;
        for (auto const& issue : result.issues) issues.insert(issue.message);
        std::string text;
        for (std::string const& issue : issues) text += issue + "; ";
        run.invalid.push_back(name + sizes + ": " + text + "in " + test::toJson(value.get()));
        return;
      }
    };
    try {
      Generator generator(schema);
      checkValues(generator, "");
      Generator readable;
      readable.setSizeLimits(kReaderSizeLimits);
      readable.setSchema(schema);
      checkValues(readable, " (sized for a reader)");
    } catch (openapi::NodeError const& error) {
      ++run.refused;
      ++run.reasons[error.what()];
      if (run.examples.count(error.what()) == 0) run.examples[error.what()] = name;
    }
  }

  std::cout << GetParam() << ": " << run.schemas << " of " << run.components << " schemas, "
            << run.values << " values, " << run.refused << " refused, " << run.invalid.size()
            << " with an invalid value\n";
  for (auto const& [reason, count] : run.reasons) {
    std::cout << "  refused " << count << "x (" << run.examples[reason]
              << " and others): " << reason << '\n';
  }
  for (std::string const& invalid : run.invalid) {
    std::cout << "  invalid sample of " << invalid.substr(0, 300) << '\n';
  }
  EXPECT_TRUE(run.invalid.empty()) << run.invalid.size() << " schemas with an invalid sample";
  EXPECT_LE(run.refused * 20, run.schemas) << "more than 5 % of the schemas refused";
}

INSTANTIATE_TEST_SUITE_P(RealWorld, GeneratorCorpusTest, ::testing::ValuesIn(corpusDocuments()),
                         [](auto const& paramInfo) {
                           return paramInfo.param.empty()
                                      ? std::string("absent")
                                      : test_support::testNameOf(paramInfo.param);
                         });

}  // namespace
}  // namespace corvane::jv_generator
