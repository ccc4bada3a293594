// Renders a Checkstyle report of 10,000 issues from its parsed template, beside a hand-written loop
// of fmt calls that produces the same bytes from the same data, and parses templates of growing
// size to show that parsing time grows linearly.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "corvane/template/environment.h"

namespace {

using nlohmann::json;

constexpr std::string_view kCheckstyle =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<checkstyle version=\"1.0.0\">{% for file in files %}\n"
    "  <file name=\"{{file.path}}\">\n"
    "    {% for issue in file.issues %}\n"
    "      <error line=\"{{issue.line}}\" severity=\"{{issue.severity}}\" "
    "message=\"{{issue.message}}\" source=\"{{issue.ruleId}}\"/>\n"
    "    {% endfor %}\n"
    "  </file>\n"
    "{% endfor %}</checkstyle>";

// 50 files of 200 issues each; the strings are already escaped for XML, as the formatter does.
json makeReport() {
  // There are 50 files of 200 issues each, which gives the 10,000 issues named in the benchmarks.
  json files = json::array();
  for (int file = 0; file < 50; ++file) {
    json issues = json::array();
    for (int issue = 0; issue < 200; ++issue) {
      // `line` runs 10, 13, … 607. Issues 0, 3, … 198 (67 of the 200) are warnings and the rest
      // are errors. `column` is carried in the data but neither renderer prints it.
      issues.push_back(
          {{"line", 10 + issue * 3},
           {"column", 5},
           {"severity", issue % 3 == 0 ? "warning" : "error"},
           {"message", fmt::format("Operation &quot;op{}&quot; must define an id", issue)},
           {"ruleId", "operation-id-defined"}});
    }
    files.push_back({{"path", fmt::format("/work/apis/service-{}/openapi.yaml", file)},
                     {"issues", std::move(issues)}});
  }
  // The only top-level key is "files", which both renderers iterate.
  return json{{"files", std::move(files)}};
}

// Returns a reference into the JSON value, so no string is copied per field; `get_ref` throws
// `type_error` if the value is not a string.
std::string const& text(json const& value) { return value.get_ref<std::string const&>(); }

// The baseline: the same bytes written by hand.
std::string renderWithFmt(json const& data) {
  fmt::memory_buffer out;
  fmt::format_to(std::back_inserter(out),
                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<checkstyle version=\"1.0.0\">");
  for (auto const& file : data["files"]) {
    // The trailing "\n    " stands for the indentation before the inner for tag in the template.
    fmt::format_to(std::back_inserter(out), "\n  <file name=\"{}\">\n    ", text(file["path"]));
    for (auto const& issue : file["issues"]) {
      fmt::format_to(
          std::back_inserter(out),
          "\n      <error line=\"{}\" severity=\"{}\" message=\"{}\" source=\"{}\"/>\n    ",
          issue["line"].get<std::uint64_t>(), text(issue["severity"]), text(issue["message"]),
          text(issue["ruleId"]));
    }
    // Matches the text between the inner endfor and the outer endfor.
    fmt::format_to(std::back_inserter(out), "\n  </file>\n");
  }
  fmt::format_to(std::back_inserter(out), "</checkstyle>");
  return fmt::to_string(out);
}

// The template is parsed once outside the timed loop, so only rendering is timed.
void renderTemplate(benchmark::State& state, json const& data) {
  corvane::tpl::Environment env;
  auto const parsed = env.parse(kCheckstyle);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string out = env.render(parsed, data);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  // Unlike the Markdown benchmark, bytes here count output: iterations times the size of the last
  // render.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void renderFmtLoop(benchmark::State& state, json const& data) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string out = renderWithFmt(data);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// A template of `copies` repetitions of a chunk with nested statements, comments and expressions.
std::string makeLargeTemplate(std::int64_t copies) {
  // Every chunk has the same length, so the text size is `copies` times that length.
  std::string text;
  for (std::int64_t i = 0; i < copies; ++i) {
    text +=
        "{# chunk #}<ul>{% for item in items -%}\n  {%- if item.a > 1 and not item.b %}"
        "<li>{{ upper(item.name) }} {{ item.a * 2 + 1 }}</li>{% else if item.b %}b"
        "{% else %}{{ join(item.tags, \", \") }}{% endif %}\n{% endfor %}</ul>\n";
  }
  return text;
}

void parseTemplate(benchmark::State& state) {
  corvane::tpl::Environment env;
  // With multiplier 4 over 16 to 16384, the runs use 6 sizes: 16, 64, 256, 1024, 4096 and 16384
  // copies.
  std::string const text = makeLargeTemplate(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(env.parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  // N is the text size in bytes, not the copy count, so the fitted O(N) is per template byte.
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

}  // namespace

int main(int argc, char** argv) {
  static json const data = makeReport();
  corvane::tpl::Environment env;
  // Compares the two renderers byte for byte before anything is registered; on any difference the
  // program exits with 1 and times nothing.
  if (env.render(env.parse(kCheckstyle), data) != renderWithFmt(data)) {
    std::fputs("the template and the fmt loop render different bytes\n", stderr);
    return 1;
  }
  benchmark::RegisterBenchmark("checkstyle_10000/template", renderTemplate, data)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("checkstyle_10000/fmt_loop", renderFmtLoop, data)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("parse", parseTemplate)
      ->RangeMultiplier(4)
      ->Range(16, 16384)
      ->Complexity(benchmark::oN)
      ->Unit(benchmark::kMicrosecond);
  // Flags such as a filter take effect here, after registration and before the run.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
