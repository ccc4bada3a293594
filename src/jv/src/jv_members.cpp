#include "corvane/jv/jv_members.h"

#include <algorithm>

namespace corvane::jv {

namespace {

// Most objects are small: a scan beats the branches of a binary search there.
constexpr std::size_t kScanLimit = 8;

// Byte order of keys; most neighbours differ in their first byte, which is decided here without
// a call.
bool keyLess(JVString const& a, JVString const& b) {
  if (!a.empty() && !b.empty() && a[0] != b[0]) {
    return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  }
  return a < b;
}

bool sameKey(JVString const& a, JVString const& b) {
  return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b));
}

}  // namespace

std::size_t JVMembers::locate(std::string_view key) const {
  std::size_t const count = entries_.size();
  if (count <= kScanLimit) {
    for (std::size_t step = 0; step < count; ++step) {
      if (keyAt(step) == key) return step;
    }
    return count;
  }
  std::size_t const step = lowerBound(key);
  return step != count && keyAt(step) == key ? step : count;
}

std::size_t JVMembers::lowerBound(std::string_view key) const {
  std::size_t low = 0;
  std::size_t high = entries_.size();
  while (low < high) {
    std::size_t const middle = low + (high - low) / 2;
    if (std::string_view(keyAt(middle)) < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::pair<JVMembers::iterator, bool> JVMembers::try_emplace(std::string_view key, JV* value) {
  std::size_t const step = lowerBound(key);
  std::size_t const count = entries_.size();
  if (step != count && keyAt(step) == key) return {iterator(entries_.data(), step), false};
  entries_.push_back(Entry{{JVString(key), value}, 0});
  // The new member is last in source order; its key takes `step` in key order.
  for (std::size_t i = count; i > step; --i) entries_[i].byKey = entries_[i - 1].byKey;
  entries_[step].byKey = static_cast<std::uint32_t>(count);
  return {iterator(entries_.data(), step), true};
}

JVMembers::iterator JVMembers::erase(const_iterator position) {
  std::size_t const step = position.step();
  std::size_t const count = entries_.size();
  std::uint32_t const source = entries_[step].byKey;
  // The key order loses its step, and the places after the member's close up.
  for (std::size_t i = step; i + 1 < count; ++i) entries_[i].byKey = entries_[i + 1].byKey;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    if (entries_[i].byKey > source) --entries_[i].byKey;
  }
  for (std::size_t i = source; i + 1 < count; ++i) {
    entries_[i].member = std::move(entries_[i + 1].member);
  }
  entries_.pop_back();
  if (source < recorded_) --recorded_;
  return {entries_.data(), step};
}

bool JVMembers::orderByKey(Storage& entries, std::vector<std::uint32_t>& scratch) {
  std::size_t const count = entries.size();
  auto const key = [&entries](std::uint32_t source) -> JVString const& {
    return entries[source].member.first;
  };
  bool sorted = true;
  for (std::size_t i = 0; i < count; ++i) {
    entries[i].byKey = static_cast<std::uint32_t>(i);
    if (i > 0 &&
        !keyLess(key(static_cast<std::uint32_t>(i - 1)), key(static_cast<std::uint32_t>(i))))
      sorted = false;
  }
  if (sorted) return true;
  if (count <= 16) {
    // Insertion sort in place: small objects need no buffer.
    for (std::size_t i = 1; i < count; ++i) {
      std::uint32_t const moving = entries[i].byKey;
      std::size_t j = i;
      while (j > 0 && keyLess(key(moving), key(entries[j - 1].byKey))) {
        entries[j].byKey = entries[j - 1].byKey;
        --j;
      }
      entries[j].byKey = moving;
    }
  } else {
    scratch.resize(count);
    for (std::size_t i = 0; i < count; ++i) scratch[i] = static_cast<std::uint32_t>(i);
    std::sort(scratch.begin(), scratch.end(),
              [&key](std::uint32_t a, std::uint32_t b) { return keyLess(key(a), key(b)); });
    for (std::size_t i = 0; i < count; ++i) entries[i].byKey = scratch[i];
  }
  for (std::size_t i = 1; i < count; ++i) {
    if (sameKey(key(entries[i - 1].byKey), key(entries[i].byKey))) return false;
  }
  return true;
}

}  // namespace corvane::jv
