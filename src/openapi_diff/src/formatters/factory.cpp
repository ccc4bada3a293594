/*
 * Turns a report name and a formatter name into a newly built formatter that writes to the given
 * stream. A constant table holds one row per pair, and each row points at a template instantiation
 * that constructs that formatter type on the stream. createFormatter scans the rows in order and
 * calls the maker of the first row whose two names match. Every one of the 18 pairs appears
 * exactly once, so the scan order does not change the result.
 */
#include "formatters/factory.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "formatters/html.h"
#include "formatters/json.h"
#include "formatters/markdown.h"
#include "formatters/stylish.h"
#include "formatters/unix.h"
#include "formatters/visualstudio.h"

namespace corvane::openapi_diff {
namespace {

using Make = std::unique_ptr<Formatter> (*)(std::ostream&);

// There is one instantiation per formatter type, so each table row holds a plain function pointer,
// which a constexpr array can store.
template <typename T>
std::unique_ptr<Formatter> make(std::ostream& out) {
  return std::make_unique<T>(out);
}

struct Entry {
  char const* report;
  char const* formatter;
  Make make;
};

// One row per report kind and output form.
constexpr std::array kFormatters = {
    Entry{"status", "json", make<JSONStatusFormatter>},
    Entry{"status", "stylish", make<StylishStatusFormatter>},
    Entry{"status", "visualstudio", make<VisualStudioStatusFormatter>},
    Entry{"status", "unix", make<UnixStatusFormatter>},
    Entry{"status", "markdown", make<MarkdownStatusFormatter>},
    Entry{"status", "html", make<HTMLStatusFormatter>},
    Entry{"changelog", "json", make<JSONChangelogFormatter>},
    Entry{"changelog", "stylish", make<StylishChangelogFormatter>},
    Entry{"changelog", "visualstudio", make<VisualStudioChangelogFormatter>},
    Entry{"changelog", "unix", make<UnixChangelogFormatter>},
    Entry{"changelog", "markdown", make<MarkdownChangelogFormatter>},
    Entry{"changelog", "html", make<HTMLChangelogFormatter>},
    Entry{"detailed", "json", make<JSONDetailsFormatter>},
    Entry{"detailed", "stylish", make<StylishDetailsFormatter>},
    Entry{"detailed", "visualstudio", make<VisualStudioDetailsFormatter>},
    Entry{"detailed", "unix", make<UnixDetailsFormatter>},
    Entry{"detailed", "markdown", make<MarkdownDetailsFormatter>},
    Entry{"detailed", "html", make<HTMLDetailsFormatter>},
};

}  // namespace

std::unique_ptr<Formatter> createFormatter(std::string const& report, std::string const& formatter,
                                           std::ostream& out) {
  for (auto const& entry : kFormatters) {
    // Comparing std::string with a C string compares the contents, so case and spacing must match
    // exactly; "JSON" or "json " finds no row.
    if (report == entry.report && formatter == entry.formatter) return entry.make(out);
  }
  // Reached only when no row matches, including when either name is empty; the message names the
  // formatter first, then the report.
  throw std::runtime_error(
      fmt::format("Invalid formatter ({}) or report ({}) name", formatter, report));
}

}  // namespace corvane::openapi_diff
