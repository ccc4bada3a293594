#pragma once

// The members of an object: one array of key and value kept in byte order of the keys, so an
// object costs one allocation however many members it has (a tree node per member cost one each),
// iterates as a sorted map did and finds a key by binary search.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::jv {

class JV;

class JVMembers {
 public:
  using value_type = std::pair<std::string, JV*>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;
  using const_reverse_iterator = std::vector<value_type>::const_reverse_iterator;

  iterator begin() { return members_.begin(); }
  iterator end() { return members_.end(); }
  const_iterator begin() const { return members_.begin(); }
  const_iterator end() const { return members_.end(); }
  const_reverse_iterator rbegin() const { return members_.rbegin(); }
  const_reverse_iterator rend() const { return members_.rend(); }
  std::size_t size() const { return members_.size(); }
  bool empty() const { return members_.empty(); }
  void clear() noexcept { members_.clear(); }
  void reserve(std::size_t count) { members_.reserve(count); }

  iterator find(std::string_view key) {
    auto const it = lowerBound(key);
    return it != members_.end() && it->first == key ? it : members_.end();
  }
  const_iterator find(std::string_view key) const {
    auto const it = const_cast<JVMembers*>(this)->lowerBound(key);
    return it != members_.end() && it->first == key ? const_iterator(it) : members_.end();
  }
  std::size_t count(std::string_view key) const { return find(key) != end() ? 1 : 0; }

  // Inserts in key order unless the key is present; the bool tells which happened.
  std::pair<iterator, bool> try_emplace(std::string key, JV* value) {
    auto const it = lowerBound(key);
    if (it != members_.end() && it->first == key) return {it, false};
    return {members_.emplace(it, std::move(key), value), true};
  }
  iterator erase(iterator position) { return members_.erase(position); }

  // Takes members already in strictly increasing key order (a reader's sorted, checked list).
  void assignSorted(std::vector<value_type>&& sorted) { members_ = std::move(sorted); }

 private:
  iterator lowerBound(std::string_view key) {
    // Most objects are small: a forward scan beats the branches of a binary search there.
    if (members_.size() <= 8) {
      auto it = members_.begin();
      while (it != members_.end() && std::string_view(it->first) < key) ++it;
      return it;
    }
    return std::lower_bound(
        members_.begin(), members_.end(), key,
        [](value_type const& member, std::string_view wanted) { return member.first < wanted; });
  }

  std::vector<value_type> members_;
};

}  // namespace corvane::jv
