/*
 * Keeps the Java type of each node and the arrays whose items are not yet typed. add and addArray
 * store entries through record, which also notes each node as newly typed. add then runs
 * resolveArrays, which types the arrays waiting on those nodes and chains on through arrays of
 * arrays. addArray itself never resolves, so an array it types directly stays noted until the next
 * add. checkUnresolved reports what still waits.
 */
#include "type_info_map.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <fmt/core.h>

#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator::server_spring {

void TypeInfoMap::record(openapi::Node const* node, TypeInfo info) {
  // Replaces any earlier entry of the node.
  types_[node] = std::move(info);
  newlyTyped_.push_back(node);
}

void TypeInfoMap::add(openapi::Node const* node, std::string const& typeName,
                      NamedType const* namedType, ValidationAnnotations const& annotations) {
  TypeInfo info;
  info.typeName = typeName;
  info.namedType = namedType;
  info.annotations = annotations;
  record(node, std::move(info));
  resolveArrays();
}

void TypeInfoMap::addArray(openapi::Schema const* arraySchema, openapi::Schema const* items,
                           std::string const& name, ValidationAnnotations const& annotations) {
  if (items == nullptr) {
    record(arraySchema, listTypeInfo(objectTypeInfo(), annotations));
    return;
  }
  // Items already typed give the list at once, with no waiting.
  if (auto const found = types_.find(items); found != types_.end()) {
    record(arraySchema, listTypeInfo(found->second, annotations));
    return;
  }
  pendingArrays_.emplace_back(items, Item{arraySchema, name, annotations});
  // The count lets resolveArrays drop newly typed nodes that no array waits on.
  ++waitingCounts_[items];
}

// Types, from the nodes typed since the last call, every array waiting for one of them, then the
// arrays waiting for those, and so on; then forgets the arrays typed. Nothing is forgotten when no
// array was ready.
void TypeInfoMap::resolveArrays() {
  // Takes the notes and clears them, keeping only the nodes some array waits on.
  std::vector<openapi::Node const*> ready = std::exchange(newlyTyped_, {});
  std::erase_if(ready,
                [this](openapi::Node const* node) { return !waitingCounts_.contains(node); });
  if (ready.empty()) return;
  std::unordered_map<openapi::Node const*, std::vector<Item const*>> waiting;
  // Pointers into pendingArrays_ remain valid: it is not changed until the erase below.
  for (auto const& [element, item] : pendingArrays_) waiting[element].push_back(&item);
  bool resolved = false;
  // `ready` grows while it is read: an array typed here may be another one's element.
  for (std::size_t next = 0; next < ready.size(); ++next) {
    auto const found = waiting.find(ready[next]);
    if (found == waiting.end()) continue;
    std::vector<Item const*> const& items = found->second;
    // Groups whose arrays are all typed already are skipped, so they are not typed or queued
    // again.
    if (std::all_of(items.begin(), items.end(),
                    [this](Item const* item) { return typed(item->arraySchema); })) {
      continue;
    }
    resolved = true;
    // Copied, not referenced: the insertions below may rehash types_ and invalidate references
    // into it.
    TypeInfo const elementInfo = types_.at(ready[next]);
    for (Item const* item : items) {
      bool const wasTyped = typed(item->arraySchema);
      types_[item->arraySchema] = listTypeInfo(elementInfo, item->annotations);
      // Queuing arrays typed here resolves chains in one pass. If B has items S and A has items B,
      // adding S types B and then A.
      if (!wasTyped) ready.push_back(item->arraySchema);
    }
  }
  if (!resolved) return;
  // Drops an entry only when both its element and its array are typed.
  std::erase_if(pendingArrays_, [this](auto const& entry) {
    return typed(entry.first) && typed(entry.second.arraySchema);
  });
  // Rebuilt from the entries still waiting.
  waitingCounts_.clear();
  for (auto const& [element, item] : pendingArrays_) ++waitingCounts_[element];
}

void TypeInfoMap::checkUnresolved() const {
  if (pendingArrays_.empty()) return;
  // Goes to standard output with each array's computed name, not to the context's issues.
  fmt::print(stdout, "Some of array schemas were not resolved ({}).\n", pendingArrays_.size());
  for (auto const& [key, item] : pendingArrays_) fmt::print(stdout, "  - {}\n", item.name);
}

TypeInfo const* TypeInfoMap::find(openapi::Node const* node) const {
  auto const found = types_.find(node);
  return found == types_.end() ? nullptr : &found->second;
}

}  // namespace corvane::openapi_generator::server_spring
