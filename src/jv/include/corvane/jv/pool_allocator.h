#pragma once

// The allocator of the containers inside values (object members, array items): small blocks come
// from free lists of fixed sizes carved from 64 KiB slabs, so a document's hundred thousand small
// containers cost a few hundred calls to malloc, and larger ones from the heap. Like the node pool
// it serves one thread and keeps its slabs for the life of the process.

#include <cstddef>
#include <new>

namespace corvane::jv {

namespace pool {

void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes) noexcept;

}  // namespace pool

template <typename T>
class PoolAllocator {
 public:
  using value_type = T;

  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(PoolAllocator<U> const&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(pool::allocate(count * sizeof(T)));
  }
  void deallocate(T* block, std::size_t count) noexcept { pool::release(block, count * sizeof(T)); }

  template <typename U>
  friend bool operator==(PoolAllocator const&, PoolAllocator<U> const&) noexcept {
    return true;
  }
};

}  // namespace corvane::jv
