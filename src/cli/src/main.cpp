#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "corvane/cli/application.h"

namespace {

// Commands print through both stdio and std::cout, which are buffered apart; stdio is flushed first
// so that an error appears after what the command printed before it failed.
[[noreturn]] void failWith(char const* message) {
  std::fflush(stdout);
  std::cout << message << std::endl;
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  corvane::cli::Application application;
  int result = 0;
  try {
    application.setUp();
    result = application.run(argc, argv);
  } catch (std::exception const& error) {
    failWith(error.what());
  } catch (...) {
    failWith("Unknown error.");
  }
  return result;
}
