#include <cstdlib>
#include <new>
#include <vector>

#include "corvane/jv/jv.h"

namespace corvane::jv {

namespace {

// Free list of node-sized blocks carved from 64 KiB slabs. Slabs are kept for the life of the
// process (nodes freed later are reused), which suits a process that reads a few documents and
// exits. Like the rest of the value layer it serves one thread.
class NodePool {
 public:
  static constexpr std::size_t kBlock = (sizeof(JV) + alignof(std::max_align_t) - 1) /
                                        alignof(std::max_align_t) * alignof(std::max_align_t);
  static constexpr std::size_t kSlab = 64 * 1024;

  void* allocate() {
    if (free_ == nullptr) refill();
    FreeBlock* block = free_;
    free_ = block->next;
    return block;
  }

  void release(void* block) noexcept {
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_;
    free_ = freed;
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };

  void refill() {
    auto* slab = static_cast<char*>(std::malloc(kSlab));
    if (slab == nullptr) throw std::bad_alloc();
    slabs_.push_back(slab);
    for (std::size_t offset = 0; offset + kBlock <= kSlab; offset += kBlock) release(slab + offset);
  }

  FreeBlock* free_ = nullptr;
  std::vector<char*> slabs_;
};

// Never destroyed: nodes owned by static objects may be released after every destructor ran.
NodePool& pool() {
  static NodePool* const instance = new NodePool();
  return *instance;
}

}  // namespace

void* JV::operator new(std::size_t size) {
  if (size != sizeof(JV)) return ::operator new(size);
  return pool().allocate();
}

void JV::operator delete(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (size != sizeof(JV)) {
    ::operator delete(block);
    return;
  }
  pool().release(block);
}

}  // namespace corvane::jv
