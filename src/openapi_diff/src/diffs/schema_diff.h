#pragma once

// Compares two schemas keyword by keyword (keys schema.*) and descends into every sub-schema it
// knows, following references. "properties" and "patternProperties" are not compared. Each pair of
// schemas is compared once per place and replayed wherever it is reached again (see PairWalk). A
// descent deeper than the schema nesting limit, references counted, throws openapi::NodeError at
// the schema one level past it (the destination's, unless only the source has one).

#include "diffs/node_diff.h"

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_diff {

class SchemaDiff final : public NodeDiff {
 public:
  explicit SchemaDiff(NodeDiff* parent) : NodeDiff(parent) {}
  ~SchemaDiff() override;

  void process(openapi::Schema const* source, openapi::Schema const* dest, Context& context);

 private:
  void compare(openapi::Schema const* source, openapi::Schema const* dest, Context& context);
};

}  // namespace corvane::openapi_diff
