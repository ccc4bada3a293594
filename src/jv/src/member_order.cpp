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

void MemberOrder::order(JV const* object, std::vector<std::string> const& recorded,
                        std::vector<Member>& out) {
  auto const& members = object->objectValue();
  out.clear();
  if (recorded.empty()) {
    for (auto const& member : members) out.emplace_back(&member.first, member.second);
    return;
  }
  // Usual case, a document read from text: the list holds each key once. Then the list itself is
  // the order; a repeated or missing key sends the object down the general path below.
  if (recorded.size() == members.size()) {
    // Values read from JSON text carry increasing positions, so sorting by position usually gives
    // the source order directly; it counts only if the keys then match the list one for one.
    bool positioned = true;
    for (auto const& member : members) {
      if (!member.second->pos().isSet()) {
        positioned = false;
        break;
      }
      out.emplace_back(&member.first, member.second);
    }
    if (positioned) {
      std::sort(out.begin(), out.end(), [](Member const& a, Member const& b) {
        Pos const& p = a.second->pos();
        Pos const& q = b.second->pos();
        return p.line != q.line ? p.line < q.line : p.column < q.column;
      });
      if (std::equal(
              out.begin(), out.end(), recorded.begin(),
              [](Member const& member, std::string const& key) { return *member.first == key; }) &&
          distinct(out)) {
        return;
      }
    }
    out.clear();
    for (std::string const& key : recorded) {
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
