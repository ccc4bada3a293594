#pragma once

// "license": prints our own licence, the names of the credited libraries ("--list"), or one
// library's licence text ("--library NAME"; exit status 1 when no library has that name).

#include <cstddef>
#include <string>
#include <string_view>

#include "corvane/cli/command.h"

namespace corvane::cli {

class LicenseCommand final : public Command {
 public:
  LicenseCommand();
  ~LicenseCommand() override;
  void setUp(argparse::ArgumentParser& program) override;
  int execute() override;
};

// Every line break followed by at least `width` spaces loses exactly `width` of them; everything
// else stays. Turns the stored, indented licence texts back into their published form.
std::string unindent(std::string_view text, std::size_t width);

}  // namespace corvane::cli
