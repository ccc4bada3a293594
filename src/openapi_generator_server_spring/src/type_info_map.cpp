#include "type_info_map.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "corvane/openapi/schema.h"

namespace corvane::openapi_generator::server_spring {

void TypeInfoMap::add(openapi::Node const* node, std::string const& typeName,
                      NamedType const* namedType, std::string const& annotation,
                      std::vector<std::string> const& imports) {
  TypeInfo info;
  info.typeName = typeName;
  info.namedType = namedType;
  info.annotation = annotation;
  info.imports = imports;
  types_[node] = std::move(info);
  resolveArrays();
}

void TypeInfoMap::addArray(openapi::Schema const* arraySchema, openapi::Schema const* items,
                           std::string const& name, std::string const& annotation,
                           std::vector<std::string> const& imports) {
  if (items == nullptr) {
    types_[arraySchema] = listTypeInfo(objectTypeInfo(), annotation, imports);
    return;
  }
  if (auto const found = types_.find(items); found != types_.end()) {
    types_[arraySchema] = listTypeInfo(found->second, annotation, imports);
    return;
  }
  pendingArrays_.emplace_back(items, Item{arraySchema, name, annotation, imports});
}

void TypeInfoMap::resolveArrays() {
  for (;;) {
    auto const ready =
        std::find_if(pendingArrays_.begin(), pendingArrays_.end(), [this](auto const& entry) {
          return typed(entry.first) && !typed(entry.second.arraySchema);
        });
    if (ready == pendingArrays_.end()) return;
    openapi::Schema const* const element = ready->first;
    TypeInfo const elementInfo = types_.at(element);
    for (auto const& [key, item] : pendingArrays_) {
      if (key == element) {
        types_[item.arraySchema] = listTypeInfo(elementInfo, item.annotation, item.imports);
      }
    }
    std::erase_if(pendingArrays_, [this](auto const& entry) {
      return typed(entry.first) && typed(entry.second.arraySchema);
    });
  }
}

void TypeInfoMap::checkUnresolved() const {
  if (pendingArrays_.empty()) return;
  fmt::print(stdout, "Some of array schemas were not resolved ({}).\n", pendingArrays_.size());
  for (auto const& [key, item] : pendingArrays_) fmt::print(stdout, "  - {}\n", item.name);
}

TypeInfo const* TypeInfoMap::find(openapi::Node const* node) const {
  auto const found = types_.find(node);
  return found == types_.end() ? nullptr : &found->second;
}

}  // namespace corvane::openapi_generator::server_spring
