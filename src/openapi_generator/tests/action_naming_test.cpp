/*
 * Tests ActionNamer, which tries its configured sources in order and returns the first name any of
 * them yields, or nothing when none does. Tests also check fromJV, which appends sources read from
 * a configuration value and reports bad values as ConfigError at the offending node. A final test
 * checks that source names are parsed exactly as written.
 */
#include "corvane/openapi_generator/action_naming.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi_generator/config_error.h"

namespace corvane::openapi_generator {
namespace {

using Sources = std::vector<ActionNameSource>;
// Short names for the three sources, used in the case tables.
constexpr auto kId = ActionNameSource::Id;
constexpr auto kExtension = ActionNameSource::Extension;
constexpr auto kUrl = ActionNameSource::Url;

// The three operations on /pets differ in what can name them: GET has an id and an action-name
// extension, PUT has only an id, and POST has neither. Each case picks one of them by its method.
constexpr char const* kDocument = R"(openapi: 3.1.0
info: {title: Pets, version: "1"}
paths:
  /pets:
    get:
      operationId: listPets
      x-corvane: {codegen: {action-name: list}}
      responses: {"200": {description: ok}}
    put:
      operationId: replacePets
      responses: {"200": {description: ok}}
    post:
      responses: {"200": {description: ok}}
)";

// expected is nullopt when no listed source yields a name.
struct NamingCase {
  char const* name;
  Sources sources;
  HttpMethod method;
  std::optional<std::string> expected;
};

// The URL source joins the lowercase method and the path with "_", so POST /pets gives
// "post_/pets". Source order decides the result, as the GET rows show with the extension first and
// then the URL first.
NamingCase const kNamingCases[] = {
    {"ExtensionBeforeIdTakesTheActionName", {kExtension, kId}, HttpMethod::GET, "list"},
    {"ExtensionFallsBackToId", {kExtension, kId}, HttpMethod::PUT, "replacePets"},
    {"NeitherExtensionNorIdNamesNothing", {kExtension, kId}, HttpMethod::POST, std::nullopt},
    {"UrlNamesWhatHasNoId", {kId, kUrl}, HttpMethod::POST, "post_/pets"},
    {"UrlFirstWinsOverId", {kUrl, kId}, HttpMethod::GET, "get_/pets"},
    {"NoSourcesNameNothing", {}, HttpMethod::GET, std::nullopt},
};

class ActionNamerTest : public ::testing::TestWithParam<NamingCase> {};

TEST_P(ActionNamerTest, TakesTheFirstNameASourceYields) {
  auto const result = openapi::checkedReadFromString(kDocument, FileFormat::YAML);
  ActionNamer namer;
  for (ActionNameSource const source : GetParam().sources) namer.addSource(source);
  std::optional<openapi::OperationInfo> found;
  // Each method appears once on /pets, so at most one operation matches.
  for (auto const& info : openapi::OperationIterator(result->openapi.get())) {
    if (info.method == GetParam().method) found = info;
  }
  // ASSERT stops the test here, so *found below is never used when no operation matched.
  ASSERT_TRUE(found);
  EXPECT_EQ(namer(*found), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sources, ActionNamerTest, ::testing::ValuesIn(kNamingCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// before holds the sources added ahead of fromJV; after holds the sources the namer has once
// fromJV returns or throws.
struct FromJVCase {
  char const* name;
  Sources before;
  char const* json;
  Sources after;
  // Empty when the value is accepted.
  std::string error;
  // Where the error points, as a JSON Pointer into the value.
  char const* errorAt;
};

// A rejected array keeps what it appended before the bad element: ["id", 3] leaves {kId} and
// blames "/1". A duplicate is refused whether it repeats within the array or a source held from
// before.
FromJVCase const kFromJVCases[] = {
    {"OneText", {}, R"("url")", {kUrl}, "", ""},
    {"ArrayInOrder", {}, R"(["id", "extension"])", {kId, kExtension}, "", ""},
    {"RepeatedElement", {}, R"(["id", "id"])", {kId}, "Element already exists", "/1"},
    {"SourceAlreadyHeld", {kId}, R"("id")", {kId}, "Element already exists", ""},
    {"Number", {}, "42", {}, "Name sources must be a string or an array thereof", ""},
    {"Object", {}, R"({"id": true})", {}, "Name sources must be a string or an array thereof", ""},
    {"ElementNotAText",
     {},
     R"(["id", 3])",
     {kId},
     "Name sources must be a string or an array thereof",
     "/1"},
    {"UnknownSource", {}, R"("name")", {}, "Invalid name source: 'name'", ""},
};

class ActionNamerFromJVTest : public ::testing::TestWithParam<FromJVCase> {};

TEST_P(ActionNamerFromJVTest, AppendsSourcesOrBlamesTheValue) {
  FromJVCase const& row = GetParam();
  auto const document = jv::readString(row.json, FileFormat::JSON);
  ActionNamer namer;
  for (ActionNameSource const source : row.before) namer.addSource(source);
  if (row.error.empty()) {
    namer.fromJV(document->root());
  } else {
    // try and catch instead of EXPECT_THROW, so both the message and the blamed node can be
    // compared.
    try {
      namer.fromJV(document->root());
      ADD_FAILURE() << "no ConfigError";
    } catch (ConfigError const& error) {
      EXPECT_EQ(error.what(), row.error);
      // An empty errorAt is the JSON Pointer of the whole value, so the root itself is blamed.
      EXPECT_EQ(error.node, document->findNode(row.errorAt));
    }
  }
  // Checked on both paths, so a failing value is also shown to leave the appended sources in
  // place.
  EXPECT_EQ(namer.sources(), row.after);
}

INSTANTIATE_TEST_SUITE_P(Values, ActionNamerFromJVTest, ::testing::ValuesIn(kFromJVCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Matching is case-sensitive: "id" is a source, while "ID" is rejected with the text quoted as
// given.
TEST(ActionNameSource, UnknownTextIsNamedInTheError) {
  EXPECT_THAT(
      [] { actionNameSourceFromString("ID"); },
      ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq("Invalid name source: 'ID'")));
}

}  // namespace
}  // namespace corvane::openapi_generator
