#pragma once

// "server": listed on the command line and in the help; records its trace span and does nothing
// else.

#include "corvane/cli/command.h"

namespace corvane::cli {

class ServerCommand final : public Command {
 public:
  ServerCommand();
  ~ServerCommand() override;
  void setUp(argparse::ArgumentParser& program) override;
  int execute() override;
};

}  // namespace corvane::cli
