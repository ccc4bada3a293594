#include <array>
#include <cstdlib>
#include <new>
#include <vector>

#include "corvane/jv/block_allocator.h"
#include "corvane/jv/jv.h"

namespace corvane::jv {

namespace {

// Free list of blocks of one size carved from slabs. Slabs are kept for the life of the process
// (blocks freed later are reused), which suits a process that reads a few documents and exits.
// Like the rest of the value layer it serves one thread.
class BlockPool {
 public:
  BlockPool(std::size_t block, std::size_t slab) : block_(block), slab_(slab) {}

  void* allocate() {
    if (free_ == nullptr) refill();
    FreeBlock* block = free_;
    free_ = block->next;
    // After a document is freed the list runs through memory in the order blocks were released:
    // fetching the next head now hides the miss the next allocation would wait for.
    __builtin_prefetch(free_);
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
    auto* slab = static_cast<char*>(std::malloc(slab_));
    if (slab == nullptr) throw std::bad_alloc();
    slabs_.push_back(slab);
    // Released last to first, so the first block is handed out first.
    for (std::size_t offset = slab_ / block_ * block_; offset >= block_; offset -= block_)
      release(slab + offset - block_);
  }

  std::size_t block_;
  std::size_t slab_;
  FreeBlock* free_ = nullptr;
  std::vector<char*> slabs_;
};

constexpr std::size_t kAlign = alignof(std::max_align_t);
// Nodes need only their own alignment; padding them to kAlign would cost a word per node.
constexpr std::size_t kNodeBlock = sizeof(JV);
static_assert(kNodeBlock % alignof(JV) == 0 && kNodeBlock >= sizeof(void*));

// Never destroyed: nodes owned by static objects may be released after every destructor ran.
BlockPool& nodePool() {
  static BlockPool* const instance = new BlockPool(kNodeBlock, 64 * 1024);
  return *instance;
}

// Containers up to this size come from a pool of their size, rounded up to a multiple of kAlign.
constexpr std::size_t kLargestPooled = 768;
constexpr std::size_t kSizeClasses = kLargestPooled / kAlign;

BlockPool& containerPool(std::size_t bytes) {
  static auto* const pools = new std::array<BlockPool*, kSizeClasses>{};
  std::size_t const sizeClass = (bytes + kAlign - 1) / kAlign - 1;
  BlockPool*& pool = (*pools)[sizeClass];
  if (pool == nullptr) pool = new BlockPool((sizeClass + 1) * kAlign, 16 * 1024);
  return *pool;
}

}  // namespace

void* ContainerPool::allocate(std::size_t bytes) {
  if (bytes == 0 || bytes > kLargestPooled) return ::operator new(bytes);
  return containerPool(bytes).allocate();
}

void ContainerPool::release(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  if (bytes == 0 || bytes > kLargestPooled) {
    ::operator delete(block);
    return;
  }
  containerPool(bytes).release(block);
}

void* JV::operator new(std::size_t size) {
  if (size != sizeof(JV)) return ::operator new(size);
  return nodePool().allocate();
}

void JV::operator delete(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (size != sizeof(JV)) {
    ::operator delete(block);
    return;
  }
  nodePool().release(block);
}

}  // namespace corvane::jv
