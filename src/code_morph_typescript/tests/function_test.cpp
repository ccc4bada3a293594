// The rendering of one function: comment, head with its parameters, and blocks indented by two.

#include "corvane/code_morph_typescript/function.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/code_morph_typescript/parameter.h"
#include "corvane/code_morph_typescript/type.h"

namespace corvane::code_morph::typescript {
namespace {

// A type node that writes a fixed expression.
class NamedType final : public Type {
 public:
  // No parent: the node is used alone, outside any tree.
  explicit NamedType(std::string text) : Type(nullptr), text_(std::move(text)) {}
  void emit(std::string& out) const override { out += text_; }

 private:
  std::string text_;
};

// The "// before" prefix shows that emit appends to out and does not replace what is already
// there.
std::string render(Function const& function) {
  std::string out = "// before\n";
  function.emit(out);
  return out;
}

TEST(TypeScriptFunction, HeadWritesEachKindOfParameterAndTheReturnType) {
  NamedType const pet("Pet");
  NamedType const promise("Promise<void>");
  Function function(nullptr);
  function.name = "f";
  function.exported = true;
  function.returnType = &promise;
  function.addParameter("bare");
  function.addParameter("text", "string")->optional = true;
  function.addParameter("node", &pet);
  Parameter* const both = function.addParameter("both", "number");
  both->type = &pet;  // the text wins
  function.addParameter("maybe")->optional = true;
  // Traced: "bare" and "maybe?" have no type and get no annotation, "node" writes the type node,
  // and "both" writes its text "number" instead of Pet.
  EXPECT_EQ(render(function),
            "// before\n"
            "export function f(bare, text?: string, node: Pet, both: number, maybe?): "
            "Promise<void> {\n}\n");
}

TEST(TypeScriptFunction, CommentGoesAboveTheAsyncHead) {
  Function function(nullptr);
  function.name = "listPets";
  function.async = true;
  function.docComment = "/**\n * List pets\n */";
  EXPECT_EQ(render(function),
            "// before\n/**\n * List pets\n */\nasync function listPets() {\n}\n");
}

struct BlockCase {
  char const* name;
  char const* block;
  char const* body;
};

// Each case is added as the function's only block. In the dedent cases the leading newline and the
// trailing blanks are dropped and the common four-blank indent is removed, then two blanks are
// added back.
constexpr BlockCase kBlockCases[] = {
    {"OneLine", "return x;", "  return x;\n"},
    {"LinesKeepTheirRelativeIndent", "if (x) {\n  y();\n}", "  if (x) {\n    y();\n  }\n"},
    {"IndentedLiteralIsDedented", "\n    return x;\n  ", "  return x;\n"},
    {"IndentedGroupKeepsItsShape", "\n    if (x) {\n      y();\n    }\n  ",
     "  if (x) {\n    y();\n  }\n"},
    {"EmptyLinesInsideAreIndentedToo", "a();\n\nb();", "  a();\n  \n  b();\n"},
    {"EmptyBlockGivesAnEmptyLine", "", "\n"},
};

class FunctionBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(FunctionBlockTest, IsWrittenIndentedByTwoBlanks) {
  Function function(nullptr);
  function.name = "f";
  function.addBlock(GetParam().block);
  EXPECT_EQ(render(function), std::string("// before\nfunction f() {\n") + GetParam().body + "}\n");
}

// Uses each case's name as its test name, so the names must stay valid identifiers and distinct.
INSTANTIATE_TEST_SUITE_P(Blocks, FunctionBlockTest, ::testing::ValuesIn(kBlockCases),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Removing index 0 moves "b" to 0 and "c" to 1. After clearing, index 0 throws and the head is
// written with "()".
TEST(TypeScriptFunction, ParametersAreReachedRemovedAndClearedByIndex) {
  Function function(nullptr);
  function.addParameter("a");
  function.addParameter("b");
  function.addParameter("c");
  EXPECT_EQ(function.parameter(2)->name, "c");
  EXPECT_THROW(function.parameter(3), std::out_of_range);
  function.removeParameter(0);
  EXPECT_EQ(function.parameter(0)->name, "b");
  EXPECT_EQ(static_cast<Function const&>(function).parameter(1)->name, "c");
  function.clearParameters();
  EXPECT_THROW(function.parameter(0), std::out_of_range);
  function.name = "f";
  EXPECT_EQ(render(function), "// before\nfunction f() {\n}\n");
}

}  // namespace
}  // namespace corvane::code_morph::typescript
