#include "corvane/openapi_diff/differ.h"

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "configuration.h"
#include "context.h"
#include "corvane/foundation/assert.h"
#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/pos.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/read_result.h"
#include "corvane/telemetry/telemetry.h"
#include "diffs/openapi_diff.h"
#include "formatters/factory.h"
#include "report.h"
#include "reports/factory.h"
#include "version_bump.h"

namespace corvane::openapi_diff {
namespace {

constexpr char kDefaultReport[] = "changelog";
constexpr char kDefaultFormatter[] = "stylish";

VersionChange versionChangeFor(ChangeSeverity severity) {
  switch (severity) {
    case ChangeSeverity::non_functional:
      return VersionChange::patch;
    case ChangeSeverity::non_breaking:
      return VersionChange::minor;
    case ChangeSeverity::breaking:
      return VersionChange::major;
    case ChangeSeverity::none:
      break;
  }
  unreachable("Unexpected change severity", "src/openapi_diff/src/differ", __LINE__);
}

// The version library's refusal names neither the document nor the text it refused, so it is
// replaced by a message that does, with the form that library accepts. The source is parsed
// first, so it is the one named when both are refused.
std::string bumpedVersion(openapi::OpenAPIReadResult const& source, VersionChange change,
                          openapi::OpenAPIReadResult const& dest) {
  std::string const& from = source.openapi->info()->version();
  std::string const& to = dest.openapi->info()->version();
  try {
    return bumpVersionIfNeeded(from, change, to);
  } catch (std::invalid_argument const&) {
    bool const sourceRefused = !isValidSemver(from);
    openapi::OpenAPIReadResult const& refused = sourceRefused ? source : dest;
    throw std::invalid_argument(fmt::format(
        "{}: info.version is {}; expected major.minor.patch, three whole numbers without "
        "leading zeros (each below 2^64), optionally followed by -alpha, -beta or -rc (with an "
        "optional .N) and by +build metadata (such as 1.2.3 or 2.0.0-rc.1)",
        refused.fileName.value_or("document"), toJsonLiteral(sourceRefused ? from : to)));
  }
}

// A comparison that stops names the node it stopped at; the user needs the file and the place.
std::string locatedMessage(openapi::NodeError const& error,
                           openapi::OpenAPIReadResult const* document) {
  if (document == nullptr) return error.what();
  std::string const file = document->fileName.value_or("document");
  Pos const pos = document->nodePos(error.node());
  if (!pos.isSet()) return fmt::format("{}: {}", file, error.what());
  return fmt::format("{}: {} at ({}, {})", file, error.what(), pos.line, pos.column);
}

}  // namespace

struct Differ::Impl {
  explicit Impl(std::ostream& output) : out(output) {}

  // The default changelog report and stylish formatter are made when first needed, so a differ
  // that is told its report up front never builds the default one.
  Report& currentReport() {
    if (!report) report = createReport(kDefaultReport);
    return *report;
  }
  Formatter& currentFormatter() {
    if (!formatter) formatter = createFormatter(kDefaultReport, kDefaultFormatter, formatted);
    return *formatter;
  }

  std::ostream& out;
  // What the formatter writes, passed on once complete: every report is valid UTF-8, so a lone
  // surrogate kept from a JSON escape shows as U+FFFD.
  std::ostringstream formatted;
  bool updateVersion = false;
  Configuration config;
  std::unique_ptr<Report> report;
  std::unique_ptr<Formatter> formatter;
};

Differ::Differ(std::ostream& out) : impl_(std::make_unique<Impl>(out)) {}

Differ::~Differ() = default;

void Differ::setConfig(jv::JV const* rules) {
  if (rules == nullptr) return;
  impl_->config.fromJV(rules);
}

void Differ::setDefaultConfig() {
  jv::JVDoc doc;
  doc.setRoot(jv::JV::Type::Object);
  doc.root()->setArrayProperty("extends")->addString("recommended");
  impl_->config.fromJV(doc.root());
}

void Differ::setUpdateVersion(bool updateVersion) { impl_->updateVersion = updateVersion; }

void Differ::setReport(std::string const& report) { impl_->report = createReport(report); }

void Differ::setFormatter(std::string const& report, std::string const& formatter) {
  impl_->formatter = createFormatter(report, formatter, impl_->formatted);
}

std::uint64_t Differ::process(openapi::OpenAPIReadResult const* source,
                              openapi::OpenAPIReadResult const* dest) {
  Report& report = impl_->currentReport();
  Context context(impl_->config, &report);
  context.setSource(source);
  context.setDest(dest);
  {
    auto const span = telemetry::getSpanScope("process");
    try {
      OpenAPIDiff(nullptr).process(source->openapi.get(), dest->openapi.get(), context);
    } catch (openapi::NodeError const& error) {
      throw std::runtime_error(locatedMessage(error, context.readResultOf(error.node())));
    }
  }

  VersionChange applied = VersionChange::none;
  if (!impl_->updateVersion) {
    auto const span = telemetry::getSpanScope("format");
    impl_->currentFormatter().format(report);
    std::string const text = std::move(impl_->formatted).str();
    impl_->formatted.str({});
    impl_->out << (hasLoneSurrogate(text) ? replaceLoneSurrogates(text) : text);
  } else {
    if (report.maxSeverity == ChangeSeverity::none) return 0;
    applied = versionChangeFor(report.maxSeverity);
    auto const span = telemetry::getSpanScope("bump_version");
    openapi::Info* destInfo = dest->openapi->info();
    destInfo->setVersion(bumpedVersion(*source, applied, *dest));
  }
  return (static_cast<std::uint64_t>(applied) << 32) |
         static_cast<std::uint32_t>(report.maxSeverity);
}

}  // namespace corvane::openapi_diff
