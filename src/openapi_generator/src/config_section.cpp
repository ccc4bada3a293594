#include "corvane/openapi_generator/config_section.h"

#include "corvane/jv/jv.h"

namespace corvane::openapi_generator {

jv::JV const* findTargetSection(jv::JV const* root, std::string_view target) {
  // Walked member by member: a pointer lookup would take an array on the way for a list to index.
  jv::JV const* node = root;
  for (std::string_view const key :
       {std::string_view("commands"), std::string_view("generate"), target}) {
    if (node == nullptr || !node->isObject()) return nullptr;
    node = node->property(key);
  }
  return node != nullptr && node->isObject() ? node : nullptr;
}

}  // namespace corvane::openapi_generator
