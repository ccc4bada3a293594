// The differ's printed report as a whole.

#include "corvane/openapi_diff/differ.h"

#include <sstream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/openapi/info.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "diffs_helper.h"

namespace corvane::openapi_diff {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// A lone surrogate escape in a JSON document is kept by the reader; every report prints it as
// U+FFFD, so that each report is valid UTF-8.
TEST(Differ, ReportsShowLoneSurrogatesAsReplacementCharacters) {
  std::string const source = R"({"openapi": "3.1.0", "info": {"title": "t", "version": "1"},
    "paths": {"/a\ud800": {"get": {"responses": {"200": {"description": "ok"}}}}}})";
  std::string const dest = R"({"openapi": "3.1.0", "info": {"title": "t", "version": "1"},
    "paths": {}})";
  auto const sourceRead = openapi::readFromString(source, FileFormat::JSON);
  auto const destRead = openapi::readFromString(dest, FileFormat::JSON);
  for (char const* formatter : {"json", "stylish", "markdown", "html", "unix"}) {
    for (char const* report : {"changelog", "detailed"}) {
      SCOPED_TRACE(std::string(report) + " " + formatter);
      std::ostringstream out;
      Differ differ(out);
      differ.setDefaultConfig();
      differ.setReport(report);
      differ.setFormatter(report, formatter);
      differ.process(sourceRead.get(), destRead.get());
      // The detailed reports name changes by position only.
      if (std::string(report) == "changelog") {
        EXPECT_THAT(out.str(), HasSubstr("/a\xEF\xBF\xBD"));
      }
      EXPECT_THAT(out.str(), Not(HasSubstr("\xED\xA0\x80")));
      EXPECT_THAT(out.str(), Not(HasSubstr("\\ud800")));
    }
  }
}

// A comparison that stops prints no report and raises no version: its one message names the file
// of the schema it stopped at, the schema, the place and the depth.
TEST(Differ, ComparisonPastTheNestingLimitNamesTheFileAndThePlace) {
  auto const shallow = openapi::readFromString(test::schemaChain("{not: %}", 3), FileFormat::YAML);
  auto const deep = openapi::readFromString(test::schemaChain("{not: %}", 1001), FileFormat::YAML);
  shallow->fileName = "shallow.yaml";
  deep->fileName = "deep.yaml";
  for (bool const updateVersion : {false, true}) {
    SCOPED_TRACE(updateVersion ? "updating the version" : "printing the report");
    std::ostringstream out;
    Differ differ(out);
    differ.setDefaultConfig();
    differ.setUpdateVersion(updateVersion);
    EXPECT_THAT([&] { differ.process(shallow.get(), deep.get()); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("deep.yaml: Schema /components/schemas/S1001 is nested more than 1000 "
                          "levels deep, references counted at (1015, 12)")));
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(deep->openapi->info()->version(), "1.0.0");
  }
}

}  // namespace
}  // namespace corvane::openapi_diff
