/*
 * Registers the server subcommand with a description only; running it opens a telemetry span and
 * returns 0 without printing anything.
 */
#include "corvane/cli/commands/server.h"

#include "corvane/telemetry/telemetry.h"

namespace corvane::cli {

ServerCommand::ServerCommand() : Command("server") {}

ServerCommand::~ServerCommand() = default;

void ServerCommand::setUp(argparse::ArgumentParser& program) {
  parser.add_description("Starts mock server.");
  program.add_subparser(parser);
}

int ServerCommand::execute() {
  auto const span = telemetry::getSpanScope("cli_command_server");
  return 0;
}

}  // namespace corvane::cli
