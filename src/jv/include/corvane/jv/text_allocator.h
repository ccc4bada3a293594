#pragma once

// The allocator of the texts inside values (string values, member keys). Texts are placed one
// after another in 64 KiB chunks, in the order they are made: a reader makes them in document
// order, so whoever walks the document later reads them as one stream instead of jumping between
// blocks scattered over the heap. A chunk counts the texts alive in it and is reused once the last
// one is freed. Texts above a few KiB come from the heap. Like the value pools it serves one
// thread and keeps its chunks for the life of the process.

#include <cstddef>
#include <new>

namespace corvane::jv {

namespace text {

void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes) noexcept;

}  // namespace text

template <typename T>
class TextAllocator {
 public:
  using value_type = T;

  TextAllocator() = default;
  template <typename U>
  TextAllocator(TextAllocator<U> const&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(text::allocate(count * sizeof(T)));
  }
  void deallocate(T* block, std::size_t count) noexcept { text::release(block, count * sizeof(T)); }

  template <typename U>
  friend bool operator==(TextAllocator const&, TextAllocator<U> const&) noexcept {
    return true;
  }
};

}  // namespace corvane::jv
