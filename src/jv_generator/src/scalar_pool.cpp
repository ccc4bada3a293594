/*
 * Keeps one pooled value per distinct scalar so that answers can be keyed by address; texts and
 * numbers live in maps that clear empties, while true, false and null are made once in the
 * constructor.
 */
#include "scalar_pool.h"

#include <string_view>

#include "corvane/jv/jv.h"

namespace corvane::jv_generator {

ScalarPool::ScalarPool()
    : true_(std::make_unique<jv::JV>(true)),
      false_(std::make_unique<jv::JV>(false)),
      null_(std::make_unique<jv::JV>()) {}

ScalarPool::~ScalarPool() = default;

jv::JV const* ScalarPool::textOf(std::string_view text) {
  auto [found, added] = texts_.try_emplace(std::string(text));
  // Built from the map's own key rather than the caller's view, which need not outlive the call.
  if (added) found->second = std::make_unique<jv::JV>(std::string_view(found->first));
  return found->second.get();
}

jv::JV const* ScalarPool::copyOf(jv::JV const* scalar) {
  // A string value shares the text pool, so a property name and an equal string value give the
  // same copy.
  if (scalar->isString()) return textOf(scalar->stringValue());
  if (scalar->isNumber()) {
    number::Number const& value = scalar->numberValue();
    auto [found, added] = numbers_.try_emplace(NumberKey{value.storageType(), value});
    if (added) found->second = std::make_unique<jv::JV>(value);
    return found->second.get();
  }
  if (scalar->isBoolean()) return scalar->booleanValue() ? true_.get() : false_.get();
  // Every value that is not a string, number or boolean gets the single null copy.
  return null_.get();
}

// The boolean and null copies are left alone and keep their addresses.
void ScalarPool::clear() {
  texts_.clear();
  numbers_.clear();
}

}  // namespace corvane::jv_generator
