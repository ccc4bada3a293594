#pragma once

// Builds the generating part of every schema a visit reaches and stores it in the generator's part
// map; a schema that has a part already keeps it. What each schema gets:
// - false: nothing where no value is drawn from it (an object's "additionalProperties", the items
//   past "prefixItems", a branch of a condition, "contains", and the places only checked: "not",
//   "if", property names and the like), else a failure; true, and schemas without type, enum or
//   composition: 42 (a number within their numeric bounds when those rule out 42);
// - a typed schema with enum values: one of its values of those types (boolean schemas read their
//   enum as true/false parts instead);
// - a typed schema with "oneOf"/"anyOf" and no properties of its own: one branch;
// - one type: the part of that type; several: a choice among one part per type; numbers of the
//   formats "int32" and "int64" are whole and within their range, "float" ones within its range,
//   and those of a fractional "multipleOf" are drawn as multiples of it;
// - no type: its enum values; "allOf": the merge of its object branches, else its first typed
//   branch; "oneOf"/"anyOf": one branch;
// - an object whose merge declares a property more than kMaxDefinitions times: a refusal
//   (parts/overfull_shape.h);
// - a schema without a value (a minimum count or length above its cap, an enum without a value of
//   its type, a false schema where a value is drawn, bounds that admit nothing, anything else its
//   part cannot be built for): a refusal when a value is asked of it, which an optional place
//   leaves out (parts/no_value_part.h);
// - with "if": the part of the rest, and the branch that applies where its value breaks that
//   branch (ConditionalPart).
// Building never fails: a failure is the part's, thrown as a NoValueError located at the schema
// when a value is asked of it.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "context.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema_type.h"
#include "parts/object.h"
#include "schema_facts.h"

namespace corvane::jv_generator {

class Configuration;

using PartMap = std::unordered_map<openapi::Schema const*, GenPtr>;
// The properties of the object parts built for each kept shape, shared by the parts of the schemas
// that share the shape.
using ObjectPropertiesMap =
    std::unordered_map<ObjectShape const*, std::shared_ptr<ObjectProperties const>>;

class GenFactory final : public openapi::NodeVisitHandler {
 public:
  // `textLength`: the longest plain string drawn where "minLength" does not ask for more.
  GenFactory(PartMap& parts, ObjectPropertiesMap& objectProperties, SchemaFacts& facts,
             Configuration const* configuration, std::size_t textLength)
      : parts_(parts),
        objectProperties_(objectProperties),
        facts_(facts),
        configuration_(configuration),
        textLength_(textLength) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Schema const* schema) override;

  GenPtr handleBooleanSchema(openapi::Schema const* schema) const;
  GenPtr handleIntegerSchema(openapi::Schema const* schema) const;
  GenPtr handleNumberSchema(openapi::Schema const* schema) const;
  GenPtr handleStringSchema(openapi::Schema const* schema) const;
  GenPtr handleArraySchema(openapi::Schema const* schema) const;
  GenPtr handleObjectSchema(openapi::Schema const* schema) const;
  GenPtr handleMultiTypeSchema(openapi::Schema const* schema) const;
  // The handler of one of the schema's types.
  GenPtr handleTypeOf(openapi::Schema const* schema, openapi::SchemaType type) const;

 private:
  // Null for a false schema where none is drawn (see isNeverDrawn), which gets no part.
  GenPtr buildPart(openapi::Schema const* schema) const;
  GenPtr handleTypedEnum(openapi::Schema const* schema) const;
  GenPtr handleUntypedSchema(openapi::Schema const* schema) const;
  GenPtr handleAllOf(openapi::Schema const* schema) const;
  // The object part of the merged shapes (each with its "allOf" object branches), without the
  // optional properties named in `leftOut`.
  GenPtr buildObjectPart(std::vector<openapi::Schema const*> const& shapes,
                         std::optional<std::size_t> const& minProperties,
                         std::optional<std::size_t> const& maxProperties, unsigned mergeDepth,
                         std::set<std::string> const& leftOut = {}) const;
  // The choice an object schema draws from: the schema that holds it (the schema itself where it
  // has one, else the first of its "allOf" entries that is only a choice; null for none), and its
  // branches that serve the object (objectBranches).
  struct ObjectChoice {
    openapi::Schema const* schema = nullptr;
    std::vector<openapi::Schema const*> branches;
  };
  ObjectChoice objectChoice(openapi::Schema const* schema) const;
  // The "oneOf" (else "anyOf") branches that can serve an object schema: those without type and
  // those that describe objects.
  std::vector<openapi::Schema const*> objectBranches(openapi::Schema const* schema) const;
  // The names the other branches require and `branch` does not.
  std::set<std::string> requiredByOthers(std::vector<openapi::Schema const*> const& branches,
                                         openapi::Schema const* branch) const;
  // For an object schema with "if", the part of its object joined by `branch` ("then" or "else");
  // null where either is no object.
  GenPtr branchObject(openapi::Schema const* schema, openapi::Schema const* branch) const;
  // The object part of an object schema joined by the "required" and "properties" of one of its
  // branches (of a choice or a condition), without the optional properties named in `leftOut`;
  // one that refuses, when the two admit no object.
  GenPtr mergedObjectPart(openapi::Schema const* schema, openapi::Schema const* branch,
                          std::set<std::string> const& leftOut = {}) const;
  // The properties drawn for a shape, those of a kept shape built once.
  std::shared_ptr<ObjectProperties const> objectProperties(
      std::shared_ptr<ObjectShape const> const& shape, bool kept, unsigned mergeDepth) const;
  std::shared_ptr<ObjectProperties const> buildObjectProperties(
      ObjectShape const& shape, unsigned mergeDepth,
      std::set<std::string> const& leftOut = {}) const;
  bool allObjectLike(std::vector<openapi::Schema const*> const& definitions) const;

  PartMap& parts_;
  ObjectPropertiesMap& objectProperties_;
  SchemaFacts& facts_;
  Configuration const* configuration_;
  std::size_t textLength_;
};

}  // namespace corvane::jv_generator
