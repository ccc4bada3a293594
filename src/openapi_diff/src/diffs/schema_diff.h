#pragma once

// Compares two schemas keyword by keyword (keys schema.*) and descends into every sub-schema it
// knows, following references. "properties" and "patternProperties" are not compared. A pair of
// schemas already being compared further up the same descent is not entered again, so recursive
// schemas end.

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
  bool onCurrentPath(openapi::Schema const* source, openapi::Schema const* dest) const;

  // The pair this comparer is working on, for the cycle check of the ones below it.
  openapi::Schema const* source_ = nullptr;
  openapi::Schema const* dest_ = nullptr;
};

}  // namespace corvane::openapi_diff
