/*
 * Tests the TypeScript project over an in-memory file system. A module name becomes a path under
 * src with a .ts suffix, below the project path when one is set. The configuration files are
 * single objects, created on the first request and written at the project root. Saving renders
 * each source file's nodes into its text and then writes every file.
 */
#include "corvane/code_morph_typescript/project.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/filesystem.h"

namespace corvane::code_morph::typescript {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(TypeScriptProject, ModulesGoUnderSrcAndTheConfigurationFilesAtTheRoot) {
  MemoryFileSystem fs;
  Project project(&fs);
  project.setPath("out");
  project.addModuleFile("api/pets")->addImport("./utils", "a");
  project.addModuleFile("utils")->setText("export const a = 1;\n");
  // Asking twice returns the same object, so each configuration file is made once and kept by the
  // project.
  EXPECT_EQ(project.tsConfigFile(), project.tsConfigFile());
  EXPECT_EQ(project.packageJsonFile(), project.packageJsonFile());
  project.save();
  // files() is a byte-ordered set, so package.json sorts first, the src/ paths next and
  // tsconfig.json last.
  EXPECT_THAT(fs.files(), ElementsAre("out/package.json", "out/src/api/pets.ts", "out/src/utils.ts",
                                      "out/tsconfig.json"));
  EXPECT_EQ(fs.read("out/src/api/pets.ts"), "import { a } from \"./utils\";\n");
  EXPECT_EQ(fs.read("out/src/utils.ts"), "export const a = 1;\n");
}

TEST(TypeScriptProject, EveryFileIsATypeScriptFile) {
  MemoryFileSystem fs;
  Project project(&fs);
  base::Project& asBase = project;
  // Even through the base interface, addSourceFile yields the TypeScript SourceFile. Lookup by
  // path then finds the same object that getOrCreateSourceFile returns.
  EXPECT_NE(dynamic_cast<SourceFile*>(asBase.addSourceFile("src/a.ts")), nullptr);
  EXPECT_EQ(project.sourceFile("src/a.ts"), project.getOrCreateSourceFile("src/a.ts"));
  Project const& constProject = project;
  EXPECT_EQ(constProject.sourceFile("src/a.ts")->path(), "src/a.ts");
}

TEST(TypeScriptProject, MissingAndDuplicateFilesAreNamedInTheError) {
  MemoryFileSystem fs;
  Project project(&fs);
  project.setPath("out");
  project.addModuleFile("index");
  // Both messages carry the full path, with src/ and .ts, rather than the module name that was
  // passed in.
  EXPECT_THAT([&] { project.addModuleFile("index"); },
              ThrowsMessage<std::runtime_error>(StrEq("Source file already exists: src/index.ts")));
  EXPECT_THAT([&] { project.sourceFile("src/other.ts"); },
              ThrowsMessage<std::runtime_error>(StrEq("Source file not found: src/other.ts")));
}

TEST(TypeScriptProject, SavingTwiceRepeatsTheRenderingOfNodes) {
  MemoryFileSystem fs;
  Project project(&fs);
  project.addModuleFile("a")->addFunction("f");
  project.save();
  project.save();
  // Each save appends the rendered nodes to the file's text again, so two saves give the function
  // twice. With no path set, the file lands at src/a.ts.
  EXPECT_EQ(fs.read("src/a.ts"), "function f() {\n}\nfunction f() {\n}\n");
}

}  // namespace
}  // namespace corvane::code_morph::typescript
