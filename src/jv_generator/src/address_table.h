#pragma once

// AddressTable -- a hash table keyed by an address, or a pair of addresses, none of them null (a
// schema; a schema and a value): open addressing with linear probing in one array. The matcher
// looks up each check it answers in several tables, and node-based ones, whose buckets and nodes
// lie apart, took most of its time. Emptying takes no time whatever the table held: each slot
// carries the generation of the table it was filled in, and emptying starts a new generation. A
// table emptied while far larger than what it held is made smaller: the checks of one large value
// must not leave the many small ones after it looking up slots spread over megabytes.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace corvane::jv_generator {

template <typename Key, typename Value>
class AddressTable {
 public:
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  // The value of `key`; null where it has none.
  Value* find(Key const& key) {
    if (size_ == 0) return nullptr;
    for (std::size_t at = home(key); filled(at); at = next(at)) {
      if (slots_[at].key == key) return &slots_[at].value;
    }
    return nullptr;
  }

  bool contains(Key const& key) { return find(key) != nullptr; }

  // The value of `key`, made `value` where it had none; and whether it was made.
  std::pair<Value*, bool> tryEmplace(Key const& key, Value value) {
    // At most three quarters full: the slots a lookup passes lie side by side, and a table grown
    // for one large check costs a third less memory than one kept half full.
    if ((size_ + 1) * 4 > slots_.size() * 3) grow();
    std::size_t at = home(key);
    for (; filled(at); at = next(at)) {
      if (slots_[at].key == key) return {&slots_[at].value, false};
    }
    slots_[at] = Slot{key, std::move(value), generation_};
    ++size_;
    return {&slots_[at].value, true};
  }

  void erase(Key const& key) {
    if (size_ == 0) return;
    std::size_t hole = home(key);
    for (; !(slots_[hole].key == key); hole = next(hole)) {
      if (!filled(hole)) return;
    }
    // The entries after the hole that would no longer be found past it move back into it.
    for (std::size_t at = next(hole); filled(at); at = next(at)) {
      if (((at - home(slots_[at].key)) & mask_) >= ((at - hole) & mask_)) {
        slots_[hole] = std::move(slots_[at]);
        hole = at;
      }
    }
    slots_[hole].generation = 0;
    --size_;
  }

  void clear() {
    if (size_ == 0) return;
    std::size_t const held = std::exchange(size_, 0);
    if (slots_.size() > kSparseFrom && 16 * held < slots_.size()) {
      makeSlots(std::max(kFirstSlots, std::bit_ceil(4 * held)));
      return;
    }
    if (++generation_ != 0) return;
    // Generations wrapped round: the slots of the oldest would pass for the newest.
    for (Slot& slot : slots_) slot.generation = 0;
    generation_ = 1;
  }

 private:
  struct Slot {
    Key key{};
    Value value{};
    // The table's generation when the slot was filled; 0 for one never filled or erased.
    std::uint32_t generation = 0;
  };

  static constexpr std::size_t kFirstSlots = 16;
  // Tables of up to this many slots stay as large when emptied: they fit the nearest caches.
  static constexpr std::size_t kSparseFrom = 4096;

  static std::uint64_t mixed(void const* address) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address)) *
           0x9E3779B97F4A7C15ULL;
  }
  static std::uint64_t hashOf(void const* address) { return mixed(address); }
  template <typename First, typename Second>
  static std::uint64_t hashOf(std::pair<First, Second> const& key) {
    return mixed(key.first) ^ std::rotl(mixed(key.second), 31);
  }

  bool filled(std::size_t at) const { return slots_[at].generation == generation_; }
  // The high bits of the hash spread the keys best.
  std::size_t home(Key const& key) const { return static_cast<std::size_t>(hashOf(key) >> shift_); }
  std::size_t next(std::size_t at) const { return (at + 1) & mask_; }

  // `count` empty slots, a power of two.
  void makeSlots(std::size_t count) {
    slots_ = std::vector<Slot>(count);
    mask_ = count - 1;
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(count));
    generation_ = 1;
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    std::uint32_t const oldGeneration = generation_;
    makeSlots(std::max(kFirstSlots, 2 * old.size()));
    size_ = 0;
    for (Slot& slot : old) {
      if (slot.generation == oldGeneration) tryEmplace(slot.key, std::move(slot.value));
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  std::size_t mask_ = 0;
  // 64 less the bits of the slot count, once there are slots.
  unsigned shift_ = 0;
  std::uint32_t generation_ = 1;
};

}  // namespace corvane::jv_generator
