/*
 * Checks the stylish, unix and visualstudio line forms for one worked changelog. It also checks
 * each form, plus json, for a detailed report whose change has no path or position, and the status
 * form. Two error cases are a report of the wrong kind and an unknown name. Every case goes
 * through createFormatter, so the factory's name matching is exercised too.
 */
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "formatters/factory.h"
#include "reports/changelog.h"
#include "reports/detailed.h"
#include "reports/status.h"

namespace corvane::openapi_diff {
namespace {

std::string print(Report const& report, std::string const& name, std::string const& formatter) {
  std::ostringstream out;
  createFormatter(name, formatter, out)->format(report);
  return out.str();
}

// destPath names the file that starts each line; the metadata change carries non_functional, and
// the modified operation has one added query parameter.
ChangelogReport workedChangelog() {
  ChangelogReport report;
  report.destPath = "api.yaml";
  report.metadata.title = true;
  report.metadata.severity = ChangeSeverity::non_functional;
  report.addedOperations.emplace_back("/pets", "get", ChangeSeverity::non_breaking, Pos{12, 5});
  report.removedOperations.emplace_back("/pets/{id}", "delete", ChangeSeverity::breaking,
                                        Pos{40, 7});
  ChangelogReport::ModifiedOperation modified("/pets/{id}", "put", ChangeSeverity::breaking,
                                              Pos{20, 7});
  modified.addedParameters.emplace_back("limit", "query", ChangeSeverity::non_breaking);
  report.modifiedOperations.push_back(modified);
  return report;
}

TEST(LineFormatters, ChangelogInEachForm) {
  ChangelogReport const report = workedChangelog();
  // Stylish puts the file name on its own line and right-aligns line, column and severity. The
  // metadata line is at 1 1, and the parameter line takes its operation's position 20 7.
  EXPECT_EQ(print(report, "changelog", "stylish"),
            "api.yaml\n"
            "   1  1  non-functional  Metadata changed\n"
            "  12  5    non-breaking  Added operation GET /pets\n"
            "  40  7        breaking  Removed operation DELETE /pets/{id}\n"
            "  20  7        breaking  Operation modified PUT /pets/{id}\n"
            "  20  7        breaking  Added parameter limit in query\n");
  // The parameter line shows its operation's severity, breaking, rather than its own non_breaking.
  // The unix form puts the severity after the period for operations but before it for metadata.
  EXPECT_EQ(print(report, "changelog", "unix"),
            "api.yaml:1:1: Metadata changed [non-functional].\n"
            "api.yaml:12:5: Operation added GET /pets. [non-breaking]\n"
            "api.yaml:40:7: Operation removed DELETE /pets/{id}. [breaking]\n"
            "api.yaml:20:7: Operation modified PUT /pets/{id}. [breaking]\n"
            "api.yaml:20:7: Added parameter limit in query. [breaking]\n");
  // Visual Studio's modified-operation line names no method or path.
  EXPECT_EQ(print(report, "changelog", "visualstudio"),
            "api.yaml(1,1): non-functional: Metadata changed.\n"
            "api.yaml(12,5): non-breaking: Added operation GET /pets.\n"
            "api.yaml(40,7): breaking: Removed operation DELETE /pets/{id}.\n"
            "api.yaml(20,7): breaking: Operation modified.\n"
            "api.yaml(20,7): breaking: Added parameter limit in query.\n");
}

TEST(LineFormatters, DetailsWithoutPathOrPosition) {
  DetailedReport report;
  report.add(Change(ChangeType::modified, ChangeSeverity::none, ConfigKey{}, Pos{}, nullptr));
  // With no file path the name reads <unknown>, and a default Pos prints -1 for both line and
  // column.
  EXPECT_EQ(print(report, "detailed", "unix"), "<unknown>:-1:-1: [none]\n");
  EXPECT_EQ(print(report, "detailed", "visualstudio"), "<unknown>(-1,-1): none: .\n");
  EXPECT_EQ(print(report, "detailed", "stylish"), "  -1  -1  none  \n");
  EXPECT_EQ(
      print(report, "detailed", "json"),
      "[\n  {\n    \"config_key\": \"specVersion\",\n    \"severity\": \"none\",\n    \"target\": "
      "\"openapi\",\n    \"type\": \"modified\"\n  }\n]\n");
}

TEST(LineFormatters, StatusAndWrongKinds) {
  StatusReport empty;
  for (char const* form : {"stylish", "unix", "visualstudio"}) {
    SCOPED_TRACE(form);
    EXPECT_EQ(print(empty, "status", form), "No changes\n");
    // A status report given to a detailed formatter throws std::bad_cast in every line form.
    EXPECT_THROW(print(empty, "detailed", form), std::bad_cast);
  }
  try {
    // Report names are case-sensitive, and the error names both the form and the report.
    print(empty, "Changelog", "stylish");
    ADD_FAILURE();
  } catch (std::runtime_error const& e) {
    EXPECT_STREQ(e.what(), "Invalid formatter (stylish) or report (Changelog) name");
  }
}

}  // namespace
}  // namespace corvane::openapi_diff
