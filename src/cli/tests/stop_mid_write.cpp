// Loaded into the program by the interrupt test (LD_PRELOAD), never into the program itself: the
// program stops (SIGSTOP) when it is about to close its third temporary file, so that the test
// interrupts it at a known point of its writes, where that file is written whole but not yet
// renamed over the file it replaces, and the files before it are replaced already. The stop tells
// the test, which waits for it, that the point is reached: no timing is involved.

#include <array>
#include <csignal>
#include <cstdio>
#include <string_view>

#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr int kStoppingClose = 3;

bool isTemporaryFile(int descriptor) {
  std::array<char, 32> link{};
  std::snprintf(link.data(), link.size(), "/proc/self/fd/%d", descriptor);
  std::array<char, 4096> target{};
  ssize_t const length = ::readlink(link.data(), target.data(), target.size());
  return length > 0 &&
         std::string_view(target.data(), static_cast<std::size_t>(length)).find(".tmp-") !=
             std::string_view::npos;
}

}  // namespace

extern "C" int close(int descriptor) {
  using Close = int (*)(int);
  static auto const next = reinterpret_cast<Close>(::dlsym(RTLD_NEXT, "close"));
  static int closes = 0;
  if (isTemporaryFile(descriptor) && ++closes == kStoppingClose) std::raise(SIGSTOP);
  return next(descriptor);
}
