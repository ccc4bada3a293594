#pragma once

// "credits": prints the credited libraries with their project pages and descriptions.

#include "corvane/cli/command.h"

namespace corvane::cli {

class CreditsCommand final : public Command {
 public:
  CreditsCommand();
  ~CreditsCommand() override;
  void setUp(argparse::ArgumentParser& program) override;
  int execute() override;
};

}  // namespace corvane::cli
