#include "set_apart.h"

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

bool declares(Schema const* schema, std::string const& name) {
  return schema->properties().count(name) != 0;
}

// Whether a property of `other` set `out` apart from it.
bool setApartFrom(Context& context, Schema const* chosen, Schema const* other, jv::JV* out) {
  for (auto const& [name, place] : other->properties()) {
    if (out->hasProperty(name) || declares(chosen, name)) continue;
    Schema const* const declared = place->resolveNodeAs<Schema>();
    if (declared == nullptr) continue;
    for (auto const& candidate : candidates()) {
      if (context.matches(declared, candidate.get())) continue;
      candidate->cloneTo(context.addProperty(out, name));
      if (context.matches(chosen, out) && !context.matches(other, out)) return true;
      context.removeProperty(out, name);
    }
  }
  return false;
}

}  // namespace

void setApart(Context& context, Schema const* chosen, std::vector<Schema const*> const& branches,
              jv::JV* out) {
  if (!out->isObject()) return;
  for (Schema const* other : branches) {
    if (other == chosen || !context.matches(other, out)) continue;
    setApartFrom(context, chosen, other, out);
  }
}

}  // namespace corvane::jv_generator
