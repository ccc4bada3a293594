#pragma once

// Counts the heap allocations of the whole process: the benchmark that links malloc_count.cpp
// replaces malloc, calloc and realloc with counting forwarders to the C library's own, or to
// mimalloc's (then operator new too, which mimalloc would otherwise serve past malloc).

#include <cstdint>

namespace corvane::bench {

// Calls of malloc, calloc and realloc (operator new included) since the process started.
std::uint64_t allocationCount();

}  // namespace corvane::bench
