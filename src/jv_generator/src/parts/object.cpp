#include "parts/object.h"

#include <algorithm>
#include <iterator>

#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"
#include "no_value.h"

namespace corvane::jv_generator {

ObjectPart::ObjectPart(std::shared_ptr<ObjectProperties const> properties,
                       unsigned long minOptional, unsigned long maxOptional,
                       unsigned long fewestOptional, ExtraProperties extras)
    : properties_(std::move(properties)),
      fewestOptional_(std::min<unsigned long>(fewestOptional, properties_->optional.size())),
      extras_(std::move(extras)) {
  if (minOptional > maxOptional) {
    throw openapi::NodeError(
        "Min optional prop count must be less than or equal to max optional prop count", nullptr);
  }
  if (maxOptional > properties_->optional.size()) {
    throw openapi::NodeError(
        "Max optional prop count must be less than or equal to the number of optional props",
        nullptr);
  }
  distribution_ = std::uniform_int_distribution<unsigned long>(minOptional, maxOptional);
  wideDistribution_ = std::uniform_int_distribution<unsigned long>(fewestOptional_, maxOptional);
}

void ObjectPart::addProperty(Context& context, jv::JV* out,
                             std::pair<std::string, openapi::Schema const*> const& property) const {
  jv::JV* const value = context.addProperty(out, property.first);
  if (property.second != nullptr) {
    context.generate(property.second, value);
    return;
  }
  auto const found = properties_->merged.find(property.first);
  if (found != properties_->merged.end()) {
    found->second->generate(context, value);
  } else {
    context.generateTruthy(value);
  }
}

bool ObjectPart::addOptionalProperty(
    Context& context, jv::JV* out,
    std::pair<std::string, openapi::Schema const*> const& property) const {
  try {
    addProperty(context, out, property);
    return true;
  } catch (NoValueError const&) {
    context.removeProperty(out, property.first);
    return false;
  }
}

void ObjectPart::addMissingOptional(Context& context, jv::JV* out, std::size_t added) const {
  for (auto const& property : properties_->optional) {
    if (added >= fewestOptional_) return;
    if (out->hasProperty(property.first)) continue;
    if (addOptionalProperty(context, out, property)) ++added;
  }
  if (added < fewestOptional_) {
    throw NoValueError("No sample value satisfies the schema", nullptr);
  }
}

void ObjectPart::addExtras(Context& context, jv::JV* out) const {
  for (auto const& [name, schema] : extras_) {
    jv::JV* const value = context.addProperty(out, name);
    if (schema != nullptr) {
      context.generate(schema, value);
    } else {
      context.generateTruthy(value);
    }
  }
}

void ObjectPart::generateFewest(Context& context, jv::JV* out) const {
  PropertyList const& required = properties_->required;
  if (required.empty() && fewestOptional_ == 0 && extras_.empty()) return;
  LevelScope const level(context);
  for (auto const& property : required) addProperty(context, out, property);
  addMissingOptional(context, out, 0);
  addExtras(context, out);
}

void ObjectPart::generate(Context& context, jv::JV* out) {
  out->setObject();
  if (context.staysMinimal()) {
    generateFewest(context, out);
    return;
  }
  LevelScope const level(context);
  for (auto const& property : properties_->required) addProperty(context, out, property);
  // Searched widely, some optional properties are left out even where every one would be drawn:
  // together they may break what one alone does not ("not", "oneOf", "maxProperties").
  unsigned long const count = context.searchesWidely() ? wideDistribution_(context.random())
                                                       : distribution_(context.random());
  PropertyList const& optional = properties_->optional;
  PropertyList chosen;
  std::sample(optional.begin(), optional.end(), std::back_inserter(chosen),
              std::min<std::size_t>(count, optional.size()), context.random());
  std::size_t added = 0;
  for (auto const& property : chosen) {
    // Once the budget is spent, the optional properties that "minProperties" does not ask for
    // are left out.
    if (added >= fewestOptional_ && context.budgetSpent()) break;
    if (addOptionalProperty(context, out, property)) ++added;
  }
  // A property without a value was left out: "minProperties" takes the next ones that have one.
  addMissingOptional(context, out, added);
  addExtras(context, out);
}

}  // namespace corvane::jv_generator
