#pragma once

// A view of the keys of an object in its recorded order: either the leading members of the object
// itself (an object read from text records its own source order, so no key is stored twice) or a
// list of keys set apart for an object whose order was set or changed through its document. Valid
// while the object and its document stay unchanged.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/jv/jv_members.h"

namespace corvane::jv {

class KeyOrder {
 public:
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(std::string const* listed, JVMembers::Entry const* entry)
        : listed_(listed), entry_(entry) {}

    reference operator*() const {
      return entry_ != nullptr ? std::string_view(entry_->member.first) : *listed_;
    }
    reference operator[](difference_type n) const { return *(*this + n); }

    const_iterator& operator+=(difference_type n) {
      if (entry_ != nullptr) {
        entry_ += n;
      } else {
        listed_ += n;
      }
      return *this;
    }
    const_iterator& operator-=(difference_type n) { return *this += -n; }
    const_iterator& operator++() { return *this += 1; }
    const_iterator operator++(int) {
      const_iterator const before = *this;
      *this += 1;
      return before;
    }
    const_iterator& operator--() { return *this += -1; }
    const_iterator operator--(int) {
      const_iterator const before = *this;
      *this += -1;
      return before;
    }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const_iterator const& a, const_iterator const& b) {
      return a.entry_ != nullptr ? a.entry_ - b.entry_ : a.listed_ - b.listed_;
    }
    friend bool operator==(const_iterator const& a, const_iterator const& b) {
      return a.listed_ == b.listed_ && a.entry_ == b.entry_;
    }
    friend bool operator<(const_iterator const& a, const_iterator const& b) { return b - a > 0; }
    friend bool operator>(const_iterator const& a, const_iterator const& b) { return b < a; }
    friend bool operator<=(const_iterator const& a, const_iterator const& b) { return !(b < a); }
    friend bool operator>=(const_iterator const& a, const_iterator const& b) { return !(a < b); }

   private:
    std::string const* listed_ = nullptr;
    JVMembers::Entry const* entry_ = nullptr;
  };
  using iterator = const_iterator;
  using value_type = std::string_view;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = std::string_view;
  using const_reference = std::string_view;

  // No recorded order.
  KeyOrder() = default;
  // A list of keys; the view refers to it, so it must outlive the view.
  KeyOrder(std::vector<std::string> const& listed)  // NOLINT: lists convert where a view is taken
      : listed_(listed.data()), size_(listed.size()) {}
  // The first `count` members of an object in source order.
  KeyOrder(JVMembers::Entry const* entries, std::size_t count) : entries_(entries), size_(count) {}

  const_iterator begin() const { return {listed_, entries_}; }
  const_iterator end() const {
    return entries_ != nullptr ? const_iterator(nullptr, entries_ + size_)
                               : const_iterator(listed_ + size_, nullptr);
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view operator[](std::size_t index) const {
    return entries_ != nullptr ? std::string_view(entries_[index].member.first) : listed_[index];
  }
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[size_ - 1]; }

  // The members the view walks when it is an object's own source order, else null.
  JVMembers::Entry const* sourceEntries() const { return entries_; }

  std::vector<std::string> toVector() const {
    std::vector<std::string> keys;
    keys.reserve(size_);
    for (std::string_view key : *this) keys.emplace_back(key);
    return keys;
  }

  friend bool operator==(KeyOrder const& order, std::vector<std::string> const& keys) {
    if (order.size() != keys.size()) return false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (order[i] != keys[i]) return false;
    }
    return true;
  }

 private:
  std::string const* listed_ = nullptr;
  JVMembers::Entry const* entries_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace corvane::jv
