/*
 * Writes one text repeatedly into a descriptor, blocking SIGPIPE in the calling thread first, so
 * that a reader that has gone away ends the loop with a failed write.
 */
#include "corvane/test_support/feed.h"

#include <csignal>

#include <pthread.h>
#include <unistd.h>

namespace corvane::test_support {

void feed(int descriptor, std::string_view text, std::size_t times, std::atomic<bool> const* stop) {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
  for (std::size_t i = 0; (stop == nullptr || !*stop) && (times == 0 || i < times); ++i) {
    if (::write(descriptor, text.data(), text.size()) < 0) return;
  }
}

}  // namespace corvane::test_support
