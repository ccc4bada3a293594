/*
 * Implements the credits subcommand. setUp describes its parser and attaches it under the program.
 * execute prints a header, then each third-party dependency's name, URL and indented description
 * to standard output, and always returns 0.
 */
#include "corvane/cli/commands/credits.h"

#include <cstdio>

#include <fmt/core.h>

#include "corvane/cli/3rdparty_deps.h"
#include "corvane/telemetry/telemetry.h"

namespace corvane::cli {

CreditsCommand::CreditsCommand() : Command("credits") {}

CreditsCommand::~CreditsCommand() = default;

void CreditsCommand::setUp(argparse::ArgumentParser& program) {
  parser.add_description("Show credits to 3rd party libraries used in this project.");
  program.add_subparser(parser);
}

int CreditsCommand::execute() {
  // The span lives until execute returns, so it covers the whole printout.
  auto const span = telemetry::getSpanScope("cli_command_credits");
  fmt::print(stdout, "Corvane uses the following open-source libraries:\n\n");
  for (auto const& dependency : get3rdPartyDependencies()) {
    fmt::print(stdout, "- {0} ({1})\n", dependency.name, dependency.url);
    fmt::print(stdout, "    {0}\n\n", dependency.description);
  }
  return 0;
}

}  // namespace corvane::cli
