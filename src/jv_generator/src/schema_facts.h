#pragma once

// What the generator asks about a schema's "allOf" entries, references followed: whether they
// make it describe objects, and the properties they declare. Each answer is worked out once per
// schema and kept for as long as the generator lives, so a chain of schemas that each refer to the
// next is not walked again from every link, and the walks here keep their own stacks instead of
// recursing.

#include <cstddef>
#include <map>
#include <memory>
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

// The most schemas one property of a merged shape may have: a value of the property is checked
// against each of them. Past this (a chain of links that each declare the property again and
// refer to the next), the value is refused (parts/overfull_shape.h), and the shapes, which would
// grow with every link, are not worked out.
inline constexpr std::size_t kMaxDefinitions = 200;

bool hasTooManyDefinitions(ObjectShape const& shape);

class SchemaFacts {
 public:
  // An object schema, or a schema without type or with properties whose "allOf" entries lead,
  // through schemas without type and properties, to one.
  bool objectLike(openapi::Schema const* schema);
  // The properties and required names of the object-like "allOf" entries of each schema (and of
  // the entries without type that require names), depth first, then of the schema itself, each
  // schema taken once; a schema's dependencies whose property the shape declares add the names
  // they require and their dependent schemas' properties and required names. A schema's own shape
  // is kept and shared: the schemas of a cycle of entries share one, merged once in the order of a
  // walk from the first of them met. A kept shape has no property with more than kMaxDefinitions
  // (see mergesTooMany).
  std::shared_ptr<ObjectShape const> objectShape(
      std::vector<openapi::Schema const*> const& schemas);
  // Whether the shape of one of the schemas has a property with more than kMaxDefinitions.
  bool mergesTooMany(std::vector<openapi::Schema const*> const& schemas);

 private:
  // Works out and keeps the shapes of the schema and those its entries lead to.
  void keepShape(openapi::Schema const* schema);
  // The shape of a schema whose entries are all kept, or of the schemas of a cycle, walked from
  // the first; null when an entry's shape is overfull.
  std::shared_ptr<ObjectShape const> foldShape(std::vector<openapi::Schema const*> const& cycle);
  std::vector<openapi::Schema const*> objectLikeEntries(openapi::Schema const* schema);

  std::unordered_map<openapi::Schema const*, bool> objectLike_;
  std::unordered_map<openapi::Schema const*, std::shared_ptr<ObjectShape const>> shapes_;
  std::unordered_set<openapi::Schema const*> overfullShapes_;
};

}  // namespace corvane::jv_generator
