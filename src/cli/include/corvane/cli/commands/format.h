#pragma once

// "format": rewrites JSON or YAML documents with the configured indentation and key order: in place
// when the output format is the input's, else beside the input under the other format's extension,
// or into the one file named by "--output". Without "--config" the output is YAML in source key
// order. Every file is replaced atomically; failures are thrown and nothing is printed.

#include "corvane/cli/command.h"

namespace corvane::cli {

class FormatCommand final : public Command {
 public:
  FormatCommand();
  ~FormatCommand() override;
  void setUp(argparse::ArgumentParser& program) override;
  int execute() override;
};

}  // namespace corvane::cli
