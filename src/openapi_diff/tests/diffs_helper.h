#pragma once

// Test helpers for the comparers: read two documents, run the document comparer over them the way
// the differ does (no scope open, the read results handed to the context), and summarise the
// detailed report as one line per change.

#include <memory>
#include <string>
#include <vector>

#include "configuration.h"
#include "context.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "diffs/openapi_diff.h"
#include "formatters/utils.h"
#include "listed_changes.h"
#include "reports/detailed.h"
#include "rule_words.h"

namespace corvane::openapi_diff::test {

using Lines = std::vector<std::string>;

inline void runDiff(openapi::OpenAPIReadResult const& source,
                    openapi::OpenAPIReadResult const& dest, Configuration& config, Report& report) {
  Context context(config, &report);
  context.setSource(&source);
  context.setDest(&dest);
  OpenAPIDiff(nullptr).process(source.openapi.get(), dest.openapi.get(), context);
}

// A document whose response schema starts a chain of component schemas S0, S1, ... S<links>, each
// holding a reference to the next in the `holder` form ("{allOf: [%]}", each % standing for the
// reference), the last `last`. S<n> stands on line 14 + n.
inline std::string schemaChain(std::string const& holder, int links,
                               std::string const& last = "{type: string}") {
  std::string text =
      "openapi: 3.0.3\ninfo: {title: Chain, version: 1.0.0}\npaths:\n  /a:\n    get:\n"
      "      responses:\n        '200':\n          description: ok\n          content:\n"
      "            application/json:\n"
      "              schema: {$ref: '#/components/schemas/S0'}\ncomponents:\n  schemas:\n";
  for (int i = 0; i < links; ++i) {
    text += "    S" + std::to_string(i) + ": ";
    std::string const next = "{$ref: '#/components/schemas/S" + std::to_string(i + 1) + "'}";
    for (char const c : holder) {
      if (c == '%') {
        text += next;
      } else {
        text += c;
      }
    }
    text += "\n";
  }
  return text + "    S" + std::to_string(links) + ": " + last + "\n";
}

// "type severity key", then " name" for a key change or " #index" for an element change.
inline std::string describe(Change const& change) {
  std::string line = changeTypeToString(change.type) + " " + severityToString(change.severity) +
                     " " + configKeyToPropertyName(change.configKey);
  if (!change.name.empty()) line += " " + change.name;
  if (change.index != Change::kNoIndex) line += " #" + std::to_string(change.index);
  return line;
}

class DiffTest : public ::testing::Test {
 protected:
  // YAML document texts; "openapi" and "info" are filled in when the text lacks them.
  static std::string complete(std::string const& body) {
    std::string text = body;
    if (text.find("openapi:") == std::string::npos) text = "openapi: 3.1.0\n" + text;
    if (text.find("info:") == std::string::npos) text += "\ninfo: {title: T, version: '1'}\n";
    return text;
  }

  std::unique_ptr<openapi::OpenAPIReadResult> read(std::string const& body) {
    std::string const text = complete(body);
    auto result = openapi::readFromString(text, FileFormat::YAML);
    EXPECT_TRUE(result->issues.empty()) << text << openapi::issueReport(*result);
    return result;
  }

  // Diffs the two texts under the recommended rules (or `rules`) and returns the summary lines.
  Lines diff(std::string const& sourceText, std::string const& destText,
             std::string const& rules = "extends: [recommended]") {
    source_ = read(sourceText);
    dest_ = read(destText);
    config_ = std::make_unique<Configuration>();
    config_->fromJV(yaml(rules)->root());
    report_ = std::make_unique<DetailedReport>();
    runDiff(*source_, *dest_, *config_, *report_);
    Lines lines;
    for (Change const& change : listedChanges(*report_)) lines.push_back(describe(change));
    return lines;
  }

  // The same lines without the severity word.
  Lines kinds(std::string const& sourceText, std::string const& destText,
              std::string const& rules = "extends: [recommended]") {
    Lines lines = diff(sourceText, destText, rules);
    for (std::string& line : lines) {
      std::size_t const first = line.find(' ');
      std::size_t const second = line.find(' ', first + 1);
      line.erase(first, second - first);
    }
    return lines;
  }

  std::vector<Change> changes() const { return listedChanges(*report_); }
  openapi::OpenAPI const* sourceRoot() const { return source_->openapi.get(); }
  openapi::OpenAPI const* destRoot() const { return dest_->openapi.get(); }
  Pos destPos(openapi::Node const* node) const { return dest_->nodePos(node); }
  Pos sourcePos(openapi::Node const* node) const { return source_->nodePos(node); }

  std::unique_ptr<openapi::OpenAPIReadResult> source_;
  std::unique_ptr<openapi::OpenAPIReadResult> dest_;
  std::unique_ptr<Configuration> config_;
  std::unique_ptr<DetailedReport> report_;
};

}  // namespace corvane::openapi_diff::test
