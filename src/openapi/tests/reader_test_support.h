#pragma once

// Shared by the reader tests: reading inline JSON, fixture paths and the issues as report lines.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "corvane/jv/pos.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi::reader_test {

inline std::unique_ptr<OpenAPIReadResult> readJson(std::string const& text) {
  return readFromString(text, FileFormat::JSON);
}

inline std::filesystem::path fixture(char const* name) {
  return test_support::sourcePath(CORVANE_OPENAPI_TEST_DIR) / "reader" / name;
}

// Each issue as the report writes it: "MESSAGE at (LINE, COLUMN)", or the message alone for an
// issue without a source value.
inline std::vector<std::string> issueLines(OpenAPIReadResult const& result) {
  std::vector<std::string> lines;
  for (Issue const& issue : result.issues) {
    Pos const pos = issue.jv != nullptr ? issue.jv->pos() : Pos::invalid();
    lines.push_back(pos.isSet() ? fmt::format("{} at ({}, {})", issue.message, pos.line, pos.column)
                                : issue.message);
  }
  return lines;
}

}  // namespace corvane::openapi::reader_test
