/*
 * Tests the readers of the "x-corvane" codegen extension on operations and schemas. Each reader
 * either returns a value or throws ExtensionError; outcomeOf folds both into one variant, so a
 * single table row can state the expected value or the expected message. The action-name and
 * disabled readers are run against an operation whose path item carries its own conflicting
 * extension. The schema name reader is checked separately.
 */
#include "corvane/openapi_generator/extensions.h"

#include <optional>
#include <string>
#include <variant>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/extensions.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator {
namespace {

using openapi::extensions::ExtensionError;

// What a reader gives: a value, or the text of the ExtensionError it throws.
template <typename T>
using Outcome = std::variant<T, std::string>;

// Only ExtensionError is turned into text; any other exception still leaves the test.
template <typename T, typename Reader>
Outcome<T> outcomeOf(Reader const& reader) {
  try {
    return reader();
  } catch (ExtensionError const& error) {
    return std::string(error.what());
  }
}

struct ReaderCase {
  char const* name;
  // The operation's "x-corvane" member, or empty for none.
  char const* extension;
  Outcome<std::optional<std::string>> actionName;
  Outcome<bool> disabled;
};

std::string const kNotAnObject = "Extension root is not an object";

// A root that is not an object fails both readers. A missing or scalar codegen gives the defaults,
// and disabled: false reads the same as absent. Wrong kinds are blamed by their pointer inside the
// extension.
ReaderCase const kReaderCases[] = {
    {"NoExtension", "", std::nullopt, false},
    {"RootNotAnObject", "x-corvane: text", kNotAnObject, kNotAnObject},
    {"NoCodegen", "x-corvane: {other: 1}", std::nullopt, false},
    {"CodegenScalar", "x-corvane: {codegen: 1}", std::nullopt, false},
    {"BothKeysSet", "x-corvane: {codegen: {action-name: list, disabled: true}}",
     std::optional<std::string>("list"), true},
    {"DisabledFalseIsAsAbsent", "x-corvane: {codegen: {disabled: false}}", std::nullopt, false},
    {"WrongKinds", "x-corvane: {codegen: {action-name: 3, disabled: 'yes'}}",
     std::string("Extension '/codegen/action-name' does not represent a string"),
     std::string("Extension '/codegen/disabled' does not represent a boolean")},
};

class ExtensionReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ExtensionReaderTest, ReadsTheOperationsOwnCodegenKeys) {
  // fmt's doubled braces are literal YAML braces, and {} takes the case's extension line. The path
  // item's own x-corvane sets different values, so a reader that took them from there would fail
  // the NoExtension row.
  std::string const document = fmt::format(R"(openapi: 3.1.0
info: {{title: Pets, version: "1"}}
paths:
  /pets:
    x-corvane: {{codegen: {{action-name: fromPath, disabled: true}}}}
    get:
      {}
      responses: {{"200": {{description: ok}}}}
)",
                                           GetParam().extension);
  auto const result = openapi::checkedReadFromString(document, FileFormat::YAML);
  // "~1" is the JSON Pointer escape of "/", so this addresses the get operation of /pets.
  auto const* operation =
      dynamic_cast<openapi::Operation const*>(result->findNode("/paths/~1pets/get"));
  ASSERT_NE(operation, nullptr);
  EXPECT_EQ(
      outcomeOf<std::optional<std::string>>([&] { return extensions::actionName(operation); }),
      GetParam().actionName);
  EXPECT_EQ(outcomeOf<bool>([&] { return extensions::disabled(operation); }), GetParam().disabled);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExtensionReaderTest, ::testing::ValuesIn(kReaderCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(GeneratedName, ReadsTheSchemasNameAndRejectsOtherKinds) {
  auto const result = openapi::checkedReadFromString(R"(openapi: 3.1.0
info: {title: Pets, version: "1"}
paths: {}
components:
  schemas:
    Pet: {type: object, x-corvane: {codegen: {name: Animal}}}
    Bad: {type: object, x-corvane: {codegen: {name: [Animal]}}}
    Plain: {type: object}
)",
                                                     FileFormat::YAML);
  // Looks a schema up by name under /components/schemas; a wrong name gives a null pointer.
  auto const schema = [&](char const* name) {
    return dynamic_cast<openapi::Schema const*>(
        result->findNode(fmt::format("/components/schemas/{}", name)));
  };
  EXPECT_EQ(extensions::generatedName(schema("Pet")), "Animal");
  // A schema with no extension has no generated name, and that is not an error.
  EXPECT_EQ(extensions::generatedName(schema("Plain")), std::nullopt);
  EXPECT_THAT([&] { extensions::generatedName(schema("Bad")); },
              ::testing::ThrowsMessage<ExtensionError>(
                  ::testing::StrEq("Extension '/codegen/name' does not represent a string")));
}

}  // namespace
}  // namespace corvane::openapi_generator
