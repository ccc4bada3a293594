#include "malloc_count.h"

#include <cstddef>
#include <new>

#ifdef CORVANE_BENCH_MIMALLOC
// The program allocates with mimalloc, so the benchmark does too: the counters forward to it, and
// free and the aligned forms resolve to mimalloc's own replacements.
#include <mimalloc.h>
#define CORVANE_FORWARD_MALLOC mi_malloc
#define CORVANE_FORWARD_CALLOC mi_calloc
#define CORVANE_FORWARD_REALLOC mi_realloc
#else
// glibc's own entry points, which the replacements below forward to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}
#define CORVANE_FORWARD_MALLOC __libc_malloc
#define CORVANE_FORWARD_CALLOC __libc_calloc
#define CORVANE_FORWARD_REALLOC __libc_realloc
#endif

namespace {

// A plain counter: the benchmarks run on one thread, and a lock here would distort the timings.
std::uint64_t allocations = 0;

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  ++allocations;
  return CORVANE_FORWARD_MALLOC(size);
}

void* calloc(std::size_t count, std::size_t size) {
  ++allocations;
  return CORVANE_FORWARD_CALLOC(count, size);
}

void* realloc(void* block, std::size_t size) {
  ++allocations;
  return CORVANE_FORWARD_REALLOC(block, size);
}

}  // extern "C"

#ifdef CORVANE_BENCH_MIMALLOC
// mimalloc replaces operator new and delete as well, straight to its own heap and past malloc:
// these count them as the C library's operator new would (through malloc) and forward to it.
void* operator new(std::size_t size) {
  ++allocations;
  return mi_new(size);
}
void* operator new[](std::size_t size) {
  ++allocations;
  return mi_new(size);
}
void* operator new(std::size_t size, std::nothrow_t const&) noexcept {
  ++allocations;
  return mi_new_nothrow(size);
}
void* operator new[](std::size_t size, std::nothrow_t const&) noexcept {
  ++allocations;
  return mi_new_nothrow(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  ++allocations;
  return mi_new_aligned(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
  ++allocations;
  return mi_new_aligned(size, static_cast<std::size_t>(align));
}
void* operator new(std::size_t size, std::align_val_t align, std::nothrow_t const&) noexcept {
  ++allocations;
  return mi_new_aligned_nothrow(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, std::nothrow_t const&) noexcept {
  ++allocations;
  return mi_new_aligned_nothrow(size, static_cast<std::size_t>(align));
}
void operator delete(void* block) noexcept { mi_free(block); }
void operator delete[](void* block) noexcept { mi_free(block); }
void operator delete(void* block, std::size_t) noexcept { mi_free(block); }
void operator delete[](void* block, std::size_t) noexcept { mi_free(block); }
void operator delete(void* block, std::nothrow_t const&) noexcept { mi_free(block); }
void operator delete[](void* block, std::nothrow_t const&) noexcept { mi_free(block); }
void operator delete(void* block, std::align_val_t) noexcept { mi_free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { mi_free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { mi_free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { mi_free(block); }
void operator delete(void* block, std::align_val_t, std::nothrow_t const&) noexcept {
  mi_free(block);
}
void operator delete[](void* block, std::align_val_t, std::nothrow_t const&) noexcept {
  mi_free(block);
}
#endif

namespace corvane::bench {

std::uint64_t allocationCount() { return allocations; }

}  // namespace corvane::bench
