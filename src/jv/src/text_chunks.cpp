#include <cstdint>
#include <cstdlib>
#include <vector>

#include "corvane/jv/block_allocator.h"

namespace corvane::jv {

namespace {

// Chunks are aligned to their size, so a text finds its chunk's header by masking its address.
constexpr std::size_t kChunkBytes = 64 * 1024;
// Larger texts (long descriptions) are rare; placing them would waste the rest of a chunk.
constexpr std::size_t kLargestPlaced = 2048;
// Blocks start on word boundaries, where copies and comparisons of texts run fastest.
constexpr std::size_t kBlockAlign = 8;

struct Chunk {
  std::uint32_t live = 0;  // texts placed here and not yet freed
  std::uint32_t used = 0;  // bytes placed, the header included
};
constexpr std::uint32_t kHeaderBytes =
    (sizeof(Chunk) + kBlockAlign - 1) / kBlockAlign * kBlockAlign;

class ChunkChain {
 public:
  void* place(std::size_t bytes) {
    std::size_t const size = (bytes + kBlockAlign - 1) / kBlockAlign * kBlockAlign;
    if (current_ == nullptr || current_->used + size > kChunkBytes) current_ = freshChunk();
    void* block = reinterpret_cast<char*>(current_) + current_->used;
    current_->used += static_cast<std::uint32_t>(size);
    ++current_->live;
    return block;
  }

  void release(void* block) noexcept {
    auto* chunk =
        reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(kChunkBytes - 1));
    if (--chunk->live > 0) return;
    if (chunk == current_) {
      chunk->used = kHeaderBytes;  // emptied while still filling: start it over
    } else {
      spare_.push_back(chunk);
    }
  }

 private:
  Chunk* freshChunk() {
    Chunk* chunk = nullptr;
    if (!spare_.empty()) {
      chunk = spare_.back();
      spare_.pop_back();
    } else {
      void* memory = std::aligned_alloc(kChunkBytes, kChunkBytes);
      if (memory == nullptr) throw std::bad_alloc();
      chunk = new (memory) Chunk();
    }
    chunk->live = 0;
    chunk->used = kHeaderBytes;
    return chunk;
  }

  Chunk* current_ = nullptr;
  std::vector<Chunk*> spare_;
};

// Never destroyed: texts owned by static objects may be freed after every destructor ran.
ChunkChain& chain() {
  static ChunkChain* const instance = new ChunkChain();
  return *instance;
}

}  // namespace

void* TextChunks::allocate(std::size_t bytes) {
  if (bytes == 0 || bytes > kLargestPlaced) return ::operator new(bytes);
  return chain().place(bytes);
}

void TextChunks::release(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  if (bytes == 0 || bytes > kLargestPlaced) {
    ::operator delete(block);
    return;
  }
  chain().release(block);
}

}  // namespace corvane::jv
