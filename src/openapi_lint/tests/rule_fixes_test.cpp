// The fixes of id-defined, paths-sorted and paths-well-formed: what they change in the model or
// the written document, that they mark the document changed only when they change it, and that
// the check that follows a fix finds nothing left to report.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/file_format.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/writer.h"
#include "corvane/openapi_lint/context.h"
#include "corvane/openapi_lint/linter.h"
#include "corvane/openapi_lint/registry.h"

namespace corvane::openapi_lint {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Splices paths into the paths object and infoExtra just after the version inside info, so
// infoExtra must start with a comma; readDocument("") gives {"openapi": "3.1.0", "info": {"title":
// "T", "version": "1"}, "paths": {}}.
std::unique_ptr<openapi::OpenAPIReadResult> readDocument(std::string const& paths,
                                                         std::string const& infoExtra = "") {
  return openapi::checkedReadFromString(
      R"({"openapi": "3.1.0", "info": {"title": "T", "version": "1")" + infoExtra +
          R"(}, "paths": {)" + paths + "}}",
      FileFormat::JSON);
}

// Runs the rule's fix, then its check, as the linter does with --fix.
std::vector<std::string> fixThenCheck(char const* ruleId, openapi::OpenAPIReadResult& document,
                                      Context& context) {
  // Registration is done here because these tests have no fixture.
  registerStandardStuff();
  // The context must point at the document before the fix runs; the document has to outlive the
  // calls below.
  context.readResult = &document;
  auto const rule = createRule(ruleId, Severity::error);
  // The fix changes the document first, so the check only reports what the fix left.
  rule->autoFix(context);
  rule->run(context);
  std::vector<std::string> messages;
  for (Issue const& issue : context.result.issues()) messages.push_back(issue.message);
  return messages;
}

std::vector<std::string> pathUrls(openapi::OpenAPIReadResult const& document) {
  std::vector<std::string> urls;
  // Paths are listed in the order the model holds them after the fix, which the tests compare
  // against.
  for (auto const& entry : document.openapi->paths()->items()) urls.push_back(entry.first);
  return urls;
}

// Accepts only digits and lower-case a to f, so an upper-case hex digit fails.
bool isLowerHex(char byte) { return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f'); }

TEST(IdDefinedFix, WritesALowerCaseVersion4Uuid) {
  // No x-id is given, so the fix has to add one and mark the document changed.
  auto const document = readDocument("");
  Context context;
  EXPECT_THAT(fixThenCheck("id-defined", *document, context), IsEmpty());
  EXPECT_TRUE(context.documentChanged());
  jv::JV const* const id = document->openapi->info()->extension("x-id");
  ASSERT_NE(id, nullptr);
  std::string_view const text = id->stringValue();
  // 36 characters: 32 hex digits in groups of 8, 4, 4, 4 and 12, joined by 4 hyphens.
  ASSERT_EQ(text.size(), 36U);
  for (std::size_t i = 0; i < text.size(); ++i) {
    SCOPED_TRACE(i);
    // The hyphens sit after each group, at indexes 8, 13, 18 and 23.
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      EXPECT_EQ(text[i], '-');
    } else {
      EXPECT_TRUE(isLowerHex(text[i]));
    }
  }
  // Index 14 is the first digit of the third group, the version digit, so 4 means a version 4
  // UUID.
  EXPECT_EQ(text[14], '4');
  // Index 19 is the first digit of the fourth group, the variant digit, which must be 8, 9, a or
  // b.
  EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
}

TEST(IdDefinedFix, LeavesAValidIdentifierAlone) {
  // The check accepts this upper-case id with version digit 1 and reports nothing, so the fix
  // keeps it as written.
  auto const document = readDocument("", R"(, "x-id": "0B7C3F9E-8D2A-1E5F-C1B2-C3D4E5F6A7B8")");
  Context context;
  EXPECT_THAT(fixThenCheck("id-defined", *document, context), IsEmpty());
  // The document is marked changed only when the fix actually changes it.
  EXPECT_FALSE(context.documentChanged());
  EXPECT_EQ(document->openapi->info()->extension("x-id")->stringValue(),
            "0B7C3F9E-8D2A-1E5F-C1B2-C3D4E5F6A7B8");
}

TEST(PathsSortedFix, WritesThePathsInByteOrder) {
  // In byte order upper-case letters come before lower-case ones, so the fixed order is "/B",
  // "/a", "/b".
  auto const document = readDocument(R"("/b": {}, "/a": {}, "/B": {})");
  Context context;
  EXPECT_THAT(fixThenCheck("paths-sorted", *document, context), IsEmpty());
  EXPECT_TRUE(context.documentChanged());
  std::string written;
  // The order is checked in the written text, showing the fix reaches what is saved, not only the
  // model.
  openapi::writeToString(document.get(), written, FileFormat::JSON);
  std::size_t const upper = written.find("\"/B\"");
  std::size_t const a = written.find("\"/a\"");
  std::size_t const b = written.find("\"/b\"");
  ASSERT_NE(b, std::string::npos);
  EXPECT_LT(upper, a);
  EXPECT_LT(a, b);
}

TEST(PathsSortedFix, LeavesSortedPathsAlone) {
  auto const document = readDocument(R"("/a": {}, "/b": {})");
  Context context;
  EXPECT_THAT(fixThenCheck("paths-sorted", *document, context), IsEmpty());
  EXPECT_FALSE(context.documentChanged());
}

TEST(PathsWellFormedFix, RewritesOutsidePlaceholdersOnly) {
  // Traced: "/Users/{userId}/" loses its trailing slash and is lowered outside the braces, keeping
  // "userId"; "//a" becomes "/a"; "users/x" gains a leading slash; "/" and "/ok" stay. The list
  // below is in byte order, '{' sorting after 'x'.
  auto const document =
      readDocument(R"("/Users/{userId}/": {}, "//a": {}, "users/x": {}, "/": {}, "/ok": {})");
  Context context;
  EXPECT_THAT(fixThenCheck("paths-well-formed", *document, context), IsEmpty());
  EXPECT_TRUE(context.documentChanged());
  EXPECT_THAT(pathUrls(*document), ElementsAre("/", "/a", "/ok", "/users/x", "/users/{userId}"));
}

TEST(PathsWellFormedFix, KeepsAUrlWhoseFixedFormIsTaken) {
  // Fixing "/Users" would give "/users", which is already there, so it is kept and still reported,
  // and the document is not marked changed.
  auto const document = readDocument(R"("/Users": {}, "/users": {})");
  Context context;
  EXPECT_THAT(fixThenCheck("paths-well-formed", *document, context),
              ElementsAre("Path is not well-formed /Users"));
  EXPECT_FALSE(context.documentChanged());
  EXPECT_THAT(pathUrls(*document), ElementsAre("/Users", "/users"));
}

TEST(PathsWellFormedFix, SkipsASilencedPathItemOnly) {
  auto const document =
      readDocument(R"("/A": {}, "/B": {"x-lint-disable": ["paths-well-formed"]}, "/C": {})");
  Context context;
  EXPECT_THAT(fixThenCheck("paths-well-formed", *document, context), IsEmpty());
  EXPECT_THAT(pathUrls(*document), ElementsAre("/B", "/a", "/c"));
}

TEST(PathsWellFormedFix, LeavesWellFormedPathsAlone) {
  // Both urls are already well-formed, so nothing changes and nothing is reported.
  auto const document = readDocument(R"("/": {}, "/users/{userId}": {})");
  Context context;
  EXPECT_THAT(fixThenCheck("paths-well-formed", *document, context), IsEmpty());
  EXPECT_FALSE(context.documentChanged());
}

TEST(LintWithFix, ReportsAndWritesTheFixedDocument) {
  registerStandardStuff();
  // A file is used because with fixing on, the linter writes the fixed document back to the file
  // passed to process.
  std::filesystem::path const file =
      std::filesystem::path(::testing::TempDir()) / "lint_rules_fix.json";
  // Expected result: "/Users/" becomes "/users", the paths end up in byte order "/a", "/b",
  // "/users", and an x-id is added.
  std::ofstream(file) << R"({"openapi": "3.1.0", "info": {"title": "T", "version": "1"},
    "paths": {"/b": {}, "/Users/": {}, "/a": {}}})";
  auto const config = jv::readString(
      R"({"rules": {"id-defined": "error", "paths-sorted": "error", "paths-well-formed": "error"}})",
      FileFormat::JSON);
  std::ostringstream out;
  Linter linter(out);
  // The linter is given the document's root object as its configuration.
  linter.setConfig(config->root());
  linter.setAutoFix(true);
  auto const readResult = openapi::checkedReadFromFile(file);
  // The file name is what tells the linter where to write the fixed document.
  linter.process(readResult.get(), file.string());
  // After all three fixes, no check has anything left to report.
  EXPECT_THAT(linter.context().result.issues(), IsEmpty());

  std::ifstream input(file);
  std::stringstream text;
  text << input.rdbuf();
  std::string const written = text.str();
  std::size_t const a = written.find("\"/a\"");
  std::size_t const b = written.find("\"/b\"");
  std::size_t const users = written.find("\"/users\"");
  // Finding "/users" shows the well-formed fix was written; "/Users/" would not match.
  ASSERT_NE(users, std::string::npos) << written;
  EXPECT_LT(a, b);
  // The original "/Users/" would sort before "/a", so "/users" coming after "/b" shows the order
  // was set from the rewritten url.
  EXPECT_LT(b, users);
  EXPECT_NE(written.find("\"x-id\""), std::string::npos) << written;
}

}  // namespace
}  // namespace corvane::openapi_lint
