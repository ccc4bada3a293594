#pragma once

// What the XML report tests share: rendering through the registry, reading golden files, and
// parsing a report with xmllint (Debian's libxml2-utils, installed by scripts/install-deps).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "corvane/openapi_lint/context.h"
#include "corvane/openapi_lint/registry.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_lint::test {

inline Context contextWithIssues(std::vector<Issue> const& issues) {
  Context context;
  for (Issue const& issue : issues) context.result.addIssue(issue);
  return context;
}

inline std::string renderReport(std::string const& formatterId, Context const& context) {
  registerStandardStuff();
  std::ostringstream out;
  createFormatter(formatterId, out)->format(context);
  return out.str();
}

inline std::string readDataFile(std::string const& name) {
  std::ifstream in(test_support::sourcePath(CORVANE_OPENAPI_LINT_TEST_DIR) / name,
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct XmlCheck {
  int status = -1;     // xmllint's exit status; 0 when the text is well-formed
  std::string output;  // what it printed, to show in a failure
};

// Writes `text` to a temporary file and runs `xmllint --noout` on it.
inline XmlCheck checkWithXmllint(std::string const& text) {
  std::filesystem::path const file = std::filesystem::temp_directory_path() /
                                     ("corvane_lint_report_" + std::to_string(::getpid()) + ".xml");
  std::ofstream(file, std::ios::binary) << text;
  XmlCheck check;
  std::string const command = "xmllint --noout '" + file.string() + "' 2>&1";
  FILE* const pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return check;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) check.output += buffer;
  int const raw = ::pclose(pipe);
  check.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::filesystem::remove(file);
  return check;
}

}  // namespace corvane::openapi_lint::test
