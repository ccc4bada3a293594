#include "corvane/cli/commands/lint.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "corvane/cli/config_file.h"
#include "corvane/foundation/replaceable_file.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi_lint/linter.h"
#include "corvane/openapi_lint/registry.h"
#include "corvane/openapi_lint/rule_configuration_error.h"
#include "corvane/telemetry/telemetry.h"
#include "keep_until_exit.h"
#include "load_config.h"
#include "read_document.h"

namespace corvane::cli {

namespace {

std::unique_ptr<openapi::OpenAPIReadResult> lintFile(openapi_lint::Linter& linter,
                                                     openapi::SchemaFormatRegistry const& formats,
                                                     std::string const& file, bool fix) {
  // A fix replaces the file: a file the user may not write is refused before anything is read,
  // fixed or written, as `format` refuses it.
  if (fix) checkReplaceableFile(file);
  std::unique_ptr<openapi::OpenAPIReadResult> readResult;
  {
    auto const span = telemetry::getSpanScope("read");
    readResult = readDocument(file, formats);
  }
  auto const span = telemetry::getSpanScope("process");
  linter.process(readResult.get(), file);
  return readResult;
}

// A configuration without a lint section lints as if none were given: a file that only declares
// custom formats must not switch every rule off.
void configure(openapi_lint::Linter& linter, jv::JV const* section) {
  if (section == nullptr) {
    linter.setDefaultConfig();
    return;
  }
  try {
    linter.setConfig(section);
  } catch (openapi_lint::RuleConfigurationError const& error) {
    // Named by its rule: the error stands at that rule's entry of the section.
    jv::JV const* const rules = section->property("rules");
    throw jv::JVError(error.what(), rules != nullptr ? rules->property(error.ruleId()) : section);
  }
}

}  // namespace

LintCommand::LintCommand() : Command("lint") {}

LintCommand::~LintCommand() = default;

void LintCommand::setUp(argparse::ArgumentParser& program) {
  openapi_lint::registerStandardStuff();
  parser.add_description("Lint one or more OpenAPI files.");
  parser.add_argument("--config")
      .help("Path to the configuration file.")
      .metavar("CONFIG")
      .nargs(argparse::NArgs::optional);
  parser.add_argument("--fix").help("Automatically fixes problems where possible.").flag();
  parser.add_argument("--formatter").help("Specifies the formatter").default_value("stylish");
  parser.add_argument("files")
      .help("Path to OpenAPI files to lint.")
      .metavar("FILES")
      .nargs(argparse::NArgs::at_least_one)
      .append();
  program.add_subparser(parser);
}

int LintCommand::execute() {
  auto const span = telemetry::getSpanScope("cli_command_lint");
  openapi_lint::Linter linter(std::cout);
  ConfigFile configFile;
  openapi::SchemaFormatRegistry formats;
  if (auto const configPath = parser.present("--config")) {
    loadConfig(configFile, formats, *configPath);
    applyCommandConfig(configFile, "lint",
                       [&linter](jv::JV const* section) { configure(linter, section); });
  } else {
    linter.setDefaultConfig();
  }
  bool const fix = parser.get<bool>("--fix");
  linter.setAutoFix(fix);
  linter.setFormatter(parser.get<std::string>("--formatter"));
  std::unique_ptr<openapi::OpenAPIReadResult> readResult;
  for (auto const& file : parser.get<std::vector<std::string>>("files")) {
    readResult.reset();  // each document is freed before the next is read, all but the last
    readResult = lintFile(linter, formats, file, fix);
  }
  keepUntilExit(std::move(readResult));
  return 0;
}

}  // namespace corvane::cli
