/*
 * Renders every "description" string found in a tree of JSON files and checks each output for two
 * things: no brace at all, and no element outside a fixed set of names. collectDescriptions
 * gathers the strings recursively, unexpectedElement scans the tags of one output, and the test
 * applies both to each file in turn. The test is skipped when the data directory is absent.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/markdown/to_html.h"
#include "corvane/test_support/test_support.h"

namespace corvane::markdown {
namespace {

void collectDescriptions(nlohmann::json const& node, std::vector<std::string>& descriptions) {
  if (node.is_object()) {
    for (auto const& [key, value] : node.items()) {
      // A "description" key that holds a non-string, such as an object, is descended into like any
      // other value.
      if (key == "description" && value.is_string()) {
        descriptions.push_back(value.get<std::string>());
      } else {
        collectDescriptions(value, descriptions);
      }
    }
  } else if (node.is_array()) {
    for (auto const& item : node) collectDescriptions(item, descriptions);
  }
}

// The names of the elements the renderer writes itself and those raw HTML may keep.
std::set<std::string, std::less<>> const kExpectedElements = {
    "a",    "abbr",   "b",          "bdi",     "bdo", "blockquote", "br",    "caption", "cite",
    "code", "col",    "colgroup",   "dd",      "del", "details",    "dfn",   "div",     "dl",
    "dt",   "em",     "figcaption", "figure",  "h1",  "h2",         "h3",    "h4",      "h5",
    "h6",   "hr",     "i",          "img",     "ins", "kbd",        "li",    "mark",    "ol",
    "p",    "pre",    "q",          "rp",      "rt",  "ruby",       "s",     "samp",    "small",
    "span", "strong", "sub",        "summary", "sup", "table",      "tbody", "td",      "tfoot",
    "th",   "thead",  "tr",         "u",       "ul",  "var",        "wbr"};

// Text '<' is always escaped, so every '<' in the output opens an element the renderer wrote.
std::string unexpectedElement(std::string_view html) {
  for (std::size_t pos = html.find('<'); pos != std::string_view::npos;
       pos = html.find('<', pos + 1)) {
    std::size_t start = pos + 1;
    // A closing tag is checked by the same name as its opening one.
    if (start < html.size() && html[start] == '/') ++start;
    // The name ends at a blank or '>'; with neither, end is npos and substr takes the rest of the
    // string.
    std::size_t const end = html.find_first_of(" >", start);
    std::string_view const name = html.substr(start, end - start);
    if (!kExpectedElements.contains(name)) return std::string(name);
  }
  return {};
}

TEST(MarkdownToHtmlRealWorld, EveryDescriptionRendersInert) {
  auto const dir = test_support::testDataDir() / "openapi" / "real-world";
  if (!std::filesystem::is_directory(dir)) {
    GTEST_SKIP() << "test data not found: " << dir << " (set CORVANE_TESTDATA)";
  }
  std::size_t rendered = 0;
  for (auto const& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream input(entry.path(), std::ios::binary);
    std::vector<std::string> descriptions;
    collectDescriptions(nlohmann::json::parse(input), descriptions);
    for (auto const& description : descriptions) {
      std::string const html = markdownToHtml(description);
      // Any brace would open an expression in an Astro file, so one brace anywhere in the output
      // fails the test.
      ASSERT_EQ(html.find_first_of("{}"), std::string::npos) << description << "\n=> " << html;
      ASSERT_EQ(unexpectedElement(html), "") << description << "\n=> " << html;
      ++rendered;
    }
  }
  // The lower bound shows the data set was found and read; a directory with no JSON files would
  // otherwise pass with nothing checked.
  EXPECT_GT(rendered, 10000U);
}

}  // namespace
}  // namespace corvane::markdown
