/*
 * Fills an object from shared property lists: first the required properties, then a random sample
 * of optional ones, then the fixed extra properties, all within one nesting level. A failing
 * optional property is removed again, while a failing required or extra property fails the whole
 * object. Minimal mode skips sampling and adds only what the fewest optional count asks for.
 */
#include "parts/object.h"

#include <algorithm>
#include <iterator>

#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"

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
  // For example, minOptional 2, maxOptional 5 and fewestOptional 0 draw from [2, 5] normally and
  // from [0, 5] when searching widely.
  wideDistribution_ = std::uniform_int_distribution<unsigned long>(fewestOptional_, maxOptional);
}

bool ObjectPart::addProperty(Context& context, jv::JV* out,
                             std::pair<std::string, openapi::Schema const*> const& property) const {
  jv::JV* const value = context.addProperty(out, property.first);
  // A property's own schema goes through the context; otherwise a merged part under its name is
  // used; otherwise a truthy value is written.
  if (property.second != nullptr) return context.generate(property.second, value);
  auto const found = properties_->merged.find(property.first);
  if (found != properties_->merged.end()) return found->second->generate(context, value);
  context.generateTruthy(value);
  return true;
}

bool ObjectPart::addRequired(Context& context, jv::JV* out) const {
  for (auto const& property : properties_->required) {
    if (!addProperty(context, out, property)) return false;
  }
  return true;
}

bool ObjectPart::addOptionalProperty(
    Context& context, jv::JV* out,
    std::pair<std::string, openapi::Schema const*> const& property) const {
  if (addProperty(context, out, property)) return true;
  // Takes back the name that was added before the failed draw, so a failed optional property
  // leaves no trace.
  context.removeProperty(out, property.first);
  return false;
}

bool ObjectPart::addMissingOptional(Context& context, jv::JV* out, std::size_t added) const {
  for (auto const& property : properties_->optional) {
    // Stops as soon as the fewest count is met; properties already present are skipped, and failed
    // ones are not counted.
    if (added >= fewestOptional_) return true;
    if (out->hasProperty(property.first)) continue;
    if (addOptionalProperty(context, out, property)) ++added;
  }
  // Fails the object when the optional list ran out before reaching the fewest count.
  if (added < fewestOptional_) return context.noValue("No sample value satisfies the schema");
  return true;
}

bool ObjectPart::addExtras(Context& context, jv::JV* out) const {
  for (auto const& [name, schema] : extras_) {
    jv::JV* const value = context.addProperty(out, name);
    if (schema == nullptr) {
      context.generateTruthy(value);
    } else if (!context.generate(schema, value)) {
      return false;
    }
  }
  return true;
}

bool ObjectPart::generateFewest(Context& context, jv::JV* out) const {
  // An object that asks for nothing stays empty without opening a nesting level.
  if (properties_->required.empty() && fewestOptional_ == 0 && extras_.empty()) return true;
  LevelScope const level(context);
  return addRequired(context, out) && addMissingOptional(context, out, 0) &&
         addExtras(context, out);
}

bool ObjectPart::generate(Context& context, jv::JV* out) {
  out->setObject();
  if (context.staysMinimal()) return generateFewest(context, out);
  LevelScope const level(context);
  if (!addRequired(context, out)) return false;
  // Searched widely, some optional properties are left out even where every one would be drawn:
  // together they may break what one alone does not ("not", "oneOf", "maxProperties").
  unsigned long const count = context.searchesWidely() ? wideDistribution_(context.random())
                                                       : distribution_(context.random());
  PropertyList const& optional = properties_->optional;
  PropertyList chosen;
  // Draws count distinct optional properties at random; the min guards against a count above the
  // list size.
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
  return addMissingOptional(context, out, added) && addExtras(context, out);
}

}  // namespace corvane::jv_generator
