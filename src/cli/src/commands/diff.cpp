#include "corvane/cli/commands/diff.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "corvane/cli/config_file.h"
#include "corvane/foundation/replaceable_file.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi/writer.h"
#include "corvane/openapi_diff/change.h"
#include "corvane/openapi_diff/differ.h"
#include "corvane/telemetry/telemetry.h"
#include "keep_until_exit.h"
#include "load_config.h"
#include "read_document.h"

namespace corvane::cli {

DiffCommand::DiffCommand() : Command("diff") {}

DiffCommand::~DiffCommand() = default;

void DiffCommand::setUp(argparse::ArgumentParser& program) {
  parser.add_description("Compares two OpenAPI files and prints the differences.");
  parser.add_argument("--config").help("Path to the configuration file.").metavar("CONFIG");
  parser.add_argument("--report")
      .help("Specifies what to print")
      .default_value("changelog")
      .choices("status", "changelog", "detailed");
  parser.add_argument("--formatter")
      .help("Specifies the formatter")
      .default_value("stylish")
      .choices("html", "json", "markdown", "stylish", "unix", "visualstudio");
  parser.add_argument("--update-version")
      .help("Updates the version of the OpenAPI file to the minimal suggested version.")
      .flag();
  parser.add_argument("source_file").help("Path to the original OpenAPI file.");
  parser.add_argument("dest_file").help("Path to final OpenAPI file.");
  program.add_subparser(parser);
}

int DiffCommand::execute() {
  auto const span = telemetry::getSpanScope("cli_command_diff");
  openapi_diff::Differ differ(std::cout);
  ConfigFile configFile;
  openapi::SchemaFormatRegistry formats;
  if (auto const configPath = parser.present<std::string>("--config")) {
    loadConfig(configFile, formats, *configPath);
    // The rule table of the file's diff section; without one, the recommended rules apply, as
    // when no file is given, so that a file declaring only custom formats does not mute every rule.
    applyCommandConfig(configFile, "diff", [&differ](jv::JV const* section) {
      if (section != nullptr) {
        differ.setConfig(section);
      } else {
        differ.setDefaultConfig();
      }
    });
  } else {
    differ.setDefaultConfig();
  }
  differ.setUpdateVersion(parser.get<bool>("--update-version"));
  auto const report = parser.get<std::string>("--report");
  differ.setReport(report);
  differ.setFormatter(report, parser.get<std::string>("--formatter"));

  auto const sourcePath = parser.get<std::string>("source_file");
  auto const destPath = parser.get<std::string>("dest_file");
  // The update replaces the destination file: one the user may not write is refused before
  // anything is read, printed or written, as `format` refuses it.
  if (parser.get<bool>("--update-version")) checkReplaceableFile(destPath);
  std::unique_ptr<openapi::OpenAPIReadResult> source;
  std::unique_ptr<openapi::OpenAPIReadResult> dest;
  {
    auto const readSpan = telemetry::getSpanScope("read_source");
    source = readDocument(sourcePath, formats);
  }
  {
    auto const readSpan = telemetry::getSpanScope("read_dest");
    dest = readDocument(destPath, formats);
  }

  std::string const destVersion = dest->openapi->info()->version();
  std::uint64_t const result = differ.process(source.get(), dest.get());
  // The file is rewritten (atomically) only when its version text actually changes.
  if ((result >> 32) != 0 && dest->openapi->info()->version() != destVersion) {
    auto const updateSpan = telemetry::getSpanScope("update_dest");
    openapi::writeToFile(dest.get(), destPath);
  }
  keepUntilExit(std::move(source));
  keepUntilExit(std::move(dest));
  auto const maxSeverity = static_cast<std::uint32_t>(result & 0xffffffffU);
  return maxSeverity == static_cast<std::uint32_t>(openapi_diff::ChangeSeverity::breaking) ? 1 : 0;
}

}  // namespace corvane::cli
