/*
 * Checks where Astro files are stored and in what order, that every file is an Astro file, and how
 * duplicates and missing lookups fail.
 */
#include "corvane/code_morph_astro/project.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/foundation/filesystem.h"

namespace corvane::code_morph::astro {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

TEST(AstroProject, PagesComponentsAndNamedFilesLandWhereTheSiteExpectsThem) {
  MemoryFileSystem fs;
  Project project(&fs);
  project.setPath("site");
  project.addPageFile("index")->setText("<Layout />");
  project.addPageFile("operations/get-pet");
  project.addComponentFile("Sidebar");
  EXPECT_EQ(project.tailwindConfigFile(), project.tailwindConfigFile());
  project.tsConfigFile();
  project.packageJsonFile();
  project.astroConfigFile();
  project.readmeFile();
  std::vector<std::string> order;
  // The map orders the keys bytewise, so upper-case "README.md" comes before the lower-case names,
  // and "src/components" comes before "src/pages".
  for (auto const& [path, file] : project.sourceFiles()) order.push_back(path);
  EXPECT_THAT(order, ElementsAre("site/README.md", "site/astro.config.mjs", "site/package.json",
                                 "site/src/components/Sidebar.astro", "site/src/pages/index.astro",
                                 "site/src/pages/operations/get-pet.astro",
                                 "site/tailwind.config.cjs", "site/tsconfig.json"));
  // Sidebar was never given text, so it is written as an empty file.
  project.save();
  EXPECT_EQ(fs.read("site/src/pages/index.astro"), "<Layout />");
  EXPECT_TRUE(fs.exists("site/src/components/Sidebar.astro"));
  EXPECT_EQ(fs.read("site/src/components/Sidebar.astro"), "");
}

TEST(AstroProject, EveryFileIsAnAstroFile) {
  MemoryFileSystem fs;
  Project project(&fs);
  base::Project& asBase = project;
  // Called through the base reference, the virtual addSourceFile and factory still produce an
  // Astro file.
  EXPECT_NE(dynamic_cast<SourceFile*>(asBase.addSourceFile("public/openapi.yaml")), nullptr);
  EXPECT_EQ(project.sourceFile("public/openapi.yaml")->path(), "public/openapi.yaml");
  // The second call finds the stored file rather than adding a new one.
  EXPECT_EQ(project.getOrCreateSourceFile("public/openapi.yaml"),
            project.sourceFile("public/openapi.yaml"));
}

TEST(AstroProject, SecondPageOfTheSameNameFailsWithItsPath) {
  MemoryFileSystem fs;
  Project project(&fs);
  project.setPath("site");
  project.addPageFile("index");
  // The message gives the path as passed to addSourceFile, "src/pages/index.astro", not the joined
  // "site/..." key.
  EXPECT_THAT([&] { project.addPageFile("index"); },
              ThrowsMessage<std::runtime_error>(
                  StrEq("Source file already exists: src/pages/index.astro")));
  // The lookup uses std::map::at, which throws for a key that is not stored.
  EXPECT_THROW(project.sourceFile("src/pages/missing.astro"), std::out_of_range);
}

}  // namespace
}  // namespace corvane::code_morph::astro
