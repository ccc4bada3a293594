#include "source_pointers.h"

#include <cstddef>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/jv/pointer.h"
#include "corvane/openapi/read_result.h"

namespace corvane::openapi_i18n {

namespace {

bool hasMembers(jv::JV const* value) { return value->isArray() || value->isObject(); }

// A container on the way down, with its pointer and the position of its next member.
struct Level {
  jv::JV const* container;
  std::string pointer;
  std::size_t next;
};

// The next member of the level and its pointer; false when the level has no more members.
bool takeMember(Level& level, jv::JV const*& member, std::string& pointer) {
  if (level.container->isArray()) {
    auto const& items = level.container->arrayValue();
    if (level.next == items.size()) return false;
    member = items[level.next];
    jv::jpointerMake(pointer, level.pointer, level.next++);
    return true;
  }
  auto const& members = level.container->objectValue();
  if (level.next == members.size()) return false;
  auto const& [key, value] = *(members.begin() + static_cast<std::ptrdiff_t>(level.next++));
  member = value;
  jv::jpointerMake(pointer, level.pointer, key);
  return true;
}

}  // namespace

SourcePointers::SourcePointers(openapi::OpenAPIReadResult const& result) {
  if (!result.doc || result.doc->root() == nullptr) return;
  for (auto const& [node, value] : result.nodeMappings) pointers_.emplace(value, std::string());
  jv::JV const* const root = result.doc->root();
  if (!hasMembers(root)) return;
  std::vector<Level> levels{{root, std::string(), 0}};
  jv::JV const* member = nullptr;
  std::string pointer;
  while (!levels.empty()) {
    if (!takeMember(levels.back(), member, pointer)) {
      levels.pop_back();
      continue;
    }
    if (auto const wanted = pointers_.find(member); wanted != pointers_.end()) {
      wanted->second = pointer;
    }
    if (hasMembers(member)) levels.push_back({member, std::move(pointer), 0});
  }
}

std::string SourcePointers::pointerOf(jv::JV const* value) const {
  auto const found = pointers_.find(value);
  // A value outside the document's tree has the pointer it gives itself.
  return found == pointers_.end() ? value->pointer() : found->second;
}

}  // namespace corvane::openapi_i18n
