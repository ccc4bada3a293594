// The writer frame on models built in memory and on read results: key order, references, the
// entry points and their failures.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/jv.h"
#include "corvane/openapi/api_key_security_scheme.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/http_security_scheme.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/security_requirement.h"
#include "corvane/openapi/writer.h"
#include "writer/writer.h"
#include "writer_test_support.h"

namespace corvane::openapi {
namespace {

using ::testing::StartsWith;
using ::testing::StrEq;
using ::testing::ThrowsMessage;
using writer_test::compactAt;
using writer_test::compactModel;
using writer_test::read;
using writer_test::readText;
using writer_test::rewrite;

// A folder of its own per test, removed afterwards.
class TempDir {
 public:
  // mkdtemp replaces the trailing XXXXXX of the buffer in place with a unique suffix and creates
  // that directory, so each test writes into a folder no other test shares.
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "writer-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  // remove_all deletes the folder together with every file a test wrote into it.
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::filesystem::path const& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(WriterDocument, ModelBuiltInMemoryComesOutInByteOrder) {
  OpenAPI model;
  model.setSpecVersion("3.0.3");
  model.info()->setTitle("T");
  model.info()->setVersion("2");
  model.info()->setSummary("s");
  License* const license = model.info()->addLicense();
  license->setName("MIT");
  license->setIdentifier("MIT");
  license->setUrl("https://l");
  model.setJsonSchemaDialect("https://d");
  model.addServer("https://s");
  model.addTag("b");
  model.addExternalDocs("https://e");
  model.components()->addApiKeyScheme("k", "key", ApiKeySecurityScheme::Location::header);
  model.addSecurityRequirement()->addItem("k");
  model.addWebhook("w");
  jv::JV const extension(1);
  model.setExtension("x-a", &extension);

  // Built in memory, every object's keys come out in byte order. The 3.1 members set here
  // (summary, license identifier, jsonSchemaDialect, webhooks) are written even though the version
  // is 3.0.3. A requirement naming a scheme with no scopes becomes an empty list.
  EXPECT_EQ(
      compactModel(model),
      R"({"components":{"securitySchemes":{"k":{"in":"header","name":"key","type":"apiKey"}}},)"
      R"("externalDocs":{"url":"https://e"},)"
      R"("info":{"license":{"identifier":"MIT","name":"MIT","url":"https://l"},)"
      R"("summary":"s","title":"T","version":"2"},)"
      R"("jsonSchemaDialect":"https://d","openapi":"3.0.3","paths":{},)"
      R"("security":[{"k":[]}],"servers":[{"url":"https://s"}],"tags":[{"name":"b"}],)"
      R"("webhooks":{"w":{}},"x-a":1})");
}

TEST(WriterDocument, ChangesAfterReadingFollowTheSourceKeys) {
  auto const result =
      read(R"({"openapi":"3.1.0","info":{"version":"1","title":"t","unknown":5,"summary":"s"},)"
           R"("paths":{}})");
  Info* const info = result->openapi->info();
  info->setTermsOfService("https://terms");
  info->setDescription("d");
  info->removeSummary();
  // Added keys follow the source keys, in byte order; the removed and the unknown ones are gone.
  EXPECT_EQ(compactAt(rewrite(result.get()), "/info"),
            R"({"version":"1","title":"t","description":"d","termsOfService":"https://terms"})");
  // Dropping the recorded source order of info makes all of its keys fall back to byte order.
  result->clearPropOrder(info);
  EXPECT_EQ(compactAt(rewrite(result.get()), "/info"),
            R"({"description":"d","termsOfService":"https://terms","title":"t","version":"1"})");
}

// A rewrite keeps what the reader used to drop: the 3.1 keywords next to a nested "$ref" and
// operation tags that the document does not list at the top level.
TEST(WriterDocument, RewriteKeepsReferenceSiblingsAndUndeclaredOperationTags) {
  auto const result = read(R"({"openapi":"3.1.0","info":{"version":"1","title":"t"},)"
                           R"("tags":[{"name":"listed"}],)"
                           R"("paths":{"/p":{"get":{"tags":["listed","free","free"],)"
                           R"("responses":{"200":{"description":"d"}}}}},)"
                           R"("components":{"schemas":{"A":{"type":"object","properties":)"
                           R"({"b":{"$ref":"#/components/schemas/B","description":"kept"},)"
                           R"("c":{"$ref":"#/components/schemas/B"}}},"B":{"type":"string"}}}})");
  std::string const written = rewrite(result.get());
  // The repeated "free" survives, and the top-level tag list is not extended with it.
  EXPECT_EQ(compactAt(written, "/paths/~1p/get/tags"), R"(["listed","free","free"])");
  EXPECT_EQ(compactAt(written, "/tags"), R"([{"name":"listed"}])");
  // A "$ref" with a sibling keyword is written as that keyword plus an allOf holding the
  // reference, while a bare "$ref" stays as it was.
  EXPECT_EQ(compactAt(written, "/components/schemas/A/properties"),
            R"({"b":{"description":"kept","allOf":[{"$ref":"#/components/schemas/B"}]},)"
            R"("c":{"$ref":"#/components/schemas/B"}})");
}

TEST(WriterReferences, PointerEscapesTheComponentName) {
  OpenAPI model;
  Schema* const target = model.components()->addSchema("a/b~c%20d");
  target->addType(SchemaType::String);
  Schema* const owner = model.components()->addSchema("S");
  owner->addPropertyRef("p", target);
  // Built in memory, a reference's keys come out in byte order.
  Reference* const described = owner->addPropertyRef("q", target);
  described->setSummary("s");
  described->setDescription("d");

  std::string text;
  writeToString(model, text, FileFormat::JSON);
  // The name is escaped as a JSON Pointer token ("~" to "~0", "/" to "~1") and then
  // percent-encoded for the URI fragment, so its "%" becomes "%25", giving "a~1b~0c%2520d".
  EXPECT_EQ(compactAt(text, "/components/schemas/S/properties/p"),
            R"({"$ref":"#/components/schemas/a~1b~0c%2520d"})");
  EXPECT_EQ(compactAt(text, "/components/schemas/S/properties/q"),
            R"({"$ref":"#/components/schemas/a~1b~0c%2520d","description":"d","summary":"s"})");
  // Reading the output finds the same component again.
  auto const reread = read(text);
  Components const* const components = reread->openapi->components();
  // The reader undoes both escapes, so the property resolves to the same component object,
  // compared by address.
  EXPECT_EQ(components->schema("S")->property("p"), components->schema("a/b~c%20d"));
}

TEST(WriterReferences, PointerNamesTheSectionOfEachKind) {
  OpenAPI model;
  Components* const components = model.components();
  struct Row {
    Node* target;
    char const* expected;
  };
  Row const rows[] = {
      {components->addSchema("s"), "#/components/schemas/s"},
      {components->addResponse("r"), "#/components/responses/r"},
      {components->addQueryParameter("p", "limit"), "#/components/parameters/p"},
      {components->addExample("e"), "#/components/examples/e"},
      {components->addRequestBody("b"), "#/components/requestBodies/b"},
      {components->addHeader("h"), "#/components/headers/h"},
      {components->addHttpScheme("k", HTTPSecurityScheme::Scheme::bearer),
       "#/components/securitySchemes/k"},
      {components->addLink("l"), "#/components/links/l"},
      {components->addCallback("c"), "#/components/callbacks/c"},
      {components->addPathItem("i"), "#/components/pathItems/i"},
  };
  Writer const writer;
  for (Row const& row : rows) {
    SCOPED_TRACE(row.expected);
    // addReference hands back a Reference owned by this scope; pointerForSharedNode builds the
    // section and name of its target from it.
    std::unique_ptr<Reference> const reference = row.target->addReference(&model);
    EXPECT_EQ(writer.pointerForSharedNode(reference.get()), row.expected);
  }
  // An object that is no component has no pointer.
  Schema* const inline_ = components->schema("s")->addProperty("x");
  std::unique_ptr<Reference> const reference = inline_->addReference(&model);
  EXPECT_EQ(writer.pointerForSharedNode(reference.get()), std::nullopt);
}

TEST(WriterReferences, DanglingReferenceFailsAndChangesNothing) {
  OpenAPI model;
  model.components()->addSchema("S")->addPropertyRef("p", model.components()->addSchema("T"));
  // Removing T leaves the property of S referring to a schema that no component holds.
  model.components()->removeSchema("T");

  std::string text = "before";
  // The writer throws std::bad_optional_access, and the string still holds its earlier text
  // afterwards.
  EXPECT_THROW(writeToString(model, text, FileFormat::JSON), std::bad_optional_access);
  EXPECT_EQ(text, "before");

  TempDir const dir;
  std::filesystem::path const path = dir.path() / "api.json";
  std::ofstream(path) << "original";
  EXPECT_THROW(writeToFile(model, path), std::bad_optional_access);
  // Likewise, the existing file keeps its previous contents after the failed write.
  EXPECT_EQ(readText(path), "original");
}

TEST(WriterEntryPoints, FileFormatFollowsTheExtension) {
  auto const result = read(R"({"openapi":"3.1.0","info":{"title":"t","version":"1"},"paths":{}})");
  TempDir const dir;

  writeToFile(result.get(), dir.path() / "api.yml");
  // For a document that was read, keys keep the source order, and YAML quotes the version "1" so
  // it stays a string.
  EXPECT_EQ(readText(dir.path() / "api.yml"),
            "openapi: 3.1.0\ninfo:\n  title: t\n  version: \"1\"\npaths: {}\n");
  // The upper-case ".JSON" extension still selects JSON, so the extension match ignores case.
  writeToFile(result.get(), dir.path() / "api.JSON");
  EXPECT_THAT(readText(dir.path() / "api.JSON"), StartsWith("{\n  \"openapi\": \"3.1.0\""));

  std::filesystem::path const text = dir.path() / "api.txt";
  EXPECT_THAT(
      [&] { writeToFile(result.get(), text); },
      ThrowsMessage<std::runtime_error>(StrEq("Unsupported file format: " + text.string())));
  // An unknown extension fails with the full path in the message, and no file is left at that
  // path.
  EXPECT_FALSE(std::filesystem::exists(text));
}

TEST(WriterEntryPoints, OptionsChangeOnlySchemas) {
  auto const result = read(R"({"openapi":"3.1.0","info":{"title":"t","version":"1"},"paths":{},)"
                           R"("components":{"schemas":{"S":{"enum":[1]},"A":{}}}})");
  TempDir const dir;
  std::filesystem::path const path = dir.path() / "api.json";

  // With both options set, a one-value "enum" is written as "const" and the empty schema {} as
  // true; everything outside the schemas comes out as read.
  writeToFile(result.get(), path, FileWriteOptions{true, true});
  EXPECT_EQ(compactAt(readText(path)),
            R"({"openapi":"3.1.0","info":{"title":"t","version":"1"},"paths":{},)"
            R"("components":{"schemas":{"S":{"const":1},"A":true}}})");
  // Written again without options, the same read result gives the original schemas, so the options
  // affected only that one write.
  writeToFile(result.get(), path);
  EXPECT_EQ(compactAt(readText(path), "/components/schemas"), R"({"S":{"enum":[1]},"A":{}})");
}

TEST(WriterEntryPoints, StringIsReplacedAndStreamTakesTheFormat) {
  OpenAPI model;
  std::string text = "old text";
  // The earlier contents are replaced, and an empty model built in memory starts with "info", the
  // first of its keys in byte order.
  writeToString(model, text, FileFormat::YAML);
  EXPECT_THAT(text, StartsWith("info:\n"));

  std::ostringstream stream;
  // A stream has no file extension, so the format is taken from the options.
  writeToStream(model, stream, StreamWriteOptions{FileFormat::JSON, false, false});
  EXPECT_THAT(stream.str(), StartsWith("{\n  \"info\""));
}

}  // namespace
}  // namespace corvane::openapi
