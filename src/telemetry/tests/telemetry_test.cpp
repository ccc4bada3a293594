/*
 * Drives the public telemetry calls end to end against a file in a per-test temporary directory
 * and checks what was written. The tests cover the record layout, the parent and trace links made
 * by scopes, recording each span once, silence outside init and shutDown, truncation, and
 * resources from the environment. They also cover the refusal of symbolic links, missing paths,
 * directories and FIFOs. The fixture parses the written blocks back into maps from field to value.
 */
#include "corvane/telemetry/telemetry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::telemetry {
namespace {

namespace fs = std::filesystem;

using Record = std::map<std::string, std::string>;

class TelemetryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto const* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           (std::string("corvane_tel_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Names the record file; the variable is then cleared so that resources stay at their defaults
    // unless a test sets it.
    file_ = dir_ / ".corvane.telemetry";
    ::unsetenv("OTEL_RESOURCE_ATTRIBUTES");
  }
  void TearDown() override {
    // Shutting down here keeps a test that fails early from leaving its file tracer installed for
    // the next test.
    shutDown();
    fs::remove_all(dir_);
  }

  std::string content() const {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Reads the "  key: value" lines of every record; resource lines are gathered under "resources".
  std::vector<Record> records() const {
    std::vector<Record> result;
    std::istringstream in(content());
    std::string line;
    while (std::getline(in, line)) {
      // A "{" line opens a new record, and every later line fills the last one.
      if (line == "{") {
        result.emplace_back();
      } else if (line.starts_with("\t")) {
        result.back()["resources"] += line.substr(1) + ";";
      } else if (line != "}") {
        auto const colon = line.find(": ");
        // The key is the text between the two leading spaces and the padding before ": ". For "
        // span kind     : Internal", the last non-blank before the colon is at 10, which gives
        // substr(2, 9), "span kind".
        std::string key = line.substr(2, line.find_last_not_of(' ', colon - 1) - 1);
        // The value is everything after ": ", so an empty field maps to an empty string.
        result.back()[key] = line.substr(colon + 2);
      }
    }
    return result;
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(TelemetryTest, RecordHasTheFixedLayout) {
  init(file_.string());
  // No scope is active, so this span is a root and its parent id prints as zeros.
  startSpan("read")->end();
  shutDown();
  std::string const text = content();
  ::testing::Matcher<std::string> const layout = ::testing::MatchesRegex(
      "\\{\n"
      "  name          : read\n"
      "  trace_id      : [0-9a-f]{32}\n"
      "  span_id       : [0-9a-f]{16}\n"
      "  tracestate    : \n"
      "  parent_span_id: 0000000000000000\n"
      "  start         : [0-9]+\n"
      "  duration      : [0-9]+\n"
      "  description   : \n"
      "  span kind     : Internal\n"
      "  status        : Unset\n"
      "  attributes    : \n"
      "  events        : \n"
      "  links         : \n"
      "  resources     : \n"
      "\tservice.name: unknown_service\n"
      "\ttelemetry.sdk.language: cpp\n"
      "  instr-lib     : corvane\n"
      "\\}\n");
  // MatchesRegex must match the whole text, so an extra record or line fails the test.
  EXPECT_THAT(text, layout);
}

TEST_F(TelemetryTest, SpansInsideAScopeAreItsChildren) {
  init(file_.string());
  {
    auto const scope = getSpanScope("cli_command_lint");
    {
      auto const inner = getSpanScope("process");
      // The returned span is not kept, so it ends and is written at the end of this statement.
      startSpan("check");
    }
    startSpan("format");
  }
  startSpan("after");
  shutDown();
  auto const spans = records();
  // Records are written in end order: check, process, format, cli_command_lint, after.
  ASSERT_EQ(spans.size(), 5u);
  std::map<std::string, Record> byName;
  for (auto const& span : spans) byName[span.at("name")] = span;
  // Records are written as spans end: innermost first.
  EXPECT_EQ(spans[0].at("name"), "check");
  EXPECT_EQ(spans[3].at("name"), "cli_command_lint");
  auto const& root = byName.at("cli_command_lint");
  EXPECT_EQ(root.at("parent_span_id"), std::string(16, '0'));
  for (char const* child : {"process", "format"}) {
    SCOPED_TRACE(child);
    EXPECT_EQ(byName.at(child).at("parent_span_id"), root.at("span_id"));
    EXPECT_EQ(byName.at(child).at("trace_id"), root.at("trace_id"));
  }
  EXPECT_EQ(byName.at("check").at("parent_span_id"), byName.at("process").at("span_id"));
  // Once the outer scope is gone, the thread has no active context, so "after" is a new root in a
  // new trace.
  EXPECT_EQ(byName.at("after").at("parent_span_id"), std::string(16, '0'));
  EXPECT_NE(byName.at("after").at("trace_id"), root.at("trace_id"));
  EXPECT_NE(byName.at("process").at("span_id"), root.at("span_id"));
}

TEST_F(TelemetryTest, SpanEndsOnceWhenEndedOrReleased) {
  init(file_.string());
  auto held = startSpan("held");
  auto copy = held;
  held->end();
  // The second end does nothing, and releasing both holders does not end the span again.
  held->end();
  held.reset();
  copy.reset();
  {
    auto released = startSpan("released");
    // The held span was written once; "released" is still open, so it has no record yet.
    EXPECT_EQ(records().size(), 1u);
  }
  shutDown();
  auto const spans = records();
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].at("name"), "held");
  EXPECT_EQ(spans[1].at("name"), "released");
}

TEST_F(TelemetryTest, NothingIsRecordedBeforeInitOrAfterShutDown) {
  startSpan("before");
  // Made by the sinkless default tracer, so it holds no tracer and records nothing even though it
  // ends after init.
  auto const openedBefore = startSpan("opened before init");
  init(file_.string());
  startSpan("during");
  shutDown();
  // Spans started after shutDown go to a fresh sinkless tracer.
  startSpan("after");
  { auto const scope = getSpanScope("scope after"); }
  auto const spans = records();
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].at("name"), "during");
}

