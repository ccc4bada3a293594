#pragma once

// The allocators of what values hold besides their nodes. Both serve one thread and keep their
// memory for the life of the process (blocks freed are reused).
// - Containers (object members, array items): small blocks come from free lists of fixed sizes
//   carved from 16 KiB slabs, so a document's hundred thousand small containers cost a few hundred
//   calls to malloc, and larger ones from the heap.
// - Texts (string values, member keys): placed one after another in 64 KiB chunks, in the order
// they
//   are made. A reader makes them in document order, so whoever walks the document later reads them
//   as one stream instead of jumping between blocks scattered over the heap. A chunk counts the
//   texts alive in it and is reused once the last one is freed; texts above a few KiB come from the
//   heap.

#include <cstddef>
#include <new>

namespace corvane::jv {

struct ContainerPool {
  static void* allocate(std::size_t bytes);
  static void release(void* block, std::size_t bytes) noexcept;
};

struct TextChunks {
  static void* allocate(std::size_t bytes);
  static void release(void* block, std::size_t bytes) noexcept;
};

// A standard allocator over one of those sources; it holds nothing itself.
template <typename T, typename Source>
class BlockAllocator {
 public:
  using value_type = T;

  BlockAllocator() = default;
  template <typename U>
  BlockAllocator(BlockAllocator<U, Source> const&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(Source::allocate(count * sizeof(T)));
  }
  void deallocate(T* block, std::size_t count) noexcept {
    Source::release(block, count * sizeof(T));
  }

  template <typename U>
  friend bool operator==(BlockAllocator const&, BlockAllocator<U, Source> const&) noexcept {
    return true;
  }
};

template <typename T>
using PoolAllocator = BlockAllocator<T, ContainerPool>;
template <typename T>
using TextAllocator = BlockAllocator<T, TextChunks>;

}  // namespace corvane::jv
