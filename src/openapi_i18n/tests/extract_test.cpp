// Extracting the translatable texts of documents: keys, texts, order, and what is not written.

#include "corvane/openapi_i18n/extract.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/test_support/chain_document.h"
#include "corvane/test_support/small_stack.h"
#include "corvane/test_support/test_support.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_i18n {
namespace {

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

fs::path const kDataDir = test_support::sourcePath(CORVANE_OPENAPI_I18N_TEST_DIR);

std::string readText(fs::path const& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

void writeText(fs::path const& path, std::string const& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

// Each test works in a folder of its own, removed afterwards.
class ExtractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto const* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           (std::string("corvane_i18n_") + test->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Extracts `input` into the file "texts.json" of the test folder and returns what was written.
  std::string extractFile(fs::path const& input) {
    Extract extract;
    extract.setInputPath(input.string());
    extract.setOutputPath((dir_ / "texts.json").string());
    extract.process();
    return readText(dir_ / "texts.json");
  }

  // The same for a document given as YAML text.
  std::string extractYaml(std::string const& document) {
    writeText(dir_ / "api.yaml", document);
    return extractFile(dir_ / "api.yaml");
  }

  fs::path dir_;
};

std::string const kHead = "openapi: 3.1.0\ninfo:\n  title: T\n  version: '1'\n";

// Every kind of object that carries texts, with look-alikes that must not be taken: names of tags,
// parameters and schemes, URLs, example values, scope texts, extensions, and the description a
// reference carries beside "$ref". Components shared through references appear once, under their
// own pointer.
TEST_F(ExtractTest, TakesTheTextsOfEveryKindUnderTheirSourcePointers) {
  EXPECT_EQ(extractFile(kDataDir / "every_text_kind.yaml"),
            readText(kDataDir / "every_text_kind.json"));
}

TEST_F(ExtractTest, JsonAndYamlSourcesGiveTheSameTexts) {
  auto const document = jv::readFile(kDataDir / "every_text_kind.yaml");
  jv::writeFile(*document, dir_ / "every_text_kind.json");
  EXPECT_EQ(extractFile(dir_ / "every_text_kind.json"),
            readText(kDataDir / "every_text_kind.json"));
}

struct TextCase {
  char const* name;
  std::string document;  // after kHead, unless it starts with "openapi"
  std::string expected;
};

std::vector<TextCase> const kTextCases = {
    {"MissingTitleGivesAnEmptyText", "openapi: 3.1.0\ninfo:\n  version: '1'\n",
     "{\n  \"/info/title\": \"\"\n}\n"},
    {"ResponseWithoutDescriptionGivesAnEmptyText",
     "paths:\n  /a:\n    get:\n      responses:\n        '200': {}\n",
     "{\n  \"/info/title\": \"T\",\n  \"/paths/~1a/get/responses/200/description\": \"\"\n}\n"},
    {"LicenseWithoutNameGivesAnEmptyText", "  license: {url: 'https://example.com'}\n",
     "{\n  \"/info/license/name\": \"\",\n  \"/info/title\": \"T\"\n}\n"},
    {"EmptyDescriptionIsKeptAndAbsentOneOmitted",
     "paths:\n  /a:\n    get:\n      description: ''\n      responses: {}\n"
     "    put:\n      responses: {}\n",
     "{\n  \"/info/title\": \"T\",\n  \"/paths/~1a/get/description\": \"\"\n}\n"},
    {"SlashesAndTildesInPathsAreEscaped",
     "paths:\n  /a~b/{c}:\n    get:\n      summary: S\n      responses: {}\n",
     "{\n  \"/info/title\": \"T\",\n  \"/paths/~1a~0b~1{c}/get/summary\": \"S\"\n}\n"},
    {"TextsAreWrittenUnchangedAsJsonStrings",
     "  description: \"Quote \\\" tab \\t \\u00e9 /\\n\"\n",
     "{\n  \"/info/description\": \"Quote \\\" tab \\t \xc3\xa9 /\\n\",\n"
     "  \"/info/title\": \"T\"\n}\n"},
    {"SharedResponseAppearsOnceUnderItsComponent",
     "paths:\n"
     "  /a:\n    get:\n      responses:\n        '404': {$ref: '#/components/responses/Gone'}\n"
     "  /b:\n    get:\n      responses:\n        '404': {$ref: '#/components/responses/Gone'}\n"
     "    put:\n      responses:\n        '410': {$ref: '#/components/responses/Gone'}\n"
     "components:\n  responses:\n    Gone: {description: Not here}\n",
     "{\n  \"/components/responses/Gone/description\": \"Not here\",\n"
     "  \"/info/title\": \"T\"\n}\n"},
    {"CallbacksAndWebhooksAreWalked",
     "paths:\n  /a:\n    post:\n      responses: {}\n      callbacks:\n        done:\n"
     "          '{$request.body#/url}':\n            post:\n              summary: Done\n"
     "              responses: {}\n"
     "webhooks:\n  ping:\n    post:\n      summary: Ping\n      responses: {}\n",
     "{\n  \"/info/title\": \"T\",\n"
     "  \"/paths/~1a/post/callbacks/done/{$request.body#~1url}/post/summary\": \"Done\",\n"
     "  \"/webhooks/ping/post/summary\": \"Ping\"\n}\n"},
    // An unresolved "$ref" is an issue of the document; the walk does not follow it.
    {"ReferenceToAMissingSchemaIsSkipped",
     "paths:\n  /a:\n    get:\n      responses:\n        '200':\n          description: OK\n"
     "          content:\n            application/json:\n"
     "              schema: {$ref: '#/components/schemas/Nowhere', description: Ref}\n",
     // In 3.1 the description beside "$ref" is the schema's own and stays; the missing target
     // gives nothing.
     "{\n  \"/info/title\": \"T\",\n"
     "  \"/paths/~1a/get/responses/200/content/application~1json/schema/description\": \"Ref\",\n"
     "  \"/paths/~1a/get/responses/200/description\": \"OK\"\n}\n"},
    {"ReferenceToAMissingResponseIsSkipped",
     "paths:\n  /a:\n    get:\n      responses:\n"
     "        '200': {$ref: '#/components/responses/Nowhere'}\n",
     "{\n  \"/info/title\": \"T\"\n}\n"},
    // Issues that cost no more than the member they concern do not stop the extraction; an
    // unknown format loses nothing.
    {"UnknownFormatIsNoObstacle",
     "components:\n  schemas:\n    S: {type: string, format: snowflake, description: Id}\n",
     "{\n  \"/components/schemas/S/description\": \"Id\",\n  \"/info/title\": \"T\"\n}\n"},
    {"TextOfTheWrongKindIsAnIssueAndGivesNoMember",
     "paths:\n  /a:\n    get:\n      summary: 12\n      description: D\n      responses: {}\n",
     "{\n  \"/info/title\": \"T\",\n  \"/paths/~1a/get/description\": \"D\"\n}\n"},
};

class ExtractTextTest : public ExtractTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ExtractTextTest, WritesExactlyTheExpectedMembers) {
  TextCase const& row = GetParam();
  bool const whole = row.document.rfind("openapi", 0) == 0;
  EXPECT_EQ(extractYaml(whole ? row.document : kHead + row.document), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Documents, ExtractTextTest, ::testing::ValuesIn(kTextCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Keys sort by their bytes, not by the numbers in them or the order of the document.
TEST_F(ExtractTest, MembersComeInByteOrderOfTheirKeys) {
  std::string document = "openapi: 3.1.0\npaths: {}\ninfo:\n  title: T\n  version: '1'\nservers:\n";
  for (int index = 0; index < 11; ++index) {
    document += "  - url: https://s" + std::to_string(index) + ".example.com\n";
    document += "    description: S" + std::to_string(index) + "\n";
  }
  document += "components:\n  schemas:\n    A: {title: A}\n";
  std::string const output = extractYaml(document);

  std::vector<std::string> keys;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > 3) keys.push_back(line.substr(3, line.find('"', 3) - 3));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "/components/schemas/A/title", "/info/title", "/servers/0/description",
                      "/servers/1/description", "/servers/10/description", "/servers/2/description",
                      "/servers/3/description", "/servers/4/description", "/servers/5/description",
                      "/servers/6/description", "/servers/7/description", "/servers/8/description",
                      "/servers/9/description"}));
}

struct ChainCase {
  char const* name;
  char const* link;
};

constexpr ChainCase kChainCases[] = {
    {"AllOf", R"({"description": "d", "allOf": [{"$ref": NEXT}]})"},
    {"Not", R"({"description": "d", "not": {"$ref": NEXT}})"},
    {"Items", R"({"description": "d", "type": "array", "items": {"$ref": NEXT}})"},
    {"Properties",
     R"({"description": "d", "type": "object", "properties": {"p": {"$ref": NEXT}}})"},
};

class ExtractChainTest : public ExtractTest, public ::testing::WithParamInterface<ChainCase> {};

// Every link's text under its own pointer, from a chain far longer than the thread's stack could
// follow one nested call per link.
TEST_P(ExtractChainTest, ALongChainGivesEveryLinksTextOnASmallStack) {
  constexpr std::size_t kLinks = 10000;
  writeText(dir_ / "chain.json", test_support::schemaChainDocument(kLinks, GetParam().link));
  std::string output;
  test_support::runOnSmallStack([&] { output = extractFile(dir_ / "chain.json"); }, 128 * 1024);
  auto const texts = jv::readString(output, FileFormat::JSON);
  EXPECT_EQ(texts->root()->size(), kLinks + 2);
  for (std::size_t index = 0; index < kLinks; ++index) {
    std::string const key = "/components/schemas/S" + std::to_string(index) + "/description";
    ASSERT_NE(texts->root()->property(key), nullptr) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Links, ExtractChainTest, ::testing::ValuesIn(kChainCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Refused with what lint says of the same document, at the place lint gives.
TEST_F(ExtractTest, DocumentWithoutAnInfoObjectFailsAndWritesNothing) {
  struct {
    char const* document;
    char const* reason;
  } const rows[] = {
      {"openapi: 3.1.0\npaths: {}\n", "The document has no info object"},
      {"", "The document has no info object"},
      {"openapi: 3.1.0\ninfo: Pets\npaths: {}\n",
       "An object value is expected for 'info'. at (1, 1)"},
      {"openapi: 3.1.0\ninfo: [a]\npaths: {}\n",
       "An object value is expected for 'info'. at (1, 1)"},
  };
  for (auto const& row : rows) {
    SCOPED_TRACE(row.document);
    EXPECT_THAT(
        [&] { extractYaml(row.document); },
        ThrowsMessage<std::runtime_error>(StrEq(
            "Invalid OpenAPI document " + (dir_ / "api.yaml").string() + ":\n" + row.reason)));
    EXPECT_FALSE(fs::exists(dir_ / "texts.json"));
  }
}

// A YAML scalar has no place of its own: the issue stands where lint puts it.
TEST_F(ExtractTest, UnknownSchemaTypeIsPlacedAsLintPlacesIt) {
  EXPECT_THAT([&] { extractYaml(kHead + "components: {schemas: {A: {type: ob}}}\n"); },
              ThrowsMessage<std::runtime_error>(StrEq("Invalid OpenAPI document " +
                                                      (dir_ / "api.yaml").string() +
                                                      ":\nInvalid schema type: ob at (5, 13)")));
}

// A read that skipped the rest of a section would give only the texts before it: the issues that
// stopped it are the error, and nothing is written.
TEST_F(ExtractTest, ReadThatStoppedPartWayFailsWithItsIssuesAndWritesNothing) {
  writeText(dir_ / "texts.json", "old");
  writeText(dir_ / "api.yaml", kHead +
                                   "components:\n"
                                   "  securitySchemes:\n"
                                   "    broken:\n"
                                   "      description: No type\n"
                                   "  responses:\n"
                                   "    Gone: {description: Not here}\n"
                                   "  schemas:\n"
                                   "    S: {type: string, format: snowflake}\n");
  Extract extract;
  extract.setInputPath((dir_ / "api.yaml").string());
  extract.setOutputPath((dir_ / "texts.json").string());
  // Where the issue stands is the reader's to say; the unknown format is left out.
  EXPECT_THAT([&] { extract.process(); },
              ThrowsMessage<std::runtime_error>(::testing::AllOf(
                  ::testing::StartsWith("Invalid OpenAPI document " + (dir_ / "api.yaml").string() +
                                        ":\nRequired property 'type' is missing. at ("),
                  ::testing::Not(HasSubstr("format")))));
  EXPECT_EQ(readText(dir_ / "texts.json"), "old");
}

TEST_F(ExtractTest, UnreadableInputFailsBeforeTheOutputIsTouched) {
  writeText(dir_ / "texts.json", "old");
  writeText(dir_ / "api.txt", kHead);
  writeText(dir_ / "broken.json", "{\"openapi\": ");
  struct {
    fs::path input;
    std::string message;
  } const rows[] = {
      {dir_ / "missing.yaml", "Cannot open file: " + (dir_ / "missing.yaml").string()},
      {dir_ / "api.txt", "Unsupported file format: " + (dir_ / "api.txt").string()},
      {dir_ / "broken.json", "JSON parse error: " + (dir_ / "broken.json").string() +
                                 ":1:13: unexpected end of text, expected a value"}};
  for (auto const& row : rows) {
    SCOPED_TRACE(row.input);
    Extract extract;
    extract.setInputPath(row.input.string());
    extract.setOutputPath((dir_ / "texts.json").string());
    EXPECT_THAT([&] { extract.process(); }, ThrowsMessage<std::exception>(StrEq(row.message)));
    EXPECT_EQ(readText(dir_ / "texts.json"), "old");
  }
}

TEST_F(ExtractTest, ExistingOutputIsReplacedAndYamlNamesStillGetJson) {
  writeText(dir_ / "api.yaml", kHead);
  writeText(dir_ / "texts.yaml", "a much longer text than the output will be, so nothing remains");
  Extract extract;
  extract.setInputPath((dir_ / "api.yaml").string());
  extract.setOutputPath((dir_ / "texts.yaml").string());
  extract.process();
  EXPECT_EQ(readText(dir_ / "texts.yaml"), "{\n  \"/info/title\": \"T\"\n}\n");
}

TEST_F(ExtractTest, OutputThatCannotBeWrittenFailsAndCreatesNothing) {
  writeText(dir_ / "api.yaml", kHead);
  fs::create_directories(dir_ / "folder");
  for (fs::path const& output : {dir_ / "missing" / "texts.json", dir_ / "folder"}) {
    SCOPED_TRACE(output);
    Extract extract;
    extract.setInputPath((dir_ / "api.yaml").string());
    extract.setOutputPath(output.string());
    EXPECT_THAT(
        [&] { extract.process(); },
        ThrowsMessage<OutputFileError>(StrEq("Failed to open output file " + output.string())));
  }
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
  // No temporary file is left behind either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(ExtractTest, SaveWritesIndentedJsonEndingWithALineBreak) {
  auto const document = jv::readString(R"({"/b": "x", "/a": {"c": "y"}})", FileFormat::JSON);
  std::ostringstream output;
  Extract().save(*document, output);
  EXPECT_EQ(output.str(), "{\n  \"/b\": \"x\",\n  \"/a\": {\n    \"c\": \"y\"\n  }\n}\n");
}

// Real documents: every text of every example and public API comes out without an error.
TEST_F(ExtractTest, PublicDocumentsExtractWithoutErrors) {
  fs::path const root = test_support::testDataDir() / "openapi";
  if (!fs::is_directory(root / "examples")) {
    GTEST_SKIP() << "test data not found: " << root / "examples"
                 << " (set CORVANE_TESTDATA)";
  }
  int documents = 0;
  for (char const* folder : {"examples", "real-world"}) {
    for (auto const& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!jv::guessFormat(entry.path())) continue;
      SCOPED_TRACE(entry.path());
      std::string const output = extractFile(entry.path());
      EXPECT_THAT(output, HasSubstr("\"/info/title\": "));
      ++documents;
    }
  }
  EXPECT_GT(documents, 0);
}

}  // namespace
}  // namespace corvane::openapi_i18n
