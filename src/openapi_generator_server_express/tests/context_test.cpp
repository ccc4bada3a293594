/*
 * Tests the Express context's template callbacks and its naming helpers. Each render adds a file
 * to a TypeScript project over an in-memory file system, renders the compiled text into that file
 * and reads the file back. Parameterized cases check the quoting callbacks and trimLines, and one
 * case checks that a non-string argument fails with the JSON type error.
 */
#include "context.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/code_morph_typescript/project.h"
#include "corvane/foundation/filesystem.h"

namespace corvane::openapi_generator::server_express {
namespace {

using ::testing::HasSubstr;

class ExpressContextTest : public ::testing::Test {
 protected:
  std::string render(std::string const& text, nlohmann::json const& data) {
    code_morph::typescript::SourceFile* const file = project_.addSourceFile("file.ts");
    context_.renderTemplate(context_.compileTemplate(text), data, file);
    return file->text();
  }

  Context context_;
  // fs_ is declared before project_, which is built with its address. So the file system exists
  // first and is destroyed after the project.
  MemoryFileSystem fs_;
  code_morph::typescript::Project project_{&fs_};
};

struct CallbackCase {
  char const* name;
  char const* text;
  char const* value;
  char const* expected;
};

// The JavaScript literal uses single quotes: the apostrophe and the backslash are escaped, and the
// double quote is not. The JSON literal escapes the double quote and turns the line break into \n.
// trimLines drops the blank first and last lines and the four spaces both lines share, which keeps
// b's extra two spaces.
CallbackCase const kCallbackCases[] = {
    {"JavaScriptLiteralEscapesTheApostropheOnly", "{{toJavaScriptLiteral(v)}}", "it's \"x\"\\",
     "'it\\'s \"x\"\\\\'"},
    {"JsonLiteralEscapesTheDoubleQuote", "{{ toJsonLiteral(v) }}", "it's \"x\"\n",
     "\"it's \\\"x\\\"\\n\""},
    {"OnlyTheFirstArgumentCounts", "{{toJavaScriptLiteral(v, 1)}}", "a", "'a'"},
    {"TrimLinesDedents", "{{trimLines(v)}}", "\n    a\n      b\n", "a\n  b"},
};

class ExpressCallbackTest : public ExpressContextTest,
                            public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(ExpressCallbackTest, RendersTheConvertedText) {
  EXPECT_EQ(render(GetParam().text, {{"v", GetParam().value}}), GetParam().expected);
}

// Each case's name becomes its test name, so every name must be unique and made of letters, digits
// and "_".
INSTANTIATE_TEST_SUITE_P(Callbacks, ExpressCallbackTest, ::testing::ValuesIn(kCallbackCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ExpressContextTest, CallbackGivenANumberFailsWithTheTypeError) {
  EXPECT_THAT(
      [&] {
        // The number reaches a callback that reads its argument as a string, so nlohmann's
        // type_error propagates out of render.
        render("{{toJsonLiteral(v)}}", {{"v", 1}});
      },
      ::testing::ThrowsMessage<nlohmann::json::type_error>(
          HasSubstr("type must be string, but is number")));
}

TEST_F(ExpressContextTest, ModuleNamesAreTheTagsInSnakeCaseAndNameTheModuleFiles) {
  EXPECT_EQ(Context::moduleName("Pet Store"), "pet_store");
  EXPECT_EQ(Context::moduleName("PetStore"), "pet_store");
  // A tag with no letters or digits gives an empty module name, which uniqueModuleNames turns into
  // "tag".
  EXPECT_EQ(Context::moduleName("---"), "");
  EXPECT_EQ(Context::moduleIndexFile("pet_store"), "modules/pet_store/index");
  EXPECT_EQ(Context::moduleRouterFile("pet_store"), "modules/pet_store/routes");
}

}  // namespace
}  // namespace corvane::openapi_generator::server_express
