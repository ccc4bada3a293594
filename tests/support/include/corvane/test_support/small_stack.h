#pragma once

// Running code on a thread with a small stack, so that a walk which nests once per link of a
// chain fails a test on a chain of thousands of links instead of needing a document of millions.

#include <cstddef>
#include <functional>

namespace corvane::test_support {

// Runs `work` to its end on a new thread whose stack is `stackBytes` large, and rethrows what it
// threw. A recursion deeper than the stack allows ends the test program with a signal.
void runOnSmallStack(std::function<void()> const& work, std::size_t stackBytes = 256 * 1024);

}  // namespace corvane::test_support
