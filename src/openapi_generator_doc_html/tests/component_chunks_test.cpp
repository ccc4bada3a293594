// The chunks a site's components are bundled in: every import goes to the importer's chunk or an
// earlier one, so no two chunks import each other; files that import each other share a chunk;
// the chunks hold about as many components each.

#include "component_chunks.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/code_morph_astro/project.h"
#include "corvane/code_morph_astro/source_file.h"
#include "corvane/foundation/filesystem.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using ::testing::ElementsAre;

// The position of each file's group in the import order.
std::vector<std::size_t> groupPositions(ImportGraph const& imports) {
  std::vector<std::size_t> position(imports.size(), imports.size());
  std::vector<std::vector<std::size_t>> const groups = importOrder(imports);
  for (std::size_t index = 0; index < groups.size(); ++index) {
    for (std::size_t file : groups[index]) {
      EXPECT_EQ(position[file], imports.size()) << "file " << file << " in two groups";
      position[file] = index;
    }
  }
  return position;
}

struct GraphCase {
  char const* name;
  ImportGraph imports;
  // Files that import each other in a circle, and must share a group and a chunk.
  std::vector<std::vector<std::size_t>> circles;
};

std::vector<GraphCase> graphCases() {
  return {
      {"Unconnected", {{}, {}, {}, {}, {}}, {}},
      {"Chain", {{1}, {2}, {3}, {4}, {}}, {}},
      {"ChainBackwards", {{}, {0}, {1}, {2}, {3}}, {}},
      {"Diamond", {{1, 2}, {3}, {3}, {}}, {}},
      {"ListingsOfOperationsAndUsages",
       {{1, 2}, {3, 4}, {5, 6}, {7}, {8}, {9}, {10}, {}, {}, {}, {}},
       {}},
      {"SelfImport", {{0, 1}, {}}, {{0}}},
      {"Circle", {{1}, {2}, {0}, {0}}, {{0, 1, 2}}},
      {"CircleEnteredLate", {{1}, {2}, {3}, {1, 4}, {}}, {{1, 2, 3}}},
      {"TwoCirclesInAChain", {{1}, {0, 2}, {3}, {2, 4}, {}, {4}}, {{0, 1}, {2, 3}}},
      {"CirclesSharingAFile", {{1}, {0, 2}, {1}, {}}, {{0, 1, 2}}},
  };
}

class ImportGraphs : public ::testing::TestWithParam<GraphCase> {};

TEST_P(ImportGraphs, EveryFileComesAfterWhatItImportsOnce) {
  ImportGraph const& imports = GetParam().imports;
  std::vector<std::size_t> const position = groupPositions(imports);
  for (std::size_t file = 0; file < imports.size(); ++file) {
    ASSERT_LT(position[file], imports.size()) << "file " << file << " in no group";
    for (std::size_t imported : imports[file]) {
      EXPECT_LE(position[imported], position[file]) << file << " imports " << imported;
    }
  }
  for (std::vector<std::size_t> const& circle : GetParam().circles) {
    for (std::size_t file : circle) EXPECT_EQ(position[file], position[circle.front()]);
  }
}

