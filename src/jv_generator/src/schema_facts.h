#pragma once

// What the generator asks about a schema's "allOf" entries, references followed: whether they
// make it describe objects, and the properties they declare. Each answer is worked out once per
// schema and kept for as long as the generator lives, so a chain of schemas that each refer to the
// next is not walked again from every link, and the walks here keep their own stacks instead of
// recursing.

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator {

// Every distinct schema that declares a property, by property name, in declaration order.
using PropertyDefinitions = std::map<std::string, std::vector<openapi::Schema const*>>;

struct ObjectShape {
  PropertyDefinitions properties;
  std::set<std::string> required;
};

class SchemaFacts {
 public:
  // An object schema, or a schema without type or with properties whose "allOf" entries lead,
  // through schemas without type and properties, to one.
  bool objectLike(openapi::Schema const* schema);
  // The properties and required names of the object-like "allOf" entries of each schema, depth
  // first, then of the schema itself, each schema taken once. A schema's own shape is kept; where
  // entries lead back to a schema being merged (a cycle), the shape is merged anew in the order of
  // that walk.
  ObjectShape objectShape(std::vector<openapi::Schema const*> const& schemas);

 private:
  // Whether the schema's shape could be kept: false when its entries reach a cycle.
  bool keepShape(openapi::Schema const* schema);
  std::vector<openapi::Schema const*> objectLikeEntries(openapi::Schema const* schema);

  std::unordered_map<openapi::Schema const*, bool> objectLike_;
  std::unordered_map<openapi::Schema const*, ObjectShape> shapes_;
  std::unordered_set<openapi::Schema const*> cyclicShapes_;
};

}  // namespace corvane::jv_generator
