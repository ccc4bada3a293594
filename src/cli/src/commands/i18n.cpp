#include "corvane/cli/commands/i18n.h"

#include <iostream>
#include <string>

#include "corvane/openapi_i18n/extract.h"
#include "corvane/telemetry/telemetry.h"

namespace corvane::cli {

I18NCommand::I18NCommand() : Command("i18n") {}

I18NCommand::~I18NCommand() = default;

void I18NCommand::setUp(argparse::ArgumentParser& program) {
  parser.add_description("Extract i18n data from an OpenAPI spec.");
  parser.add_argument("files")
      .help("Path to OpenAPI file to process.")
      .nargs(1)
      .append()
      .metavar("FILES");
  parser.add_argument("--output").help("Path to extracted i18n literals.").nargs(1).metavar("DEST");
  program.add_subparser(parser);
}

int I18NCommand::execute() {
  auto const span = telemetry::getSpanScope("cli_command_i18n");
  openapi_i18n::Extract extract;
  if (auto const output = parser.present("--output")) extract.setOutputPath(*output);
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
