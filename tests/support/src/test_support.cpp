/*
 * Finds the shared test documents, lists them, and turns their paths into test names.
 */
#include "corvane/test_support/test_support.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "corvane/test_support/tree_paths.h"

namespace corvane::test_support {

namespace fs = std::filesystem;

fs::path testDataDir() {
  // An empty variable counts as unset and falls back to the source-relative folder.
  if (char const* fromEnvironment = std::getenv("CORVANE_TESTDATA");
      fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  return sourcePath("../shared/testdata");
}

std::vector<std::string> documentsBelow(fs::path const& folder) {
  std::vector<std::string> documents;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return documents;
  for (auto const& entry : fs::recursive_directory_iterator(folder)) {
    auto const extension = entry.path().extension();
    if (entry.is_regular_file() &&
        (extension == ".json" || extension == ".yaml" || extension == ".yml")) {
      // generic_string puts '/' between names whatever the platform's separator, so the list and
      // the names built from it match everywhere.
      documents.push_back(fs::relative(entry.path(), folder).generic_string());
    }
  }
  std::sort(documents.begin(), documents.end());
  return documents;
}

std::string testNameOf(std::string_view text) {
  std::string name(text);
  std::replace_if(
      name.begin(), name.end(),
      [](char c) {
        // Every other byte becomes '_', each byte of a multi-byte character included: "a/b.json"
        // gives "a_b_json".
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
      },
      '_');
  return name;
}

}  // namespace corvane::test_support
