#include "set_apart.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "corvane/jv/jv.h"
#include "corvane/openapi/schema.h"

namespace corvane::jv_generator {
namespace {

using openapi::Schema;

// One value of each kind, tried in order.
std::array<std::unique_ptr<jv::JV>, 6> const& candidates() {
  static std::array<std::unique_ptr<jv::JV>, 6> const values = [] {
    std::array<std::unique_ptr<jv::JV>, 6> made = {std::make_unique<jv::JV>(42L),
                                                   std::make_unique<jv::JV>(std::string("x")),
                                                   std::make_unique<jv::JV>(),
                                                   std::make_unique<jv::JV>(true),
                                                   std::make_unique<jv::JV>(jv::JV::Object),
                                                   std::make_unique<jv::JV>(jv::JV::Array)};
    return made;
  }();
  return values;
}

// Whether one of the definitions refuses the value.
bool refusedByOne(Context& context, std::vector<Schema const*> const& definitions,
                  jv::JV const* value) {
  return std::any_of(definitions.begin(), definitions.end(), [&](Schema const* definition) {
    return definition != nullptr && !context.matches(definition, value);
  });
}

// Sets `out` apart from `other` by a property only `other` declares, where one does.
void setApartFrom(Context& context, ObjectShape const& chosen, Schema const* chosenSchema,
                  ObjectShape const& other, Schema const* otherSchema, jv::JV* out) {
  for (auto const& [name, definitions] : other.properties) {
    if (out->hasProperty(name) || chosen.properties.contains(name)) continue;
    for (auto const& candidate : candidates()) {
      if (!refusedByOne(context, definitions, candidate.get())) continue;
      // What was found of the value no longer holds once it has another property.
      context.changing(out);
      candidate->cloneTo(context.addProperty(out, name));
      if (context.matches(chosenSchema, out) && !context.matches(otherSchema, out)) return;
      context.removeProperty(out, name);
    }
  }
}

}  // namespace

void setApart(Context& context, SchemaFacts& facts, Schema const* chosen,
              std::vector<Schema const*> const& branches, jv::JV* out) {
  if (!out->isObject() || facts.mergesTooMany({chosen})) return;
  std::shared_ptr<ObjectShape const> const chosenShape = facts.objectShape({chosen});
  for (Schema const* other : branches) {
    if (other == chosen || !context.matches(other, out) || facts.mergesTooMany({other})) continue;
    setApartFrom(context, *chosenShape, chosen, *facts.objectShape({other}), other, out);
  }
}

}  // namespace corvane::jv_generator
