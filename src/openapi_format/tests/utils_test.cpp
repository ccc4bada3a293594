/*
 * Tests the classification of OpenAPI JSON Pointers into configuration kinds with
 * jpointerToConfigKey, and the rsplit and rsplit2 pointer-splitting helpers. A parameterised table
 * fixes the expected kind for each location, and an empty kind means no kind. A final test walks
 * every object in the shared example and real-world documents. On each one it checks that the
 * classifier's result matches asking the ordered predicate list in everyRow one row at a time.
 */
#include "utils.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/pointer.h"
#include "corvane/test_support/test_support.h"

namespace corvane::openapi_format {
namespace {

// One table row: a test-name suffix, a JSON Pointer (with "~1" standing for an escaped "/") and
// the kind expected for it.
struct KindCase {
  char const* name;
  char const* pointer;
  char const* kind;  // empty: unclassified
};

// Rows in pairs show where a kind stops: the container maps ("/paths", "/components/schemas") get
// no kind, only their entries do, and a kind depends on the exact place ("externalDocs" under a
// schema gets none).
constexpr KindCase kKindCases[] = {
    {"RootIsTheDocument", "", "openapi"},
    {"Info", "/info", "info"},
    {"Contact", "/info/contact", "contact"},
    {"License", "/info/license", "license"},
    {"Components", "/components", "components"},
    {"PathsMapIsUnclassified", "/paths", ""},
    {"WebhooksMapIsUnclassified", "/webhooks", ""},
    {"PathItem", "/paths/~1pets", "pathItem"},
    {"Operation", "/paths/~1pets/get", "operation"},
    {"ExtensionUnderPathItemIsNoOperation", "/paths/~1pets/x-info", ""},
    {"OperationKeysAreCaseSensitive", "/paths/~1pets/GET", ""},
    {"WebhookOperation", "/webhooks/newPet/post", "operation"},
    {"ComponentPathItem", "/components/pathItems/shared", "pathItem"},
    {"ComponentCallbackPathItem", "/components/callbacks/onEvent/~1hook", "pathItem"},
    {"ComponentCallbackRequestBody", "/components/callbacks/onEvent/~1hook/post/requestBody",
     "requestBody"},
    {"OperationCallbackPathItemIsUnclassified", "/paths/~1pets/get/callbacks/onEvent/~1hook", ""},
    {"Server", "/servers/0", "server"},
    {"ServerVariable", "/servers/0/variables/port", "serverVariable"},
    {"PathItemServer", "/paths/~1pets/servers/0", "server"},
    {"OperationServer", "/paths/~1pets/get/servers/0", "server"},
    {"ServerVariablesMapIsUnclassified", "/servers/0/variables", ""},
    {"RootExternalDocs", "/externalDocs", "externalDocumentation"},
    {"TagExternalDocs", "/tags/0/externalDocs", "externalDocumentation"},
    {"OperationExternalDocs", "/paths/~1pets/get/externalDocs", "externalDocumentation"},
    {"SchemaExternalDocsIsUnclassified", "/components/schemas/Pet/externalDocs", ""},
    {"OperationResponses", "/paths/~1pets/get/responses", "responses"},
    {"ComponentResponses", "/components/responses", "responses"},
    {"OperationResponse", "/paths/~1pets/get/responses/200", "response"},
    {"ComponentResponse", "/components/responses/NotFound", "response"},
    {"ResponseMediaType", "/paths/~1pets/get/responses/200/content/application~1json", "mediaType"},
    {"MediaTypeSchema", "/paths/~1pets/get/responses/200/content/application~1json/schema",
     "schema"},
    {"MediaTypeExample", "/paths/~1pets/get/responses/200/content/application~1json/examples/one",
     "example"},
    {"MediaTypeEncoding",
     "/paths/~1pets/post/requestBody/content/multipart~1form-data/encoding/file", "encoding"},
    {"EncodingHeader",
     "/paths/~1pets/post/requestBody/content/multipart~1form-data/encoding/file/headers/X-Id",
     "header"},
    {"ResponseHeader", "/paths/~1pets/get/responses/200/headers/X-Rate", "header"},
    {"ResponseLink", "/paths/~1pets/get/responses/200/links/next", "link"},
    {"ResponseContentMapIsUnclassified", "/paths/~1pets/get/responses/200/content", ""},
    {"OperationParameter", "/paths/~1pets/get/parameters/0", "parameter"},
    {"PathItemParameter", "/paths/~1pets/parameters/1", "parameter"},
    {"ComponentParameter", "/components/parameters/limit", "parameter"},
    {"ParameterSchema", "/paths/~1pets/get/parameters/0/schema", "schema"},
    {"ParameterExample", "/paths/~1pets/get/parameters/0/examples/one", "example"},
    {"ParameterMediaType", "/components/parameters/filter/content/application~1json", "mediaType"},
    {"ComponentHeaderSchemaIsUnclassified", "/components/headers/X-Rate/schema", ""},
    {"ComponentRequestBody", "/components/requestBodies/Pet", "requestBody"},
    {"ComponentExample", "/components/examples/cat", "example"},
    {"ComponentLink", "/components/links/next", "link"},
    {"ComponentHeader", "/components/headers/X-Rate", "header"},
    {"ComponentSchema", "/components/schemas/Pet", "schema"},
    {"SchemasMapIsUnclassified", "/components/schemas", ""},
    {"Discriminator", "/components/schemas/Pet/discriminator", "discriminator"},
    {"Xml", "/components/schemas/Pet/xml", "xml"},
    {"NestedSchemaIsUnclassified", "/components/schemas/Pet/properties/name", ""},
    {"PropertyNamedSchemaIsUnclassified", "/components/schemas/Pet/properties/schema", ""},
    {"Tag", "/tags/0", "tag"},
    {"SecurityScheme", "/components/securitySchemes/oauth", "securityScheme"},
    {"OAuthFlows", "/components/securitySchemes/oauth/flows", "oauthFlows"},
    {"SingleFlowIsUnclassified", "/components/securitySchemes/oauth/flows/implicit", ""},
    {"SecurityRequirementIsUnclassified", "/security/0", ""},
    {"ServersOutsideKnownPlacesAreUnclassified", "/components/servers/0", ""},
    {"EmptyComponentNameStillCounts", "/components/parameters/", "parameter"},
};

class ConfigKeyTest : public ::testing::TestWithParam<KindCase> {};

// Each row runs as its own test, so a failure names the row rather than an index.
TEST_P(ConfigKeyTest, ClassifiesByPlace) {
  EXPECT_EQ(jpointerToConfigKey(GetParam().pointer), GetParam().kind);
}

// The fourth argument builds each instance's name from the row's name field, so every name in
// kKindCases must be unique and a valid test identifier.
INSTANTIATE_TEST_SUITE_P(Pointers, ConfigKeyTest, ::testing::ValuesIn(kKindCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// A reference object is not found by its location, so isReferencePtr rejects both an ordinary
// component location and the root.
TEST(ConfigKey, ReferenceObjectsAreClassifiedByTheirPlace) {
  EXPECT_FALSE(isReferencePtr("/components/schemas/Pet"));
  EXPECT_FALSE(isReferencePtr(""));
}

// Expected results of rsplit (last token split off) and rsplit2 (last two tokens split off) for
// one pointer.
struct SplitCase {
  char const* pointer;
  std::pair<std::string, std::string> last;
  std::pair<std::string, std::string> lastTwo;
};

TEST(Split, SeparatesTheLastOneOrTwoTokens) {
  // Trace of "/info": rsplit cuts at the only slash, leaving "/" as the prefix and "info" as the
  // tail. rsplit2 finds no second slash, so it returns an empty prefix and the whole input. Text
  // without any slash, and the empty string, yield an empty prefix.
  SplitCase const cases[] = {
      {"/paths/~1pets/get", {"/paths/~1pets", "get"}, {"/paths", "~1pets/get"}},
      {"/info", {"/", "info"}, {"", "/info"}},
      {"/components/schemas/Pet", {"/components/schemas", "Pet"}, {"/components", "schemas/Pet"}},
      {"/servers/0", {"/servers", "0"}, {"/", "servers/0"}},
      {"/", {"", "/"}, {"", "/"}},
      {"abc", {"", "abc"}, {"", "abc"}},
      {"/a", {"/", "a"}, {"", "/a"}},
      {"a/b", {"a", "b"}, {"", "a/b"}},
      {"", {"", ""}, {"", ""}},
  };
  // SCOPED_TRACE tags each failure with the pointer of its row, because one test checks all rows.
  for (auto const& row : cases) {
    SCOPED_TRACE(row.pointer);
    EXPECT_EQ(rsplit(row.pointer), row.last);
    EXPECT_EQ(rsplit2(row.pointer), row.lastTwo);
  }
}

// The table asked row by row, without the classifier's shortcut for pointers no row can accept.
std::string everyRow(std::string const& pointer) {
  using Predicate = bool (*)(std::string_view);
  // Order matters: the first predicate that accepts wins, so a pointer several rows accept gets
  // the kind of the earliest one. isReferencePtr stays in the list even though the table never
  // expects "reference".
  static constexpr std::pair<Predicate, char const*> rows[] = {
      {isOpenAPIPtr, "openapi"},
      {isInfoPtr, "info"},
      {isContactPtr, "contact"},
      {isLicensePtr, "license"},
      {isServerPtr, "server"},
      {isServerVariablePtr, "serverVariable"},
      {isPathItemPtr, "pathItem"},
      {isOperationPtr, "operation"},
      {isComponentsPtr, "components"},
      {isExternalDocumentationPtr, "externalDocumentation"},
      {isParameterPtr, "parameter"},
      {isRequestBodyPtr, "requestBody"},
      {isMediaTypePtr, "mediaType"},
      {isResponsesPtr, "responses"},
      {isResponsePtr, "response"},
      {isTagPtr, "tag"},
      {isEncodingPtr, "encoding"},
      {isExamplePtr, "example"},
      {isLinkPtr, "link"},
      {isHeaderPtr, "header"},
      {isReferencePtr, "reference"},
      {isSchemaPtr, "schema"},
      {isDiscriminatorPtr, "discriminator"},
      {isXmlPtr, "xml"},
      {isSecuritySchemePtr, "securityScheme"},
      {isOAuthFlowsPtr, "oauthFlows"},
  };
  for (auto const& [accepts, kind] : rows) {
    if (accepts(pointer)) return kind;
  }
  // No row accepted, so the empty string stands for unclassified, as in kKindCases.
  return {};
}

// Records in pre-order the pointer of every object in the tree, the root first as "". Arrays are
// walked but not recorded themselves, and scalars add nothing.
void collectObjectPointers(jv::JV const* node, std::string const& pointer,
                           std::vector<std::string>& pointers) {
  if (node->isObject()) {
    pointers.push_back(pointer);
    for (auto const& [key, child] : node->objectValue()) {
      std::string childPointer;
      // jpointerMake builds the child pointer from the parent and the key. A key holding "/" or
      // "~" comes out escaped, as in "/paths/~1pets".
      jv::jpointerMake(childPointer, pointer, key);
      collectObjectPointers(child, childPointer, pointers);
    }
  } else if (node->isArray()) {
    auto const& items = node->arrayValue();
    // Array items are addressed by their decimal index, as in "/servers/0".
    for (unsigned long index = 0; index < items.size(); ++index) {
      std::string childPointer;
      jv::jpointerMake(childPointer, pointer, index);
      collectObjectPointers(items[index], childPointer, pointers);
    }
  }
}

// The classifier skips the table for pointers that no row can accept; on every object of the shared
// OpenAPI documents it must agree with asking each row.
TEST(ConfigKey, ShortcutAgreesWithTheFullTableOnRealDocuments) {
  auto const root = test_support::testDataDir() / "openapi";
  // Without both data folders the test is skipped rather than failed, and the message names the
  // environment variable that sets the location.
  if (!std::filesystem::is_directory(root / "examples") ||
      !std::filesystem::is_directory(root / "real-world")) {
    GTEST_SKIP() << "test data not found: " << root << " (set CORVANE_TESTDATA)";
  }
  std::size_t classified = 0;
  for (char const* folder : {"examples", "real-world"}) {
    for (auto const& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      // Skips directories and files whose format jv::guessFormat cannot tell, so stray files in
      // the data folders are never parsed.
      if (!entry.is_regular_file() || !jv::guessFormat(entry.path())) continue;
      SCOPED_TRACE(entry.path().string());
      auto const document = jv::readFile(entry.path());
      std::vector<std::string> pointers;
      collectObjectPointers(document->root(), "", pointers);
      for (auto const& pointer : pointers) {
        // The row-by-row result is the reference. Any pointer the classifier's shortcut skips must
        // also be rejected by every row here.
        std::string const expected = everyRow(pointer);
        // ASSERT ends the whole test at the first disagreement. The streamed pointer names the
        // object and the scoped trace names the file.
        ASSERT_EQ(jpointerToConfigKey(pointer), expected) << pointer;
        if (!expected.empty()) ++classified;
      }
    }
  }
  // Guards against a vacuous pass: if the documents were nearly empty or nothing matched, the
  // agreement check above would prove little.
  EXPECT_GT(classified, 1000u);
}

}  // namespace
}  // namespace corvane::openapi_format
