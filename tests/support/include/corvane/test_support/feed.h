#pragma once

// Feeding a reader that is slow, or never done: the writing end of a pipe or FIFO that a test's
// thread fills while the code under test reads the other end.

#include <atomic>
#include <cstddef>
#include <string_view>

namespace corvane::test_support {

// Writes `text` to `descriptor` `times` times, or with 0 until a write fails or `stop` (when
// given) is set. SIGPIPE is first blocked in the calling thread, so that a write the reader no
// longer takes fails with EPIPE instead of ending the test program.
void feed(int descriptor, std::string_view text, std::size_t times,
          std::atomic<bool> const* stop = nullptr);

}  // namespace corvane::test_support
