// "unevaluatedProperties" and "unevaluatedItems": the members and items that none of the schema's
// keywords evaluated, where the value matched them, must match the keyword's schema. A schema
// evaluates the members its "properties" and "patternProperties" name, and every member when it
// has "additionalProperties"; the items of its "prefixItems", every item when it has "items" (or
// "additionalItems" past a prefix), and those its "contains" matches; and, through the subschemas
// that apply in place, what they evaluate where they match the value: every "allOf" entry, the
// "anyOf" and "oneOf" branches that match, "if" with "then" where it matches or "else" where it
// does not, the dependent schemas of the members present. A subschema with "unevaluated*" of its
// own that matched evaluated everything. The walk goes down levels of the check in place
// (Matcher::Reach), as the checks it asks for start where it is.

#include <cstddef>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/openapi/schema.h"
#include "matcher.h"
#include "subschemas.h"

namespace corvane::jv_generator {
namespace {

using openapi::Schema;

}  // namespace

struct Matcher::Evaluated {
  bool all = false;
  // For an object: the names evaluated; for an array: whether each item is.
  std::unordered_set<std::string_view> names;
  std::vector<bool> items;
  // The schemas walked already: a schema that applies to the value in place of itself adds
  // nothing more.
  std::unordered_set<Schema const*> walked;
};

bool Matcher::matchesUnevaluated(Schema const* schema, jv::JV const* value) {
  bool const forProperties = value->isObject() && schema->unevaluatedPropertiesNode() != nullptr;
  bool const forItems = value->isArray() && schema->unevaluatedItemsNode() != nullptr;
  if (!forProperties && !forItems) return true;
  // On the heap: the checks of the members below run with this frame on the stack, one for each
  // level of the check.
  auto const evaluated = std::make_unique<Evaluated>();
  if (forItems) evaluated->items.assign(value->size(), false);
  collectEvaluated(schema, value, true, *evaluated);
  if (evaluated->all) return true;
  if (forProperties) {
    for (auto const& [name, member] : value->objectValue()) {
      if (evaluated->names.contains(name)) continue;
      if (!matchesNested(schema->unevaluatedProperties(), member)) return false;
    }
    return true;
  }
  auto const& items = value->arrayValue();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!evaluated->items[i] && !matchesNested(schema->unevaluatedItems(), items[i])) return false;
  }
  return true;
}

void Matcher::collectEvaluated(Schema const* schema, jv::JV const* value, bool outermost,
                               Evaluated& evaluated) {
  if (schema == nullptr || evaluated.all || !evaluated.walked.insert(schema).second) return;
  Level const level(*this, schema, Reach::inPlace);
  collectOwnEvaluated(schema, value, outermost, evaluated);
  if (!evaluated.all) collectInPlaceEvaluated(schema, value, evaluated);
}

void Matcher::collectOwnEvaluated(Schema const* schema, jv::JV const* value, bool outermost,
                                  Evaluated& evaluated) {
  bool const isObject = value->isObject();
  if (isObject) {
    if (schema->additionalPropertiesNode() != nullptr ||
        (!outermost && schema->unevaluatedPropertiesNode() != nullptr)) {
      evaluated.all = true;
      return;
    }
    for (auto const& [name, member] : value->objectValue()) {
      if (schema->properties().contains(std::string(name))) {
        evaluated.names.insert(name);
        continue;
      }
      for (auto const& [pattern, place] : schema->patternProperties()) {
        if (!searches(schema, pattern, name)) continue;
        evaluated.names.insert(name);
        break;
      }
    }
  } else {
    if (schema->itemsNode() != nullptr ||
        (schema->additionalItemsNode() != nullptr && !schema->prefixItems().empty()) ||
        (!outermost && schema->unevaluatedItemsNode() != nullptr)) {
      evaluated.all = true;
      return;
    }
    auto const& items = value->arrayValue();
    for (std::size_t i = 0; i < items.size(); ++i) {
      bool const inPrefix = i < schema->prefixItems().size();
      if (inPrefix ||
          (schema->containsNode() != nullptr && matchesNested(schema->contains(), items[i]))) {
        evaluated.items[i] = true;
      }
    }
  }
}

void Matcher::collectInPlaceEvaluated(Schema const* schema, jv::JV const* value,
                                      Evaluated& evaluated) {
  for (Schema const* entry : resolvedSchemas(schema->allOf())) {
    collectEvaluated(entry, value, false, evaluated);
  }
  for (auto const* branches : {&schema->anyOf(), &schema->oneOf()}) {
    for (Schema const* branch : resolvedSchemas(*branches)) {
      if (matchesInPlace(branch, value)) collectEvaluated(branch, value, false, evaluated);
    }
  }
  if (schema->ifSchemaNode() != nullptr) {
    if (matchesInPlace(schema->ifSchema(), value)) {
      collectEvaluated(schema->ifSchema(), value, false, evaluated);
      collectEvaluated(schema->thenSchema(), value, false, evaluated);
    } else {
      collectEvaluated(schema->elseSchema(), value, false, evaluated);
    }
  }
  if (!value->isObject()) return;
  for (auto const& [property, place] : schema->dependentSchemas()) {
    if (place != nullptr && value->hasProperty(property)) {
      collectEvaluated(openapi::resolvedSchema(place.get()), value, false, evaluated);
    }
  }
}

}  // namespace corvane::jv_generator
