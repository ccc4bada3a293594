#pragma once

// The members of an object: one array of key and value in the order they were added (for a read
// object, the order of the text), so an object costs one allocation however many members it has.
// Each entry also holds one step of a permutation that lists the members in byte order of their
// keys: iteration, find and insertion follow that order, as a sorted map's did, while writers take
// the source order from the array itself. Small objects are searched by a scan, larger ones by a
// binary search through the permutation.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "corvane/jv/block_allocator.h"
#include "corvane/jv/jv_string.h"

namespace corvane::jv {

class JV;

class JVMembers {
 public:
  using value_type = std::pair<JVString, JV*>;

  // One member at its source place, and the i-th step of the key order: `byKey` of entry i is the
  // source place of the member whose key comes i-th in byte order.
  struct Entry {
    value_type member;
    std::uint32_t byKey;
  };
  using Storage = std::vector<Entry, PoolAllocator<Entry>>;

  // Walks the members in byte order of their keys.
  template <typename Value, typename EntryPointer>
  class KeyIterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<Value>;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    KeyIterator() = default;
    KeyIterator(EntryPointer entries, std::size_t step) : entries_(entries), step_(step) {}
    // A mutable iterator converts to a const one.
    template <typename OtherValue, typename OtherPointer,
              typename = std::enable_if_t<std::is_convertible_v<OtherPointer, EntryPointer>>>
    KeyIterator(KeyIterator<OtherValue, OtherPointer> const& other)
        : entries_(other.entries()), step_(other.step()) {}

    reference operator*() const { return entries_[entries_[step_].byKey].member; }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }

    KeyIterator& operator++() {
      ++step_;
      return *this;
    }
    KeyIterator operator++(int) {
      KeyIterator const before = *this;
      ++step_;
      return before;
    }
    KeyIterator& operator--() {
      --step_;
      return *this;
    }
    KeyIterator operator--(int) {
      KeyIterator const before = *this;
      --step_;
      return before;
    }
    KeyIterator& operator+=(difference_type n) {
      step_ = static_cast<std::size_t>(static_cast<difference_type>(step_) + n);
      return *this;
    }
    KeyIterator& operator-=(difference_type n) { return *this += -n; }
    friend KeyIterator operator+(KeyIterator it, difference_type n) { return it += n; }
    friend KeyIterator operator+(difference_type n, KeyIterator it) { return it += n; }
    friend KeyIterator operator-(KeyIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(KeyIterator const& a, KeyIterator const& b) {
      return static_cast<difference_type>(a.step_) - static_cast<difference_type>(b.step_);
    }
    friend bool operator==(KeyIterator const& a, KeyIterator const& b) {
      return a.step_ == b.step_;
    }
    friend std::strong_ordering operator<=>(KeyIterator const& a, KeyIterator const& b) {
      return a.step_ <=> b.step_;
    }

    EntryPointer entries() const { return entries_; }
    // The place in key order.
    std::size_t step() const { return step_; }

   private:
    EntryPointer entries_ = nullptr;
    std::size_t step_ = 0;
  };

  using iterator = KeyIterator<value_type, Entry*>;
  using const_iterator = KeyIterator<value_type const, Entry const*>;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  iterator begin() { return {entries_.data(), 0}; }
  iterator end() { return {entries_.data(), entries_.size()}; }
  const_iterator begin() const { return {entries_.data(), 0}; }
  const_iterator end() const { return {entries_.data(), entries_.size()}; }
  reverse_iterator rbegin() { return reverse_iterator(end()); }
  reverse_iterator rend() { return reverse_iterator(begin()); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() noexcept {
    entries_.clear();
    recorded_ = 0;
  }
  void reserve(std::size_t count) { entries_.reserve(count); }

  iterator find(std::string_view key) { return {entries_.data(), locate(key)}; }
  const_iterator find(std::string_view key) const { return {entries_.data(), locate(key)}; }
  std::size_t count(std::string_view key) const { return locate(key) != entries_.size() ? 1 : 0; }

  // Adds the key after the others in source order unless it is present; the bool tells which
  // happened.
  std::pair<iterator, bool> try_emplace(std::string_view key, JV* value);
  // The next member in key order follows. Erasing one of the recorded members drops it from the
  // recorded order (JV::removeProperty keeps the order whole instead).
  iterator erase(const_iterator position);

  // The members in source order.
  Entry const* sourceEntries() const { return entries_.data(); }
  // The source place of a member.
  std::size_t sourceIndex(const_iterator position) const { return entries_[position.step()].byKey; }
  // The first recordedCount() members in source order are the object's recorded key order (its
  // text's order, for an object a reader built); members added later are not part of it.
  std::size_t recordedCount() const { return recorded_; }
  void recordSourceOrder() { recorded_ = static_cast<std::uint32_t>(entries_.size()); }
  void forgetRecordedOrder() { recorded_ = 0; }

  // For readers: fills the key-order steps of members listed in source order. False when a key
  // repeats (the entries are left as they were given). `scratch` is reused between calls.
  static bool orderByKey(Storage& entries, std::vector<std::uint32_t>& scratch);
  // Takes members ordered by orderByKey; their source order becomes the recorded order.
  void adoptRead(Storage&& entries) {
    entries_ = std::move(entries);
    recordSourceOrder();
  }

 private:
  JVString const& keyAt(std::size_t step) const {
    return entries_[entries_[step].byKey].member.first;
  }
  // The step of `key` in key order, or size() when absent.
  std::size_t locate(std::string_view key) const;
  // The first step whose key is not below `key`.
  std::size_t lowerBound(std::string_view key) const;

  Storage entries_;
  std::uint32_t recorded_ = 0;
};

}  // namespace corvane::jv
