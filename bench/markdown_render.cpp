// Rendering every description of the GitHub document with markdownToHtml, beside md4c's own HTML
// renderer on the same texts with the same parser flags: the difference is what our handler, its
// escaping and the raw HTML filter cost. Bytes per second count Markdown bytes.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <md4c-html.h>
#include <md4c.h>
#include <nlohmann/json.hpp>

#include "bench_data.h"
#include "corvane/markdown/to_html.h"

namespace {

// Read in main only when it is a regular file; when it is missing, no description is collected and
// the run registers `skipped` instead.
std::filesystem::path const kDocument = corvane::bench::githubJson();

// Walks the whole JSON tree depth first and keeps every string found under a "description" key at
// any depth. A "description" key whose value is not a string, such as an object, is walked like
// any other value. Scalars end the recursion.
void collectDescriptions(nlohmann::json const& node, std::vector<std::string>& descriptions) {
  if (node.is_object()) {
    for (auto const& [key, value] : node.items()) {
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

// Sums the Markdown bytes of one pass; for example, texts of 10, 20 and 30 bytes give 60.
std::int64_t totalSize(std::vector<std::string> const& texts) {
  std::int64_t total = 0;
  for (auto const& text : texts) total += static_cast<std::int64_t>(text.size());
  return total;
}

// Both renderers must produce output, or the comparison measures nothing.
void reportOutput(benchmark::State& state, std::vector<std::string> const& descriptions,
                  std::size_t outputBytes) {
  // `outputBytes` holds the last pass only, so zero means that pass rendered every description to
  // nothing.
  if (outputBytes == 0) state.SkipWithError("no HTML was produced");
  // Bytes per second counts Markdown input: iterations times the bytes of one pass, so 100
  // iterations over 2,000,000 bytes report 200,000,000.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * totalSize(descriptions));
  state.counters["html_bytes_per_pass"] = static_cast<double>(outputBytes);
}

void renderWithMarkdownToHtml(benchmark::State& state,
                              std::vector<std::string> const& descriptions) {
  std::size_t outputBytes = 0;
  for (auto _ : state) {
    // Reset on each pass so the counter reports the output of one pass, not the sum over all
    // iterations.
    outputBytes = 0;
    for (auto const& text : descriptions) {
      std::string const html = corvane::markdown::markdownToHtml(text);
      outputBytes += html.size();
      benchmark::DoNotOptimize(html.data());
    }
  }
  reportOutput(state, descriptions, outputBytes);
}

// The md4c output callback: `userdata` is the `std::string` handed to `md_html`, and each chunk is
// appended to it in the order md4c emits it.
void appendOutput(MD_CHAR const* text, MD_SIZE size, void* userdata) {
  static_cast<std::string*>(userdata)->append(text, size);
}

void renderWithMd4cHtml(benchmark::State& state,
                        std::vector<std::string> const& descriptions) {  // the baseline
  std::size_t outputBytes = 0;
  for (auto _ : state) {
    outputBytes = 0;
    for (auto const& text : descriptions) {
      std::string html;
      // The string and its reservation are made inside the timed loop, so their cost is part of
      // the baseline.
      html.reserve(1024);
      // The parser flags MD_FLAG_TABLES and the renderer flags 0 keep the baseline comparable to
      // `markdownToHtml`.
      md_html(text.data(), static_cast<MD_SIZE>(text.size()), appendOutput, &html, MD_FLAG_TABLES,
              0);
      outputBytes += html.size();
      benchmark::DoNotOptimize(html.data());
    }
  }
  reportOutput(state, descriptions, outputBytes);
}

void skipped(benchmark::State& state) {
  state.SkipWithError("testdata/openapi/real-world/github not found");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> descriptions;
  if (std::filesystem::is_regular_file(kDocument)) {
    std::ifstream input(kDocument, std::ios::binary);
    // A malformed file makes `parse` throw, which ends the program before any benchmark runs.
    collectDescriptions(nlohmann::json::parse(input), descriptions);
  }
  // A document that exists but holds no description string also lands here.
  if (descriptions.empty()) {
    benchmark::RegisterBenchmark("markdown_render", skipped);
  } else {
    benchmark::RegisterBenchmark("md_html/github_descriptions", renderWithMd4cHtml, descriptions)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("markdownToHtml/github_descriptions", renderWithMarkdownToHtml,
                                 descriptions)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
