/*
 * Builds the top-level command-line program. The constructor names the program and starts
 * telemetry with a fixed trace file. setUp registers each subcommand and lets it attach its parser
 * to the program, so it must run before run. run parses the arguments and hands control to the
 * first registered command whose parser was used. The destructor shuts telemetry down and swallows
 * anything that throws.
 */
#include "corvane/cli/application.h"

#include <iostream>
#include <string>

#include "corvane/cli/commands/credits.h"
#include "corvane/cli/commands/diff.h"
#include "corvane/cli/commands/format.h"
#include "corvane/cli/commands/generate.h"
#include "corvane/cli/commands/i18n.h"
#include "corvane/cli/commands/license.h"
#include "corvane/cli/commands/lint.h"
#include "corvane/cli/commands/server.h"
#include "corvane/telemetry/telemetry.h"

namespace corvane::cli {

namespace {

constexpr char const* kTraceFile = ".corvane.telemetry";

}  // namespace

Application::Application() : program("corvane", "0.8.0") { telemetry::init(kTraceFile); }

Application::~Application() {
  try {
    telemetry::shutDown();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a failing trace must not change the exit status
  }
}

void Application::setUp() {
  std::ios_base::sync_with_stdio(false);
  // The fixed order, which is also the order the help lists them in.
  commands.push_back(std::make_unique<CreditsCommand>());
  commands.push_back(std::make_unique<FormatCommand>());
  commands.push_back(std::make_unique<LicenseCommand>());
  commands.push_back(std::make_unique<LintCommand>());
  commands.push_back(std::make_unique<DiffCommand>());
  commands.push_back(std::make_unique<GenerateCommand>());
  commands.push_back(std::make_unique<I18NCommand>());
  commands.push_back(std::make_unique<ServerCommand>());
  // Each command attaches its own parser here; a command left out of the list above can never be
  // matched by run.
  for (auto const& command : commands) command->setUp(program);
}

int Application::run(int argc, char const* const* argv) {
  program.parse_args(std::vector<std::string>(argv, argv + argc));
  for (auto const& command : commands) {
    if (program.is_subcommand_used(command->argumentParser())) return command->execute();
  }
  // Reached only when none of the registered subcommands was used.
  return -1;
}

}  // namespace corvane::cli
