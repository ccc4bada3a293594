/*
 * Tests the built-in schema lookup. Built-in meta-schemas load once under their URLs, with or
 * without an empty trailing fragment. Registered schema loaders are consulted on each lookup. The
 * OpenAPI meta-schemas accept and reject real documents. Loaders are registered globally by name,
 * so each test that adds one unregisters it before ending.
 */
#include "corvane/jv_schema/builtin_schemas.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv_schema/context.h"
#include "corvane/test_support/test_support.h"
#include "draft4/draft4_dialect.h"
#include "schema_test_support.h"

namespace corvane::jv::schema {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::parse;
using testing_support::validateWith;

// Identifier of the OpenAPI 3.0 meta-schema, used here to look it up by URL.
constexpr char const* kOpenApi30 = "https://spec.openapis.org/oas/3.0/schema/2021-09-28";

// An empty trailing fragment names the same compiled schema, and the draft 4 dialect's meta-schema
// is that same object.
TEST(BuiltInSchemas, TrailingHashNamesTheSameSchema) {
  JVSchema* withHash = loadBuiltInSchema("http://json-schema.org/draft-04/schema#");
  ASSERT_NE(withHash, nullptr);
  EXPECT_EQ(loadBuiltInSchema("http://json-schema.org/draft-04/schema"), withHash);
  EXPECT_EQ(draft4::Draft4Dialect::metaSchema(), withHash);
}

// Repeated calls and a lookup by URL all return one object, and that schema is compiled under the
// draft 4 dialect.
TEST(BuiltInSchemas, AreCompiledOnceAndKept) {
  JVSchema* first = openapi30MetaSchema();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(openapi30MetaSchema(), first);
  EXPECT_EQ(loadBuiltInSchema(kOpenApi30), first);
  EXPECT_EQ(first->context()->dialectUri(), kDraft4Uri);
}

// A fragment holding a pointer makes a URL that is not built in, while an empty fragment still is.
TEST(BuiltInSchemas, PointerIntoABuiltInUrlIsNoBuiltIn) {
  EXPECT_FALSE(isBuiltInSchemaUrl("https://json-schema.org/draft/2020-12/schema#/$defs/x"));
  EXPECT_TRUE(isBuiltInSchemaUrl("https://json-schema.org/draft/2020-12/schema#"));
  EXPECT_EQ(loadBuiltInSchema("https://json-schema.org/draft/2020-12/schema#/$defs/x"), nullptr);
}

// The meta-schema rejects a negative minLength and an unknown type name, the same values the draft
// 4 keywords refuse at compile time.
TEST(BuiltInSchemas, Draft4MetaSchemaChecksSchemas) {
  JVSchema const& meta = *loadBuiltInSchema("http://json-schema.org/draft-04/schema#");
  EXPECT_TRUE(validateWith(meta, R"({"type": "string", "minLength": 1})").valid);
  EXPECT_FALSE(validateWith(meta, R"({"minLength": -1})").valid);
  EXPECT_FALSE(validateWith(meta, R"({"type": "float"})").valid);
}

// A $ref to the meta-schema's URL is served by the built-in with no loader registered.
TEST(BuiltInSchemas, RefToAMetaSchemaFindsTheBuiltIn) {
  auto const schema =
      testing_support::compileDraft4(R"({"$ref": "http://json-schema.org/draft-04/schema#"})");
  EXPECT_TRUE(validateWith(*schema, R"({"minLength": 1})").valid);
  EXPECT_FALSE(validateWith(*schema, R"({"minLength": -1})").valid);
}

// Registering under a taken name is ignored, so the second lambda must never run. The count of 3
// shows the loader is asked on every lookup, the empty URL included, with no caching of its
// answers. After unregistering it is not asked again.
TEST(SchemaLoaders, AnswerOtherUrlsEveryTimeAndKeepTheFirstName) {
  JVSchema served;
  int calls = 0;
  registerSchemaLoader("test-first", [&](std::string const& url) -> JVSchema* {
    ++calls;
    return url == "urn:test:one" ? &served : nullptr;
  });
  registerSchemaLoader("test-first", [](std::string const&) -> JVSchema* {
    ADD_FAILURE() << "a loader under a taken name was called";
    return nullptr;
  });
  EXPECT_EQ(loadBuiltInSchema("urn:test:one"), &served);
  EXPECT_EQ(loadBuiltInSchema("urn:test:one"), &served);
  EXPECT_EQ(loadBuiltInSchema(""), nullptr);
  EXPECT_EQ(calls, 3);
  unregisterSchemaLoader("test-first");
  EXPECT_EQ(loadBuiltInSchema("urn:test:one"), nullptr);
  EXPECT_EQ(calls, 3);
}

// The ref to urn:test:integer is looked up while validating, not while compiling: the same
// compiled schema passes with the loader in place and fails once it is gone. target and context
// must outlive integer, which the loader hands out by address.
TEST(SchemaLoaders, ServeReferencesOfACompiledSchema) {
  auto const target = parse(R"({"type": "integer"})");
  auto context = std::make_shared<SchemaContext>();
  context->fixDialect(kDraft4Uri);
  JVSchema integer(context, target->root());
  registerSchemaLoader("test-ref", [&](std::string const& url) -> JVSchema* {
    return url == "urn:test:integer" ? &integer : nullptr;
  });
  auto const schema = testing_support::compileDraft4(R"({"items": {"$ref": "urn:test:integer"}})");
  EXPECT_TRUE(validateWith(*schema, "[1, 2]").valid);
  EXPECT_FALSE(validateWith(*schema, "[1, 2.5]").valid);
  unregisterSchemaLoader("test-ref");
  EXPECT_FALSE(validateWith(*schema, "[1]").valid);  // the target is gone: fails without an issue
}

// A document without info gets exactly one issue, naming the missing property.
TEST(OpenApi30Schema, RequiresInfo) {
  auto const outcome = validateWith(*openapi30MetaSchema(), R"({"openapi": "3.0.3", "paths": {}})");
  EXPECT_FALSE(outcome.valid);
  EXPECT_THAT(outcome.messages, ElementsAre("Required property 'info' is missing"));
}

TEST(OpenApi30Schema, AcceptsAMinimalDocument) {
  auto const outcome = validateWith(
      *openapi30MetaSchema(),
      R"({"openapi": "3.0.3", "info": {"title": "t", "version": "1"}, "paths": {"/a": {"get": {
          "responses": {"200": {"description": "ok"}}}}}})");
  EXPECT_TRUE(outcome.valid);
  EXPECT_THAT(outcome.messages, IsEmpty());
}

