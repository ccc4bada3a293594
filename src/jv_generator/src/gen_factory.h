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
// - a minimum count or length above its cap: a refusal that an optional place leaves out
//   (parts/over_cap.h);
// - with "if": the part of the rest, and the branch that applies where its value breaks that
//   branch (ConditionalPart).
// Every failure leaves as an openapi::NodeError located at the schema being handled.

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

 private:
  // Null for a false schema where none is drawn (see isNeverDrawn), which gets no part.
  GenPtr buildPart(openapi::Schema const* schema) const;
  GenPtr handleTypedEnum(openapi::Schema const* schema) const;
  GenPtr handleUntypedSchema(openapi::Schema const* schema) const;
  GenPtr handleAllOf(openapi::Schema const* schema) const;
  // The object part of the merged shapes (each with its "allOf" object branches).
  GenPtr buildObjectPart(std::vector<openapi::Schema const*> const& shapes,
                         std::optional<std::size_t> const& minProperties,
                         std::optional<std::size_t> const& maxProperties,
                         unsigned mergeDepth) const;
  // The properties drawn for a shape, those of a kept shape built once.
  std::shared_ptr<ObjectProperties const> objectProperties(
      std::shared_ptr<ObjectShape const> const& shape, bool kept, unsigned mergeDepth) const;
  std::shared_ptr<ObjectProperties const> buildObjectProperties(ObjectShape const& shape,
                                                                unsigned mergeDepth) const;
  bool allObjectLike(std::vector<openapi::Schema const*> const& definitions) const;

  PartMap& parts_;
  ObjectPropertiesMap& objectProperties_;
  SchemaFacts& facts_;
  Configuration const* configuration_;
  std::size_t textLength_;
};

}  // namespace corvane::jv_generator
