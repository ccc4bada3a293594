#pragma once

// The constraints that hold for a schema's values, as openapi::collectConstraints collects them,
// folded once per schema from its own keywords and its "allOf" entries' folds: a chain of "allOf"
// entries is not walked again from every link. Where the entries lead back to a schema being
// folded (a cycle, told by the set of schemas on the way), the schema and those above it are
// collected by openapi::collectConstraints, whose walk takes each schema once in its own order.
// Elsewhere the fold is the same: every fold keeps what it kept when a schema comes again. The
// walk is iterative.

#include <unordered_map>
#include <unordered_set>

#include "corvane/openapi/schema_constraints.h"

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

class ConstraintFolds {
 public:
  openapi::SchemaConstraints const& of(openapi::Schema const* schema);

 private:
  std::unordered_map<openapi::Schema const*, openapi::SchemaConstraints> folded_;
  // Schemas whose entries reach a cycle: every schema above one is collected whole as well.
  std::unordered_set<openapi::Schema const*> collectedWhole_;
};

}  // namespace corvane::openapi_generator::server_spring