// The misspelt summery key is not allowed in an operation object, so the document fails.
TEST(OpenApi30Schema, RejectsAnUnknownOperationProperty) {
  auto const outcome = validateWith(
      *openapi30MetaSchema(),
      R"({"openapi": "3.0.3", "info": {"title": "t", "version": "1"}, "paths": {"/a": {"get": {
          "responses": {"200": {"description": "ok"}}, "summery": "typo"}}}})");
  EXPECT_FALSE(outcome.valid);
}

// Every 3.0 document of the shared test data is a valid OpenAPI 3.0 document.
TEST(OpenApi30Schema, AcceptsThePublishedDocuments) {
  // Skipped rather than failed when the shared data directory is absent; absent subfolders are
  // passed over.
  fs::path const root = test_support::testDataDir() / "openapi";
  if (!fs::is_directory(root)) GTEST_SKIP() << "test data not found: " << root;
  std::vector<fs::path> documents;
  for (char const* folder : {"schema-tests/3.0-pass", "examples", "real-world"}) {
    if (!fs::is_directory(root / folder)) continue;
    for (auto const& entry : fs::recursive_directory_iterator(root / folder)) {
      // Only files whose format jv::guessFormat recognizes are collected, and all are gathered
      // before any is read.
      if (entry.is_regular_file() && jv::guessFormat(entry.path()))
        documents.push_back(entry.path());
    }
  }
  int checked = 0;
  for (fs::path const& path : documents) {
    auto const document = jv::readFile(path);
    jv::JV const* version = document->root()->property("openapi");
    // Files without a string openapi field starting with 3.0 are left out, so 3.1 files in the
    // same folders are not checked here.
    if (version == nullptr || !version->isString() || !version->stringValue().starts_with("3.0"))
      continue;
    SCOPED_TRACE(path.string());
    JVValidationResult result;
    EXPECT_TRUE(openapi30MetaSchema()->validate(document.get(), result));
    // Every issue is a failure even when the verdict is valid, so a 3.0 document must also leave
    // no issues at all.
    for (auto const& issue : result.issues)
      ADD_FAILURE() << issue.message << " at " << issue.pos.line << ":" << issue.pos.column;
    ++checked;
  }
  // Guards against the filters leaving nothing to check.
  EXPECT_GT(checked, 0);
}

// Every 3.1 document of the shared examples and real-world descriptions is a valid OpenAPI 3.1
// document.
TEST(OpenApi31Schema, AcceptsThePublishedDocuments) {
  fs::path const root = test_support::testDataDir() / "openapi";
  if (!fs::is_directory(root)) GTEST_SKIP() << "test data not found: " << root;
  int checked = 0;
  // Each file is read and validated as it is found, unlike the 3.0 test, which collects paths
  // first.
  for (char const* folder : {"examples", "real-world"}) {
    if (!fs::is_directory(root / folder)) continue;
    for (auto const& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || !jv::guessFormat(entry.path())) continue;
      auto const document = jv::readFile(entry.path());
      jv::JV const* version = document->root()->property("openapi");
      if (version == nullptr || !version->isString() || !version->stringValue().starts_with("3.1"))
        continue;
      SCOPED_TRACE(entry.path().string());
      JVValidationResult result;
      bool const valid = openapi31MetaSchema()->validate(document.get(), result);
      EXPECT_TRUE(valid);
      // Issues fail the test only when the verdict is invalid, so a valid 3.1 document may still
      // carry some.
      if (!valid) {
        for (auto const& issue : result.issues)
          ADD_FAILURE() << issue.message << " at " << issue.pos.line << ":" << issue.pos.column;
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace corvane::jv::schema
