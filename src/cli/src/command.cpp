/*
 * Every command gets a parser named after it, with version 1.0.
 */
#include "corvane/cli/command.h"

namespace corvane::cli {

Command::Command(std::string const& name) : parser(name, "1.0") {}

Command::~Command() = default;

}  // namespace corvane::cli
