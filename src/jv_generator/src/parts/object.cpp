#include "parts/object.h"

#include <algorithm>
#include <iterator>

#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"
#include "parts/depth_limit.h"

namespace corvane::jv_generator {

ObjectPart::ObjectPart(PropertyList required, PropertyList optional, unsigned long minOptional,
                       unsigned long maxOptional, bool allowsEmpty)
    : required_(std::move(required)), optional_(std::move(optional)), allowsEmpty_(allowsEmpty) {
  if (minOptional > maxOptional) {
    throw openapi::NodeError(
        "Min optional prop count must be less than or equal to max optional prop count", nullptr);
  }
  if (maxOptional > optional_.size()) {
    throw openapi::NodeError(
        "Max optional prop count must be less than or equal to the number of optional props",
        nullptr);
  }
  distribution_ = std::uniform_int_distribution<unsigned long>(minOptional, maxOptional);
}

void ObjectPart::addProperty(Context& context, jv::JV* out,
                             std::pair<std::string, openapi::Schema const*> const& property) const {
  jv::JV* const value = out->setNullProperty(property.first);
  if (property.second != nullptr) {
    context.generate(property.second, value);
  } else {
    context.generateTruthy(value);
  }
}

void ObjectPart::generate(Context& context, jv::JV* out) {
  out->setObject();
  if (context.depth() >= kMaxDepth) {
    if (!allowsEmpty_) throwTooDeep();
    return;
  }
  LevelScope const level(context);
  for (auto const& property : required_) addProperty(context, out, property);
  unsigned long const count = distribution_(context.random());
  PropertyList chosen;
  std::sample(optional_.begin(), optional_.end(), std::back_inserter(chosen),
              std::min<std::size_t>(count, optional_.size()), context.random());
  for (auto const& property : chosen) addProperty(context, out, property);
}

}  // namespace corvane::jv_generator
