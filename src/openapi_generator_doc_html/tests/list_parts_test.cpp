// Listings split into part components. Astro renders a placed component as its body without the
// blanks at both ends, and drops the blanks between the children given to a named slot: seen so,
// a listing and its parts give what the one file gives. No file holds more entries than the limit,
// and a listing within the limit is written as it always was.

#include "list_parts.h"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "astro_config.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/tag.h"
#include "operation_group_page.h"
#include "operation_index_page.h"
#include "operation_test_support.h"
#include "resource_index_page.h"
#include "search_page.h"
#include "sidebar_operations.h"
#include "sidebar_resources.h"
#include "single_page.h"
#include "ungrouped_operations_page.h"

namespace corvane::openapi_generator::doc_html {
namespace {

using test::SiteDocument;
using ::testing::HasSubstr;

// Tag a holds more operations than a part takes, b and c fewer; four operations have no tag.
constexpr char const* kListedDocument = R"(openapi: 3.1.0
info: {title: T, version: "1"}
tags: [{name: a}, {name: b}, {name: c}]
paths:
  /a1: {get: {tags: [a], summary: one, responses: {"200": {description: ok}}}}
  /a2: {get: {tags: [a], responses: {"200": {description: ok}}}}
  /a3: {get: {tags: [a], responses: {"200": {description: ok}}}}
  /a4: {post: {tags: [a], responses: {"200": {description: ok}}}}
  /b1: {get: {tags: [b], responses: {"200": {description: ok}}}}
  /c1: {get: {tags: [c], responses: {"200": {description: ok}}}}
  /c2: {delete: {tags: [c], responses: {"200": {description: ok}}}}
  /u1: {get: {responses: {"200": {description: ok}}}}
  /u2: {get: {responses: {"200": {description: ok}}}}
  /u3: {get: {responses: {"200": {description: ok}}}}
  /u4: {get: {responses: {"200": {description: ok}}}}
components:
  schemas: {S1: {type: string}, S2: {type: string}, S3: {type: string}, S4: {type: string}}
)";

// Smaller than every listing below, so each must split. Tests that want one whole file use 1000
// instead.
constexpr std::size_t kListLimit = 3;

// What the site lists, one entry each.
std::size_t entriesIn(std::string_view text) {
  std::size_t count = 0;
  // Each marker starts one listed entry. Searching again from at + 1 counts every occurrence.
  // ListPart_ elements match none of these markers, so part placements are not counted as entries.
  for (std::string_view const marker :
       {"<Operation_", "<Resource_", "<SearchEntry\n", "<OperationItem\n", "<ResourceItem "}) {
    for (auto at = text.find(marker); at != std::string_view::npos;
         at = text.find(marker, at + 1)) {
      ++count;
    }
  }
  return count;
}

std::string_view bodyOf(std::string_view text) {
  // Searching from offset 4 skips the opening "---\n" of the front matter and finds the closing
  // one. A text without it is taken as all body.
  auto const end = text.find("---\n", 4);
  return end == std::string_view::npos ? text : text.substr(end + 4);
}

std::string_view trimmed(std::string_view text) {
  // Only spaces and newlines are stripped. An all-blank text gives an empty view.
  auto const first = text.find_first_not_of(" \n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

std::set<std::string> importsOf(std::string_view text) {
  std::set<std::string> lines;
  // The front matter is everything before the body. A set makes the comparison ignore order and
  // duplicates.
  std::string_view const front = text.substr(0, text.size() - bodyOf(text).size());
  for (std::size_t at = 0; at < front.size();) {
    auto end = front.find('\n', at);
    if (end == std::string_view::npos) end = front.size();
    std::string_view const line = front.substr(at, end - at);
    if (line.starts_with("import ")) lines.emplace(line);
    at = end + 1;
  }
  return lines;
}

// The path of the part file an import line names, in the project.
std::string partFileOf(std::string const& importLine) {
  // The + 2 skips the quote and the "@". For "import ListPart_1 from '@components/x.astro';" this
  // gives "src/components/x.astro".
  auto const start = importLine.find("'@components/") + 2;
  return "src/" + importLine.substr(start, importLine.rfind('\'') - start);
}

std::string replaced(std::string text, std::string const& from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // replaced again.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Astro drops the blanks before each operation given to the sidebar's "operations" slot.
std::string withoutSlotBlanks(std::string const& body) {
  return replaced(body, "\n    <OperationItem\n        href", "<OperationItem\n        href");
}

// text is the listing file as rendered. partImports is the union of the parts' import lines.
// astroBody is the listing's body with each part's trimmed body put in place of its element.
struct Rendered {
  std::string text;
  // Every file of the project that the rendering added beside the listing's own.
  std::vector<std::string> partTexts;
  std::set<std::string> partImports;
  std::string astroBody;
};

// Renders the listing, then places each part's body where the listing places the part.
Rendered renderSplit(SiteDocument& site, std::function<std::string(SiteDocument&)> const& render) {
  Rendered rendered{render(site), {}, {}, ""};
  std::string body(bodyOf(rendered.text));
  for (std::string const& line : importsOf(rendered.text)) {
    // Only ListPart_ imports name parts. The component name is the word between "import " and the
    // next space.
    if (!line.starts_with("import ListPart_")) continue;
    std::string const name = line.substr(7, line.find(' ', 7) - 7);
    std::string const& text = site.project().sourceFile(partFileOf(line))->text();
    rendered.partTexts.push_back(text);
    for (std::string const& partImport : importsOf(text)) rendered.partImports.insert(partImport);
    std::string_view const partBody = trimmed(bodyOf(text));
    // A part is placed either as a plain element or as a child of the sidebar's "operations" slot,
    // and both forms are replaced.
    body = replaced(body, "<" + name + " />", partBody);
    body = replaced(body, "<" + name + " slot=\"operations\" />", partBody);
  }
  // Slot blanks are dropped on both sides of the comparison, since Astro drops them too.
  rendered.astroBody = withoutSlotBlanks(body);
  return rendered;
}

struct ListingCase {
  char const* name;
  char const* configuration;
  std::function<std::string(SiteDocument&)> render;
};

// Each case pairs a listing with the doc_html settings under which the site writes it.
std::vector<ListingCase> listingCases() {
  auto const noLocale = std::nullopt;
  return {
      {"SearchPage", "{}", [=](SiteDocument& s) { return s.render<SearchPage>(noLocale); }},
      {"SinglePage", "{}", [=](SiteDocument& s) { return s.render<SinglePage>(noLocale); }},
      {"SidebarOperations", "{}",
       [=](SiteDocument& s) { return s.render<SidebarOperations>(noLocale); }},
      {"SidebarResources", "{}",
       [=](SiteDocument& s) { return s.render<SidebarResources>(noLocale); }},
      {"OperationIndexPage", R"({"resources": "separate"})",
       [=](SiteDocument& s) { return s.render<OperationIndexPage>(noLocale); }},
      {"GroupPage", R"({"operations": "group"})",
       [=](SiteDocument& s) {
         // The first tag is "a", whose four operations exceed the limit of three.
         return s.render<OperationGroupPage>(noLocale, s.document()->tags().front().get());
       }},
      {"UngroupedOperationsPage", R"({"operations": "group"})",
       [=](SiteDocument& s) { return s.render<UngroupedOperationsPage>(noLocale); }},
      {"ResourceIndexPage", R"({"operations": "separate"})",
       [=](SiteDocument& s) { return s.render<ResourceIndexPage>(noLocale); }},
  };
}

// A new site per call, so parts from an earlier rendering never stay in the project.
std::string renderWhole(ListingCase const& row, std::size_t limit) {
  SiteDocument site(kListedDocument);
  site.configure(row.configuration);
  site.context.setMaxListedEntries(limit);
  return row.render(site);
}

TEST(ListParts, PartsRenderWhatTheOneFileRenders) {
  for (ListingCase const& row : listingCases()) {
    SCOPED_TRACE(row.name);
    std::string const whole = renderWhole(row, 1000);
    SiteDocument site(kListedDocument);
    site.configure(row.configuration);
    site.context.setMaxListedEntries(kListLimit);
    Rendered const split = renderSplit(site, row.render);

    // Each listing holds more than three entries, so at least one part file must exist.
    ASSERT_FALSE(split.partTexts.empty());
    EXPECT_TRUE(site.context.listsInParts());
    EXPECT_EQ(split.astroBody, withoutSlotBlanks(std::string(bodyOf(whole))));
    // The components the one file imports are imported by the listing or by its parts.
    std::set<std::string> imports;
    for (std::string const& line : importsOf(split.text)) {
      if (!line.starts_with("import ListPart_")) imports.insert(line);
    }
    imports.insert(split.partImports.begin(), split.partImports.end());
    // Splitting moves component imports into the parts without losing or adding any.
    EXPECT_EQ(imports, importsOf(whole));
    EXPECT_LE(entriesIn(split.text), kListLimit);
    for (std::string const& part : split.partTexts) {
      // No part is empty, and none breaks the limit.
      EXPECT_GE(entriesIn(part), 1U);
      EXPECT_LE(entriesIn(part), kListLimit);
    }
  }
}

TEST(ListParts, AListingWithinTheLimitIsWrittenAsBefore) {
  for (ListingCase const& row : listingCases()) {
    SCOPED_TRACE(row.name);
    std::string const whole = renderWhole(row, 1000);
    SiteDocument site(kListedDocument);
    site.configure(row.configuration);
    // The limit equals the listing's entry count exactly, which shows a listing at the limit stays
    // whole.
    site.context.setMaxListedEntries(entriesIn(whole));
    EXPECT_EQ(row.render(site), whole);
    // Only the listing's own file: no part files were added.
    EXPECT_EQ(site.project().sourceFiles().size(), 1U);
    EXPECT_FALSE(site.context.listsInParts());
  }
}

TEST(ListParts, ASiteInPartsBundlesItsComponentsInChunksOfTheLimit) {
  SiteDocument site(kListedDocument);
  site.context.setMaxListedEntries(kListLimit);
  site.render<SinglePage>(std::nullopt);
  auto* file = site.project().addSourceFile("astro.config.mjs");
  AstroConfig config(&site.context, file);
  config.collectData();
  config.generateCode();
  std::size_t const files = site.project().sourceFiles().size();
  // Ceiling division: for example, 10 source files and a limit of 3 give (10 + 2) / 3 = 4 chunks.
  std::string const chunks = std::to_string((files + kListLimit - 1) / kListLimit);
  EXPECT_THAT(file->text(), HasSubstr("bundled in " + chunks + " chunks"));
  // Every component in one chunk.
  constexpr std::string_view kComponents = "src/components/";
  for (auto const& [path, component] : site.project().sourceFiles()) {
    if (!path.starts_with(kComponents)) continue;
    // Each component appears as one quoted path line in the config. The second search shows it is
    // in exactly one chunk.
    std::string const entry = "        '" + path.substr(kComponents.size()) + "',\n";
    auto const at = file->text().find(entry);
    EXPECT_NE(at, std::string::npos) << path;
    EXPECT_EQ(file->text().find(entry, at + 1), std::string::npos) << path;
  }
  EXPECT_THAT(file->text(), HasSubstr("export default chunkedConfig;"));
}

}  // namespace
}  // namespace corvane::openapi_generator::doc_html