TEST_P(ImportGraphs, ChunksImportOnlyThemselvesAndChunksBefore) {
  ImportGraph const& imports = GetParam().imports;
  for (std::size_t chunks : {1U, 2U, 3U, 4U, 20U}) {
    SCOPED_TRACE(chunks);
    std::vector<std::optional<std::size_t>> const chunkOf = assignChunks(imports, 0, chunks);
    std::vector<std::size_t> sizes(chunks);
    for (std::size_t file = 0; file < imports.size(); ++file) {
      ASSERT_TRUE(chunkOf[file].has_value());
      ASSERT_LT(*chunkOf[file], chunks);
      ++sizes[*chunkOf[file]];
      for (std::size_t imported : imports[file]) {
        EXPECT_LE(*chunkOf[imported], *chunkOf[file]) << file << " imports " << imported;
      }
    }
    for (std::vector<std::size_t> const& circle : GetParam().circles) {
      for (std::size_t file : circle) EXPECT_EQ(chunkOf[file], chunkOf[circle.front()]);
    }
    // Without circles every file is a group of its own, and the chunks differ by one file at most.
    if (GetParam().circles.empty()) {
      auto const [smallest, largest] = std::minmax_element(sizes.begin(), sizes.end());
      EXPECT_LE(*largest - *smallest, 1U);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportGraphs, ::testing::ValuesIn(graphCases()),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

// Rollup runs a module's imports in their order before the module itself, depth first from the
// entries; the order follows it.
TEST(ImportOrder, FollowsTheImportsInTheirOrderDepthFirst) {
  ImportGraph const imports = {{3, 1}, {2}, {}, {4}, {}, {0}};
  std::vector<std::vector<std::size_t>> const groups = importOrder(imports);
  EXPECT_THAT(groups, ElementsAre(ElementsAre(4), ElementsAre(3), ElementsAre(2), ElementsAre(1),
                                  ElementsAre(0), ElementsAre(5)));
}

TEST(ImportOrder, ALongChainIsNoDeepCallStack) {
  std::size_t const length = 300'000;
  ImportGraph imports(length);
  for (std::size_t file = 0; file + 1 < length; ++file) imports[file] = {file + 1};
  imports.back() = {0};
  std::vector<std::vector<std::size_t>> const groups = importOrder(imports);
  ASSERT_EQ(groups.size(), 1U);
  EXPECT_EQ(groups.front().size(), length);
}

TEST(AssignChunks, PagesLeadTheWalkAndGetNoChunk) {
  // Page 0 lists component 3, page 1 component 2; 3 and 2 import their usage components 4 and 5.
  ImportGraph const imports = {{3}, {2}, {5}, {4}, {}, {}};
  std::vector<std::optional<std::size_t>> const chunkOf = assignChunks(imports, 2, 2);
  EXPECT_THAT(chunkOf, ElementsAre(std::nullopt, std::nullopt, 1, 0, 0, 1));
}

TEST(AssignChunks, ACircleStaysWholeInTheChunkItStartsIn) {
  // Two files a chunk: the circle of 2, 3 and 4 starts in the second and keeps 4 from the third.
  ImportGraph const imports = {{}, {}, {3}, {4}, {2}, {}};
  EXPECT_THAT(assignChunks(imports, 0, 3), ElementsAre(0, 0, 1, 1, 1, 2));
}

struct ImportsCase {
  char const* name;
  std::string_view text;
  std::vector<std::string_view> components;
};

std::vector<ImportsCase> importsCases() {
  return {
      {"SingleAndDoubleQuotes",
       "---\nimport A from '@components/operations/A.astro';\n"
       "import B from \"@components/schema_usage/B.astro\";\n---\n",
       {"operations/A.astro", "schema_usage/B.astro"}},
      {"TemplatePackageAndBlankLinesSkipped",
       "---\nimport Operation from 'pkg/src/components/Operation.astro';\n\n"
       "import Part from '@components/de/parts/index_1.astro';\n---\n<Part />",
       {"de/parts/index_1.astro"}},
      {"BodyIsNoFrontmatter",
       "---\nimport A from '@components/A.astro';\n---\n"
       "import B from '@components/B.astro';\n",
       {"A.astro"}},
      {"NoFrontmatter", "import A from '@components/A.astro';\n", {}},
      {"UnclosedOrMismatchedQuotes",
       "---\nimport A from '@components/A.astro;\nimport B from '@components/B.astro\";\n"
       "import C from '@components/C.astro'\n",
       {"C.astro"}},
  };
}

class ComponentImports : public ::testing::TestWithParam<ImportsCase> {};

TEST_P(ComponentImports, AreTheFrontmatterImportsOfComponents) {
  EXPECT_EQ(componentImportsOf(GetParam().text), GetParam().components);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComponentImports, ::testing::ValuesIn(importsCases()),
                         [](auto const& paramInfo) { return std::string(paramInfo.param.name); });

class ProjectChunks : public ::testing::Test {
 protected:
  ProjectChunks() : fs_(memoryFileSystem()), project_(fs_.get()) { project_.setPath("out"); }

  // An Astro file importing the given components, each under a name of its own.
  void add(std::string const& path, std::vector<std::string> const& components) {
    std::string text = "---\nimport Layout from 'pkg/src/layouts/Layout.astro';\n";
    for (std::size_t index = 0; index < components.size(); ++index) {
      text +=
          "import C" + std::to_string(index) + " from '@components/" + components[index] + "';\n";
    }
    project_.addSourceFile(path)->setText(text + "---\n<Layout />\n");
  }

  // A single-page site: the page lists two parts of two operations each; every operation imports
  // its usage list; the search page lists one part.
  void addSite() {
    add("src/pages/index.astro", {"Sidebar.astro", "parts/index_1.astro", "parts/index_2.astro"});
    add("src/pages/search.astro", {"Sidebar.astro", "parts/search_1.astro"});
    add("src/components/Sidebar.astro", {});
    add("src/components/parts/index_1.astro", {"operations/B.astro", "operations/A.astro"});
    add("src/components/parts/index_2.astro", {"operations/D.astro", "operations/C.astro"});
    add("src/components/parts/search_1.astro", {});
    for (std::string const name : {"A", "B", "C", "D"}) {
      add("src/components/operations/" + name + ".astro", {"operation_usage/" + name + ".astro"});
      add("src/components/operation_usage/" + name + ".astro", {});
    }
    project_.addSourceFile("astro.config.mjs");
  }

  std::unique_ptr<FileSystem> fs_;
  code_morph::astro::Project project_;
};

TEST_F(ProjectChunks, ComponentsInTheOrderThePagesRunThem) {
  addSite();
  // Run from the index page: the sidebar, then each operation after its usage list, each part
  // after its operations; the search page's part last.
  EXPECT_EQ(componentChunks(project_, 3), nlohmann::json::parse(R"({
    "components-0": ["Sidebar.astro", "operation_usage/A.astro", "operation_usage/B.astro",
                     "operations/B.astro"],
    "components-1": ["operation_usage/D.astro", "operations/A.astro", "operations/D.astro",
                     "parts/index_1.astro"],
    "components-2": ["operation_usage/C.astro", "operations/C.astro", "parts/index_2.astro",
                     "parts/search_1.astro"]})"));
}

TEST_F(ProjectChunks, NamesSortAsTheirNumbers) {
  addSite();
  nlohmann::json const chunks = componentChunks(project_, 12);
  std::vector<std::string> names;
  for (auto const& [name, files] : chunks.items()) names.push_back(name);
  EXPECT_THAT(names,
              ElementsAre("components-00", "components-01", "components-02", "components-03",
                          "components-04", "components-05", "components-06", "components-07",
                          "components-08", "components-09", "components-10", "components-11"));
}

TEST_F(ProjectChunks, ASiteWithoutComponentsHasNoChunks) {
  add("src/pages/index.astro", {"Overview.astro"});
  EXPECT_EQ(componentChunks(project_, 2), nlohmann::json::object());
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
