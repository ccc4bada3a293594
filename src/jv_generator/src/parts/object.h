#pragma once

// ObjectPart -- object schemas: every required property, then a uniform count in [minOptional,
// maxOptional] of the optional ones chosen by selection sampling (which keeps their order). Where
// values stay minimal: only the required properties and the first optional ones "minProperties"
// asks for, without a draw; a budget spent while the chosen optional properties are added leaves
// out those after it. An optional property whose schema has no value is left out,
// and the next ones in order stand in for it where "minProperties" asks for more. Searched widely,
// the count of optional properties starts from the one "minProperties" asks for.
// Properties that "minProperties" asks for beyond the declared ones are added last, always.

#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "context.h"

namespace corvane::jv_generator {

using PropertyList = std::vector<std::pair<std::string, openapi::Schema const*>>;

// The properties an object part draws from, in name order. A property without a schema gets its
// merged part (declared by several branches) or, declared nowhere but required, 42. Shared by the
// parts of the schemas whose shapes are one (those of a cycle of "allOf" entries).
struct ObjectProperties {
  PropertyList required;
  PropertyList optional;
  std::map<std::string, GenPtr> merged;
};

// The properties an object needs beyond those it declares when "minProperties" asks for more:
// undeclared names, each with the schema its value is drawn from (42 without one).
using ExtraProperties = PropertyList;

class ObjectPart final : public GenBase {
 public:
  // Throws openapi::NodeError (without a node) "Min optional prop count must be less than or equal
  // to max optional prop count" and "Max optional prop count must be less than or equal to the
  // number of optional props".
  // `fewestOptional`: how many optional properties the schema itself asks for (for the depth
  // limit).
  ObjectPart(std::shared_ptr<ObjectProperties const> properties, unsigned long minOptional,
             unsigned long maxOptional, unsigned long fewestOptional = 0,
             ExtraProperties extras = {});
  bool generate(Context& context, jv::JV* out) override;

 private:
  // Each false where a required value has none (its failure noted).
  bool generateFewest(Context& context, jv::JV* out) const;
  bool addProperty(Context& context, jv::JV* out,
                   std::pair<std::string, openapi::Schema const*> const& property) const;
  bool addRequired(Context& context, jv::JV* out) const;
  // False, with the property left out, where its schema has no value.
  bool addOptionalProperty(Context& context, jv::JV* out,
                           std::pair<std::string, openapi::Schema const*> const& property) const;
  // Adds optional properties in order, those without a value left out, until `added` of them make
  // the number "minProperties" asks for; false when too few have a value.
  bool addMissingOptional(Context& context, jv::JV* out, std::size_t added) const;
  bool addExtras(Context& context, jv::JV* out) const;

  std::shared_ptr<ObjectProperties const> properties_;
  unsigned long fewestOptional_;
  ExtraProperties extras_;
  std::uniform_int_distribution<unsigned long> distribution_;
  // From the count "minProperties" asks for, for the wide search.
  std::uniform_int_distribution<unsigned long> wideDistribution_;
};

}  // namespace corvane::jv_generator
