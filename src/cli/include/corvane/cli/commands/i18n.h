#pragma once

// "i18n": writes the translatable texts of one OpenAPI document as a flat JSON object, keyed by
// where each text stands in the document, to standard output or to the file named by "--output"
// (replaced atomically). Issues of the document do not stop it. When the output cannot be written
// it says so on standard error and the exit status is 1; other failures are thrown.

#include "corvane/cli/command.h"

namespace corvane::cli {

class I18NCommand final : public Command {
 public:
  I18NCommand();
  ~I18NCommand() override;
  void setUp(argparse::ArgumentParser& program) override;
  int execute() override;
};

}  // namespace corvane::cli