TEST_F(TelemetryTest, InitTruncatesTheFile) {
  {
    std::ofstream out(file_);
    out << "old content of an earlier run\n";
  }
  init(file_.string());
  startSpan("first");
  shutDown();
  // The second init truncates what the first run wrote.
  init(file_.string());
  startSpan("second");
  shutDown();
  auto const spans = records();
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].at("name"), "second");
}

TEST_F(TelemetryTest, ResourceAttributesComeFromTheEnvironment) {
  ::setenv("OTEL_RESOURCE_ATTRIBUTES", "service.name=corvane-ci,team=api%20tools", 1);
  // init reads the variable, so unsetting it afterwards does not change the recorded resources.
  init(file_.string());
  ::unsetenv("OTEL_RESOURCE_ATTRIBUTES");
  startSpan("x");
  shutDown();
  auto const spans = records();
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].at("resources"),
            "service.name: corvane-ci;telemetry.sdk.language: cpp;team: api tools;");
}

TEST_F(TelemetryTest, SymbolicLinkIsNotFollowed) {
  fs::path const target = dir_ / "target.txt";
  {
    std::ofstream out(target);
    out << "keep me\n";
  }
  fs::create_symlink(target, file_);
  // The open refuses to follow the link, so init gets no sink and the target keeps its content.
  init(file_.string());
  startSpan("span");
  shutDown();
  std::ifstream in(target);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "keep me");
  EXPECT_TRUE(fs::is_symlink(file_));
}

TEST_F(TelemetryTest, UnopenablePathTracesNothingSilently) {
  fs::create_directory(dir_ / "dir");
  // A path under a missing directory cannot be created, and a directory cannot be opened for
  // writing. Both leave a tracer that drops every span.
  for (fs::path const& path : {dir_ / "missing" / "t", dir_ / "dir"}) {
    SCOPED_TRACE(path.string());
    init(path.string());
    {
      auto const scope = getSpanScope("lost");
      startSpan("lost too");
    }
    shutDown();
  }
  // Opening with O_CREAT never creates missing parent directories.
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(TelemetryTest, FifoIsRefusedWithoutBlocking) {
  fs::path const fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // The FIFO is refused without waiting for a reader: either the write-only, non-blocking open
  // fails or the regular-file check rejects it.
  init(fifo.string());
  startSpan("lost");
  shutDown();
  EXPECT_TRUE(fs::is_fifo(fifo));
}

}  // namespace
}  // namespace corvane::telemetry
