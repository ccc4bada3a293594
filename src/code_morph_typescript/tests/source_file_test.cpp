// How a TypeScript module built from nodes is rendered: one declaration per module, names in the
// order of first addition, functions separated by one empty line, exports last.

#include "corvane/code_morph_typescript/source_file.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/code_morph_typescript/parameter.h"

namespace corvane::code_morph::typescript {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// Collects the rendering through the emit overload that appends to a caller's string, so each test
// compares one returned text.
std::string render(SourceFile const& file) {
  std::string out;
  file.emit(out);
  return out;
}

TEST(TypeScriptSourceFile, ImportsGroupByModuleInOrderOfFirstUse) {
  SourceFile file(nullptr, "a.ts");
  file.addImport("./utils", "a");
  file.addImport("./types", "T");
  // A later name for a module already seen joins that module's declaration, so ./utils keeps its
  // first position even though ./types came in between.
  file.addImport("./utils", "b");
  file.addImport("./utils", "a");
  file.addImport("./types", "U");
  // A repeated name is kept once, and type imports merge into the same declaration as value
  // imports. T therefore appears once, and V is appended after U.
  file.addTypeImport("./types", "T");
  file.addTypeImport("./types", "V");
  EXPECT_EQ(render(file),
            "import { a, b } from \"./utils\";\n"
            "import { T, U, V } from \"./types\";\n");
}

TEST(TypeScriptSourceFile, StarHidesTheOtherNamesOfItsDeclaration) {
  SourceFile file(nullptr, "index.ts");
  file.addExport("./a", "x");
  // Once a star export exists for ./a, the named export x is dropped from the output. The second
  // star export adds nothing.
  file.addStarExport("./a");
  file.addStarExport("./a");
  file.addExport("./b", "y");
  file.addExport("./b", "z");
  // An import whose only name is * renders as a star import, without braces.
  file.addImport("./c", "*");
  EXPECT_EQ(render(file),
            "import * from \"./c\";\n"
            "export * from \"./a\";\n"
            "export { y, z } from \"./b\";\n");
}

TEST(TypeScriptSourceFile, RendersImportsFunctionsAndExportsInThatOrder) {
  SourceFile file(nullptr, "actions.ts");
  file.addExport("./x", "x");
  file.addImport("./utils", "makeUrl");
  file.addImport("./utils", "callJson");
  file.addImport("./types", "Pet");
  Function* const getPet = file.addFunction("getPet");
  getPet->async = true;
  getPet->exported = true;
  getPet->addParameter("params", "Record<string, unknown>");
  // addParameter returns the parameter, so its flags can be set directly; optional puts '?' before
  // the colon.
  getPet->addParameter("extraParams", "ExtraCallParams")->optional = true;
  getPet->addBlock("const url = makeUrl(params);");
  getPet->addBlock("return callJson(url);");
  Function* const second = file.addFunction("second");
  second->docComment = "/**\n * Second\n */";
  // One empty line follows the imports and one separates functions, but none comes before the
  // exports. A doc comment is written verbatim on the lines above its function.
  EXPECT_EQ(render(file),
            "import { makeUrl, callJson } from \"./utils\";\n"
            "import { Pet } from \"./types\";\n"
            "\n"
            "export async function getPet(params: Record<string, unknown>, "
            "extraParams?: ExtraCallParams) {\n"
            "  const url = makeUrl(params);\n"
            "  return callJson(url);\n"
            "}\n"
            "\n"
            "/**\n"
            " * Second\n"
            " */\n"
            "function second() {\n"
            "}\n"
            "export { x } from \"./x\";\n");
}

TEST(TypeScriptSourceFile, WithoutImportsTheFirstFunctionStartsTheText) {
  SourceFile file(nullptr, "a.ts");
  file.addFunction("one");
  file.addFunction("two");
  // With no imports there is no leading empty line; the blank line appears only between the two
  // functions.
  EXPECT_EQ(render(file), "function one() {\n}\n\nfunction two() {\n}\n");
}

TEST(TypeScriptSourceFile, NodesAreAppendedToTheTextAndABareFileKeepsIt) {
  SourceFile withText(nullptr, "utils.ts");
  withText.setText("export const a = 1;\n");
  // Without nodes, emit leaves the set text exactly as it was.
  withText.emit();
  EXPECT_EQ(withText.text(), "export const a = 1;\n");

  SourceFile mixed(nullptr, "mixed.ts");
  mixed.setText("// head\n");
  mixed.addImport("./a", "a");
  mixed.emit();
  // Nodes render after the existing text rather than replacing it.
  EXPECT_EQ(mixed.text(), "// head\nimport { a } from \"./a\";\n");
}

TEST(TypeScriptSourceFile, SecondFunctionOfANameFailsAndLeavesTheFileAsItWas) {
  SourceFile file(nullptr, "a.ts");
  file.addFunction("listPets")->addBlock("return 1;");
  EXPECT_THAT([&] { file.addFunction("listPets"); },
              ThrowsMessage<std::runtime_error>(StrEq("Function already exists listPets")));
  // The failed addition leaves only the original function, body included.
  ASSERT_EQ(file.functions.size(), 1U);
  EXPECT_EQ(render(file), "function listPets() {\n  return 1;\n}\n");
}

TEST(TypeScriptSourceFile, NodesBelongToTheirFile) {
  SourceFile file(nullptr, "a.ts");
  file.addImport("./a", "a");
  file.addExport("./b", "b");
  Function* const function = file.addFunction("f");
  // Each node's parent is the node that contains it: the file for imports, exports and functions,
  // and the function for its parameters.
  EXPECT_EQ(file.imports.front()->parent(), &file);
  EXPECT_EQ(file.exports.front()->parent(), &file);
  EXPECT_EQ(function->parent(), &file);
  EXPECT_EQ(function->addParameter("p")->parent(), function);
}

}  // namespace
}  // namespace corvane::code_morph::typescript
