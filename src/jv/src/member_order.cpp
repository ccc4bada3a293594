#include "member_order.h"

#include <algorithm>

namespace corvane::jv {

bool MemberOrder::distinct(std::vector<Member> const& members) {
  if (members.size() <= 8) {
    for (std::size_t i = 1; i < members.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (members[i].second == members[j].second) return false;
      }
    }
    return true;
  }
  seen_.clear();
  for (Member const& member : members) seen_.push_back(member.second);
  std::sort(seen_.begin(), seen_.end());
  return std::adjacent_find(seen_.begin(), seen_.end()) == seen_.end();
}

void MemberOrder::order(JV const* object, KeyOrder recorded, std::vector<Member>& out) {
  auto const& members = object->objectValue();
  out.clear();
  if (recorded.empty()) {
    for (auto const& member : members) out.emplace_back(&member.first, member.second);
    return;
  }
  // Usual case, an object read from text: its leading members are the recorded order, and any
  // added later follow in byte order.
  if (recorded.sourceEntries() != nullptr && recorded.sourceEntries() == members.sourceEntries()) {
    JVMembers::Entry const* entries = members.sourceEntries();
    std::size_t const count = recorded.size();
    for (std::size_t i = 0; i < count; ++i) {
      out.emplace_back(&entries[i].member.first, entries[i].member.second);
    }
    if (count == members.size()) return;
    for (auto it = members.begin(); it != members.end(); ++it) {
      if (members.sourceIndex(it) >= count) out.emplace_back(&it->first, it->second);
    }
    return;
  }
  // A list that holds each key once is the order itself; a repeated or missing key sends the
  // object down the general path below.
  if (recorded.size() == members.size()) {
    for (std::string_view const key : recorded) {
      auto const it = members.find(key);
      if (it == members.end()) break;
      out.emplace_back(&it->first, it->second);
    }
    if (out.size() == members.size() && distinct(out)) return;
    out.clear();
  }
  // The first place of every recorded key, found by binary search in a sorted copy of the list.
  index_.clear();
  for (std::size_t i = 0; i < recorded.size(); ++i) index_.emplace_back(recorded[i], i);
  std::sort(index_.begin(), index_.end());
  byteOrder_.clear();
  ranks_.clear();
  for (auto const& member : members) {
    auto const it =
        std::lower_bound(index_.begin(), index_.end(), std::string_view(member.first),
                         [](auto const& entry, std::string_view key) { return entry.first < key; });
    std::size_t const rank =
        (it != index_.end() && it->first == member.first) ? it->second : recorded.size();
    ranks_.emplace_back(rank, byteOrder_.size());
    byteOrder_.emplace_back(&member.first, member.second);
  }
  // Unlisted keys share one rank and keep their byte order through the second component.
  std::sort(ranks_.begin(), ranks_.end());
  for (auto const& [rank, position] : ranks_) out.push_back(byteOrder_[position]);
}

}  // namespace corvane::jv
