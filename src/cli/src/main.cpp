#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>

#include "corvane/cli/application.h"
#include "corvane/foundation/interrupted_write.h"

#ifdef CORVANE_MIMALLOC
#include <mimalloc.h>
#endif

namespace {

#ifdef CORVANE_MIMALLOC
// Every fresh 4 KiB page costs a page fault, tens of microseconds on many virtual machines, and a
// lint of a large document touches tens of thousands. With its large-OS-pages option mimalloc asks
// for 2 MiB pages for its segments (madvise(MADV_HUGEPAGE), which transparent huge pages in their
// common "madvise" mode honour): one fault per 2 MiB. The option is set from the executable's
// pre-initialisers, which run before any library's initialiser, so that it holds for the first
// segment too, which the C++ library's initialisation allocates before main. When
// MIMALLOC_LARGE_OS_PAGES is set, mimalloc's own reading of it decides instead
// (bench/lint_huge_pages.sh compares both).
void useLargePages(int, char**, char** environment) {
  constexpr std::string_view kVariable = "MIMALLOC_LARGE_OS_PAGES=";
  for (char** entry = environment; *entry != nullptr; ++entry) {
    if (std::string_view(*entry).substr(0, kVariable.size()) == kVariable) return;
  }
  mi_option_enable(mi_option_large_os_pages);
}
[[gnu::section(".preinit_array"), gnu::used]] void (*const kUseLargePages)(int, char**,
                                                                           char**) = useLargePages;
#endif

// Commands print through both stdio and std::cout, which are buffered apart; stdio is flushed first
// so that an error appears after what the command printed before it failed.
[[noreturn]] void failWith(char const* message) {
  std::fflush(stdout);
  std::cout << message << std::endl;
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) would end the process with no word and leave its
  // temporary file; ignored, the write fails with its error and is reported as any failed write.
  std::signal(SIGXFSZ, SIG_IGN);
  // SIGINT and SIGTERM still end the process, but leave no temporary file beside the file written.
  corvane::removeTemporaryFileOnInterrupt();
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
