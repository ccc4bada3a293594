#include "key_lists.h"

#include <unordered_map>

namespace corvane::jv {

namespace {

// Never destroyed: nodes owned by static objects may be destroyed after every destructor ran.
std::unordered_map<JV const*, std::vector<std::string>>& lists() {
  static auto* const instance = new std::unordered_map<JV const*, std::vector<std::string>>();
  return *instance;
}

}  // namespace

std::vector<std::string>* KeyLists::find(JV const* node) {
  auto& all = lists();
  if (all.empty()) return nullptr;
  auto const found = all.find(node);
  return found != all.end() ? &found->second : nullptr;
}

std::vector<std::string>& KeyLists::obtain(JV const* node) { return lists()[node]; }

void KeyLists::erase(JV const* node) noexcept { lists().erase(node); }

bool KeyLists::any() noexcept { return !lists().empty(); }

}  // namespace corvane::jv
