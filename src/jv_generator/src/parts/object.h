#pragma once

// ObjectPart -- object schemas: every required property, then a uniform count in [minOptional,
// maxOptional] of the optional ones chosen by selection sampling (which keeps their order). A
// property without a schema (required, but declared nowhere) gets 42. At the depth limit the
// object is empty when nothing is required of it.

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "context.h"

namespace corvane::jv_generator {

using PropertyList = std::vector<std::pair<std::string, openapi::Schema const*>>;

class ObjectPart final : public GenBase {
 public:
  // Throws openapi::NodeError (without a node) "Min optional prop count must be less than or equal
  // to max optional prop count" and "Max optional prop count must be less than or equal to the
  // number of optional props".
  // `allowsEmpty`: whether the schema accepts an empty object (for the depth limit).
  ObjectPart(PropertyList required, PropertyList optional, unsigned long minOptional,
             unsigned long maxOptional, bool allowsEmpty = true);
  void generate(Context& context, jv::JV* out) override;

 private:
  void addProperty(Context& context, jv::JV* out,
                   std::pair<std::string, openapi::Schema const*> const& property) const;

  PropertyList required_;
  PropertyList optional_;
  bool allowsEmpty_;
  std::uniform_int_distribution<unsigned long> distribution_;
};

}  // namespace corvane::jv_generator
