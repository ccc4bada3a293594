#include "schema_facts.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "corvane/openapi/cycle_walk.h"
#include "corvane/openapi/schema.h"
#include "subschemas.h"

namespace corvane::jv_generator {
namespace {

using openapi::Schema;
using openapi::SchemaType;

std::vector<Schema const*> allOfEntries(Schema const* schema) {
  return resolvedSchemas(schema->allOf());
}

// A schema's own answer to objectLike, when it gives one without its entries.
enum class Shape { Object, NotObject, Entries };

Shape shapeOf(Schema const* schema) {
  if (schema->hasType(SchemaType::Object)) return Shape::Object;
  if (!schema->types().empty()) return Shape::NotObject;
  if (!schema->properties().empty()) return Shape::Object;
  return Shape::Entries;
}

// A name declared again takes the later schema: branches listed after a shared base narrow its
// properties, and a schema's own properties narrow its branches'.
void addDeclared(ObjectShape& shape, Schema const* schema) {
  for (auto const& [name, place] : schema->properties()) {
    Schema const* const property = place->resolveNodeAs<Schema>();
    std::vector<Schema const*>& definitions = shape.properties[name];
    if (std::find(definitions.begin(), definitions.end(), property) == definitions.end()) {
      definitions.push_back(property);
    }
  }
  shape.required.insert(schema->required().begin(), schema->required().end());
}

bool declares(ObjectShape const& shape, std::string const& name) {
  return shape.properties.contains(name) || shape.required.contains(name);
}

// The dependencies of the properties the shape declares apply as if those were always present:
// the names they require are required, and the properties and required names of their dependent
// schemas are added (those schemas' other keywords are left to the check of the value).
void addDependencies(ObjectShape& shape, Schema const* schema) {
  for (auto const& [property, required] : schema->dependentRequired()) {
    if (declares(shape, property)) shape.required.insert(required);
  }
  for (auto const& [property, place] : schema->dependentSchemas()) {
    if (place == nullptr || !declares(shape, property)) continue;
    if (auto const* const dependent = place->resolveNodeAs<Schema>()) addDeclared(shape, dependent);
  }
}

void addOwnShape(ObjectShape& shape, Schema const* schema) {
  addDeclared(shape, schema);
  addDependencies(shape, schema);
}

// As if the schemas of `added` came after those of `shape`: a schema met in both is taken once.
void addShape(ObjectShape& shape, ObjectShape const& added) {
  for (auto const& [name, addedDefinitions] : added.properties) {
    std::vector<Schema const*>& definitions = shape.properties[name];
    // A set, not a search of the list: down a chain of links that each declare the property,
    // each shape merges all the definitions below it.
    std::unordered_set<Schema const*> known(definitions.begin(), definitions.end());
    for (Schema const* definition : addedDefinitions) {
      if (known.insert(definition).second) definitions.push_back(definition);
    }
  }
  shape.required.insert(added.required.begin(), added.required.end());
}

}  // namespace

// A search through the entries from the schema: the schemas on the way to an object one are all
// object-like; when none is found, none of the schemas searched is.
bool SchemaFacts::objectLike(Schema const* schema) {
  if (auto const found = objectLike_.find(schema); found != objectLike_.end()) {
    return found->second;
  }
  struct Frame {
    Schema const* schema;
    std::vector<Schema const*> entries;
    std::size_t next;
  };
  std::vector<Frame> path;
  std::unordered_set<Schema const*> searched;
  auto const found = [&] {
    for (Frame const& frame : path) objectLike_.insert_or_assign(frame.schema, true);
    return true;
  };
  auto const enter = [&](Schema const* entered) {
    searched.insert(entered);
    switch (shapeOf(entered)) {
      case Shape::Object:
        path.push_back(Frame{entered, {}, 0});
        return true;
      case Shape::NotObject:
        return false;
      case Shape::Entries:
        path.push_back(Frame{entered, allOfEntries(entered), 0});
        return false;
    }
    return false;
  };
  if (enter(schema)) return found();
  while (!path.empty()) {
    Frame& top = path.back();
    if (top.next == top.entries.size()) {
      path.pop_back();
      continue;
    }
    Schema const* const entry = top.entries[top.next++];
    if (auto const known = objectLike_.find(entry); known != objectLike_.end()) {
      if (known->second) return found();
      continue;
    }
    if (searched.contains(entry)) continue;
    if (enter(entry)) return found();
  }
  for (Schema const* each : searched) objectLike_.emplace(each, false);
  return false;
}

std::vector<Schema const*> SchemaFacts::objectLikeEntries(Schema const* schema) {
  std::vector<Schema const*> entries = allOfEntries(schema);
  // An entry without type that only requires names ("allOf": [Base, {"required": [...]}]) adds
  // them to the object, though it does not make a schema describe objects.
  std::erase_if(entries, [this](Schema const* entry) {
    return !objectLike(entry) && (!entry->types().empty() || entry->required().empty());
  });
  return entries;
}

std::shared_ptr<ObjectShape const> SchemaFacts::objectShape(
    std::vector<Schema const*> const& schemas) {
  for (Schema const* schema : schemas) keepShape(schema);
  if (schemas.size() == 1) return shapes_.at(schemas.front());
  auto merged = std::make_shared<ObjectShape>();
  for (Schema const* schema : schemas) addShape(*merged, *shapes_.at(schema));
  return merged;
}

bool hasTooManyDefinitions(ObjectShape const& shape) {
  return std::any_of(shape.properties.begin(), shape.properties.end(),
                     [](auto const& property) { return property.second.size() > kMaxDefinitions; });
}

bool SchemaFacts::mergesTooMany(std::vector<Schema const*> const& schemas) {
  return std::any_of(schemas.begin(), schemas.end(), [this](Schema const* schema) {
    keepShape(schema);
    return overfullShapes_.contains(schema);
  });
}

void SchemaFacts::keepShape(Schema const* schema) {
  using Walk = openapi::CycleWalk<Schema const*>;
  if (shapes_.contains(schema) || overfullShapes_.contains(schema)) return;
  Walk::run(
      schema, [this](Schema const* entered) { return objectLikeEntries(entered); },
      [this](Schema const* each) {
        return shapes_.contains(each) || overfullShapes_.contains(each);
      },
      [this](std::vector<Schema const*> const& members, Walk const& /*walk*/) {
        std::shared_ptr<ObjectShape const> const shape = foldShape(members);
        for (Schema const* member : members) {
          if (shape) {
            shapes_.emplace(member, shape);
          } else {
            overfullShapes_.insert(member);
          }
        }
      });
}

std::shared_ptr<ObjectShape const> SchemaFacts::foldShape(std::vector<Schema const*> const& cycle) {
  auto shape = std::make_shared<ObjectShape>();
  std::unordered_set<Schema const*> const members(cycle.begin(), cycle.end());
  struct Frame {
    Schema const* schema;
    std::vector<Schema const*> entries;
    std::size_t next;
  };
  // Depth first through the members, each taken once, after the entries it leads to; an entry
  // that leaves them brings its kept shape.
  std::unordered_set<Schema const*> seen{cycle.front()};
  std::vector<Frame> path{{cycle.front(), objectLikeEntries(cycle.front()), 0}};
  while (!path.empty()) {
    Frame& top = path.back();
    if (top.next < top.entries.size()) {
      Schema const* const entry = top.entries[top.next++];
      if (members.contains(entry)) {
        if (seen.insert(entry).second) path.push_back({entry, objectLikeEntries(entry), 0});
        continue;
      }
      auto const kept = shapes_.find(entry);
      if (kept == shapes_.end()) return nullptr;
      addShape(*shape, *kept->second);
      continue;
    }
    addOwnShape(*shape, top.schema);
    path.pop_back();
  }
  if (hasTooManyDefinitions(*shape)) return nullptr;
  return shape;
}

}  // namespace corvane::jv_generator
