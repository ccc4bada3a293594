#include "corvane/foundation/interrupted_write.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include "corvane/foundation/assert.h"
#include "temporary_file_record.h"

namespace corvane {

namespace {

constexpr std::array kInterrupts = {SIGINT, SIGTERM};

// Changed only while the interrupts are held, and read by the handler, which may run at any other
// point of the program: storage of its own, that needs no allocation.
struct Record {
  std::atomic<int> folder{-1};  // none when negative
  std::array<char, NAME_MAX + 1> name{};
};
Record record;
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the folder");

sigset_t interrupts() {
  sigset_t set;
  sigemptyset(&set);
  for (int const signal : kInterrupts) sigaddset(&set, signal);
  return set;
}

// Only async-signal-safe calls. The disposition is already the default again (SA_RESETHAND), and
// the signal stays blocked until the handler returns: raised once more, it then ends the process,
// which its parent sees as a death by that signal.
extern "C" void removeAndEnd(int signal) {
  int const folder = record.folder.load(std::memory_order_acquire);
  if (folder >= 0) ::unlinkat(folder, record.name.data(), 0);
  ::raise(signal);
}

}  // namespace

void removeTemporaryFileOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = removeAndEnd;
  action.sa_mask = interrupts();
  action.sa_flags = SA_RESETHAND;
  for (int const signal : kInterrupts) {
    struct sigaction previous {};
    if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

InterruptsHeld::InterruptsHeld() {
  sigset_t const held = interrupts();
  ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

InterruptsHeld::~InterruptsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

void recordTemporaryFile(int folder, std::string const& name) {
  if (name.size() >= record.name.size()) {
    unreachable("the name of a file made is too long", "src/foundation/src/interrupted_write",
                __LINE__);
  }
  *std::copy(name.begin(), name.end(), record.name.begin()) = '\0';
  record.folder.store(folder, std::memory_order_release);
}

void forgetTemporaryFile() { record.folder.store(-1, std::memory_order_release); }

}  // namespace corvane
