#pragma once

// Runs a piece of work on a thread with a stack of a chosen size.

#include <cstddef>
#include <functional>

namespace corvane::jv_generator::test {

// Runs `work` on a new thread whose stack holds `bytes` and waits for it; what `work` throws is
// thrown here. A walk that nests once per link of a chain overflows such a stack on a chain a test
// builds in a moment, where the main thread's stack would take a document of many megabytes.
void runOnStack(std::size_t bytes, std::function<void()> const& work);

}  // namespace corvane::jv_generator::test
