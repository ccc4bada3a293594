// Every document of the shared OAI examples and real-world folders gives a client with one function
// per operation: no two operationIds of these documents map to the same function name.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client_fetch_test_support.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/test_support/test_support.h"

namespace corvane::openapi_generator::client_fetch {
namespace {

namespace fs = std::filesystem;

fs::path corpusDir() { return test_support::testDataDir() / "openapi"; }

// Collects the .json and .yaml files at any depth under the examples and real-world folders. A
// missing folder is skipped, so an absent data set gives an empty list and the test skips instead
// of failing.
std::vector<fs::path> corpusDocuments() {
  std::vector<fs::path> documents;
  for (char const* folder : {"examples", "real-world"}) {
    if (!fs::is_directory(corpusDir() / folder)) continue;
    for (auto const& entry : fs::recursive_directory_iterator(corpusDir() / folder)) {
      auto const extension = entry.path().extension();
      if (extension == ".json" || extension == ".yaml") documents.push_back(entry.path());
    }
  }
  // recursive_directory_iterator has no defined order, so sorting keeps documents and their traces
  // in the same sequence on every run.
  std::sort(documents.begin(), documents.end());
  return documents;
}

// Declares, as strings, the formats named by the checked read's "Unknown format: NAME at" lines.
void declareUnknownFormats(fs::path const& document, openapi::SchemaFormatRegistry& formats) {
  std::string const prefix = "Unknown format: ";
  try {
    // Read with no registry so that every unknown format appears in the error message. A read that
    // succeeds declares nothing.
    openapi::checkedReadFromFile(document);
  } catch (std::runtime_error const& error) {
    std::string const text = error.what();
    // Each match starts the next search one past itself. The name runs from after the prefix up to
    // " at (", so "Unknown format: int128 at (...)" gives "int128".
    for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
      auto const start = at + prefix.size();
      std::string const name = text.substr(start, text.find(" at (", start) - start);
      // A format named more than once in the message is added only once.
      if (!formats.has(name)) formats.add(name, openapi::SchemaType::String);
    }
  }
}

std::size_t countOf(std::string const& text, std::string const& needle) {
  std::size_t count = 0;
  // Advancing by one counts overlapping matches too; the needle used below cannot overlap itself.
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

TEST(ClientFetchCorpus, EveryOperationOfEveryDocumentGetsItsOwnFunction) {
  std::vector<fs::path> const documents = corpusDocuments();
  if (documents.empty()) {
    GTEST_SKIP() << "test data not found: " << corpusDir() << " (set CORVANE_TESTDATA)";
  }
  for (fs::path const& document : documents) {
    SCOPED_TRACE(document.string());
    openapi::SchemaFormatRegistry formats;
    declareUnknownFormats(document, formats);
    // This read only counts operations; the formats are declared first so it does not throw for
    // the same reason.
    auto const read = openapi::checkedReadFromFile(document, &formats);
    std::size_t operationCount = 0;
    for (auto const& info : openapi::OperationIterator(read->openapi.get())) {
      // Only entries that carry an operation count, matching the functions the client should
      // export.
      operationCount += info.operation != nullptr ? 1 : 0;
    }

    test::ClientRun run(document.string());
    // The generator reads with the registry of its own context, so the formats are declared there
    // again.
    declareUnknownFormats(document, run.formats());
    ASSERT_NO_THROW(run.run());
    // The leading newline counts only declarations that start a line, not the phrase inside other
    // text.
    EXPECT_EQ(countOf(run.file("actions.ts"), "\nexport async function "), operationCount);
  }
}

}  // namespace
}  // namespace corvane::openapi_generator::client_fetch
