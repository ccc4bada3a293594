// The chores every target shares when it reads its section: where the section is, how a value of
// the wrong kind is located, and the rule for the copy of the document.

#include <optional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/code_morph_base/project.h"
#include "corvane/foundation/filesystem.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi_generator/config_error.h"
#include "corvane/openapi_generator/config_section.h"
#include "corvane/openapi_generator/config_values.h"
#include "corvane/openapi_generator/schema_copy.h"

namespace corvane::openapi_generator {
namespace {

using ::testing::ThrowsMessage;

// Parses text as JSON; the caller owns the returned document.
std::unique_ptr<jv::JVDoc> json(std::string const& text) {
  return jv::readString(text, FileFormat::JSON);
}

// found tells whether the "data" section is expected to be found.
struct SectionCase {
  char const* name;
  char const* config;
  bool found;
};

// The section is found only when every step, from root to commands to generate to data, is an
// object. An empty object still counts, while a list or text at any step means no section.
SectionCase const kSectionCases[] = {
    {"Present", R"({"commands": {"generate": {"data": {"minimum": 1}}}})", true},
    {"EmptyObject", R"({"commands": {"generate": {"data": {}}}})", true},
    {"Missing", R"({"commands": {"generate": {"doc_html": {}}}})", false},
    {"SectionIsAList", R"({"commands": {"generate": {"data": [1]}}})", false},
    {"SectionIsText", R"({"commands": {"generate": {"data": "all"}}})", false},
    {"GenerateIsAList", R"({"commands": {"generate": ["data"]}})", false},
    {"CommandsIsAList", R"({"commands": [1, 2]})", false},
    {"RootIsAList", R"([{"commands": {}}])", false},
    {"RootIsNull", "null", false},
};

class TargetSectionTest : public ::testing::TestWithParam<SectionCase> {};

TEST_P(TargetSectionTest, IsFoundOnlyThroughObjects) {
  auto const document = json(GetParam().config);
  // Only whether a section comes back is compared, not its contents.
  EXPECT_EQ(findTargetSection(document->root(), "data") != nullptr, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Configurations, TargetSectionTest, ::testing::ValuesIn(kSectionCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ConfigValues, WrongKindIsLocatedAtTheValueAndWordedByTheValueLayer) {
  auto const document = json("{\n\"flag\": true,\n\"text\": 1,\n\"list\": {}\n}");
  jv::JV const* const object = document->root();
  // A property that is missing gives nullopt rather than an error.
  EXPECT_EQ(optionalBoolean(object, "flag"), true);
  EXPECT_EQ(optionalBoolean(object, "absent"), std::nullopt);
  try {
    optionalString(object, "text");
    ADD_FAILURE() << "no error";
  } catch (ConfigError const& error) {
    EXPECT_STREQ(error.what(), "A string value is expected for 'text'.");
    EXPECT_EQ(error.node->pos().line, 3);
  }
  try {
    optionalArray(object, "list");
    ADD_FAILURE() << "no error";
  } catch (ConfigError const& error) {
    EXPECT_STREQ(error.what(), "An array value is expected for 'list'.");
    EXPECT_EQ(error.node->pos().line, 4);
  }
  try {
    requiredString(object, "name");
    ADD_FAILURE() << "no error";
  } catch (ConfigError const& error) {
    EXPECT_STREQ(error.what(), "Required property 'name' is missing.");
    // With no value to point at, a missing required property blames the object that should hold
    // it.
    EXPECT_EQ(error.node, object);
  }
}

// path is nullopt for no copy; error is nullptr when the value is accepted.
struct CopyCase {
  char const* name;
  char const* value;                // the JSON value of "openapi_schema"
  std::optional<std::string> path;  // where the copy goes for the input specs/pets.yaml
  char const* error;                // or the refusal
};

// true takes only the input's file name, so specs/pets.yaml gives pets.yaml. Strings are
// normalised, but any ".." is refused even when it stays inside, as are absolute, empty, folder
// and "." paths. Kinds other than boolean or string are refused as well.
CopyCase const kCopyCases[] = {
    {"False", "false", std::nullopt, nullptr},
    {"TrueTakesTheInputName", "true", "pets.yaml", nullptr},
    {"RelativePath", R"("docs/api.json")", "docs/api.json", nullptr},
    {"DotStepsAreNormalised", R"("./docs/./api.yaml")", "docs/api.yaml", nullptr},
    {"DoubledSlashesAreNormalised", R"("docs//api.yaml")", "docs/api.yaml", nullptr},
    {"ParentStep", R"("../api.yaml")", std::nullopt,
     "openapi_schema must be a relative path inside the output folder"},
    {"ParentStepThatStaysInside", R"("docs/../api.yaml")", std::nullopt,
     "openapi_schema must be a relative path inside the output folder"},
    {"Absolute", R"("/tmp/api.yaml")", std::nullopt,
     "openapi_schema must be a relative path inside the output folder"},
    {"Empty", R"("")", std::nullopt,
     "openapi_schema must be a relative path inside the output folder"},
    {"Folder", R"("docs/")", std::nullopt,
     "openapi_schema must be a relative path inside the output folder"},
    {"Dot", R"(".")", std::nullopt,
     "openapi_schema must be a relative path inside the output folder"},
    {"Number", "1", std::nullopt, "openapi_schema must be a boolean or a string"},
    {"Null", "null", std::nullopt, "openapi_schema must be a boolean or a string"},
};

class SchemaCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(SchemaCopyTest, FollowsOneRule) {
  // The case value is spliced in as the only member, {"openapi_schema": value}.
  auto const document = json(std::string("{\"openapi_schema\": ") + GetParam().value + "}");
  if (GetParam().error != nullptr) {
    EXPECT_THAT([&] { readSchemaCopy(document->root()); },
                ThrowsMessage<ConfigError>(GetParam().error));
    return;
  }
  auto const copy = readSchemaCopy(document->root());
  // Even false yields a value; only the path lookup then gives nullopt. A missing key, by
  // contrast, yields no value at all.
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(schemaCopyPath(*copy, "specs/pets.yaml"), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Values, SchemaCopyTest, ::testing::ValuesIn(kCopyCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST(SchemaCopy, AbsentKeyGivesNothing) {
  EXPECT_EQ(readSchemaCopy(json("{}")->root()), std::nullopt);
}

// The project plans out/package.json and out/src/app.ts. The copy clashes when it is a planned
// file, a folder holding one, or a path below a planned file. Names are compared without regard to
// case, and the message gives the copy's full out/ path and the file it meets.
TEST(SchemaCopy, ClashesWithAPlannedFileOrFolderAreRefused) {
  MemoryFileSystem fs;
  code_morph::base::Project project(&fs);
  project.setPath("out");
  project.addSourceFile("package.json");
  project.addSourceFile("src/app.ts");
  for (auto const& [copy, clash] :
       {std::pair<char const*, char const*>{"package.json", "out/package.json"},
        {"src", "out/src/app.ts"},
        {"package.json/api.yaml", "out/package.json"},
        {"Package.JSON", "out/package.json"},
        {"SRC/App.ts", "out/src/app.ts"}}) {
    SCOPED_TRACE(copy);
    EXPECT_THAT([&] { checkSchemaCopyClash(project, copy); },
                ThrowsMessage<std::runtime_error>(std::string("The schema copy out/") + copy +
                                                  " clashes with the generated file " + clash));
  }
  // A new file, a sibling inside an existing folder, and a name that only starts like a planned
  // file are all accepted.
  EXPECT_NO_THROW(checkSchemaCopyClash(project, "api.yaml"));
  EXPECT_NO_THROW(checkSchemaCopyClash(project, "src/api.yaml"));
  EXPECT_NO_THROW(checkSchemaCopyClash(project, "package.json.bak"));
}

}  // namespace
}  // namespace corvane::openapi_generator
