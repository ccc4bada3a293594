#include "corvane/jv/iter.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"

namespace corvane::jv {

SortedProperties::SortedProperties(JV const* object) : byteOrder_(true), object_(object) {
  auto const& members = object->objectValue();
  keys_.reserve(members.size());
  for (auto const& member : members) keys_.emplace_back(member.first);
}

SortedProperties::SortedProperties(JV const* object, KeyOrder order, int)
    : byteOrder_(false), object_(object) {
  auto const& members = object->objectValue();
  // The object's own recorded members come first as they stand, the rest in byte order.
  if (order.sourceEntries() != nullptr && order.sourceEntries() == members.sourceEntries()) {
    keys_.reserve(members.size());
    for (std::string_view key : order) keys_.emplace_back(key);
    for (auto it = members.begin(); it != members.end(); ++it) {
      if (members.sourceIndex(it) >= order.size()) keys_.emplace_back(it->first);
    }
    return;
  }
  // Each key's first place in the list, found once; unlisted keys rank after every listed one and
  // keep the byte order the map already gives them, so a stable sort by rank is the whole rule.
  std::vector<std::pair<std::size_t, JVString const*>> ranked;
  ranked.reserve(members.size());
  if (order.size() <= 16) {
    for (auto const& member : members) {
      auto const it = std::find(order.begin(), order.end(), std::string_view(member.first));
      ranked.emplace_back(static_cast<std::size_t>(it - order.begin()), &member.first);
    }
  } else {
    // Long lists (the recorded order of a big object) are indexed once instead of searched per key.
    std::unordered_map<std::string_view, std::size_t> firstPlace;
    firstPlace.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) firstPlace.try_emplace(order[i], i);
    for (auto const& member : members) {
      auto const it = firstPlace.find(member.first);
      ranked.emplace_back(it == firstPlace.end() ? order.size() : it->second, &member.first);
    }
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](auto const& a, auto const& b) { return a.first < b.first; });
  keys_.reserve(ranked.size());
  for (auto const& entry : ranked) keys_.emplace_back(*entry.second);
}

std::pair<std::string, JV const*> SortedProperties::operator[](unsigned long index) const {
  std::string const& key = keys_[index];
  return {key, object_->property(key)};
}

SortedProperties defaultSortedPropertiesFactory(JV const* object) {
  return SortedProperties(object);
}

PropertyFactory documentPropertyFactory(JVDoc const& document) {
  return [&document](JV const* object) {
    KeyOrder const order = document.propOrder(object);
    return order.empty() ? SortedProperties(object) : SortedProperties(object, order);
  };
}

}  // namespace corvane::jv
