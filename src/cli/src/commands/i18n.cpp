#include "corvane/cli/commands/i18n.h"

#include <iostream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "corvane/jv/deser.h"
#include "corvane/openapi_i18n/extract.h"
#include "corvane/telemetry/telemetry.h"

namespace corvane::cli {

namespace {

// The texts are always written as JSON: a name that promises YAML is refused before anything is
// read or written, rather than left holding JSON.
void checkJsonName(std::string const& output) {
  if (jv::guessFormat(output) != FileFormat::YAML) return;
  throw std::runtime_error(fmt::format(
      "Output file {} names YAML, but i18n writes JSON: give --output a name ending in .json",
      output));
}

}  // namespace

I18NCommand::I18NCommand() : Command("i18n") {}

I18NCommand::~I18NCommand() = default;

void I18NCommand::setUp(argparse::ArgumentParser& program) {
  parser.add_description("Extract i18n data from an OpenAPI spec.");
  parser.add_argument("files")
      .help("Path to OpenAPI file to process.")
      .nargs(1)
      .append()
      .metavar("FILES");
  parser.add_argument("--output")
      .help(
          "Path to extracted i18n literals: a JSON file (not .yaml or .yml). Without it they go to "
          "standard output.")
      .nargs(1)
      .metavar("DEST");
  program.add_subparser(parser);
}

int I18NCommand::execute() {
  auto const span = telemetry::getSpanScope("cli_command_i18n");
  openapi_i18n::Extract extract;
  if (auto const output = parser.present("--output")) {
    checkJsonName(*output);
    extract.setOutputPath(*output);
  }
  extract.setInputPath(parser.get<std::string>("files"));
  // Scripts must see the failure: the message goes where the user looks, the status says it.
  try {
    extract.process();
  } catch (openapi_i18n::OutputFileError const& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace corvane::cli
