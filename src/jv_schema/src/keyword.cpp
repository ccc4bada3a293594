#include "corvane/jv_schema/keyword.h"

#include "corvane/jv_schema/annotation.h"
#include "corvane/jv_schema/dialect.h"

namespace corvane::jv::schema {

// Out of line, so each vtable is emitted once.
JVKeyword::~JVKeyword() = default;
JVAnnotation::~JVAnnotation() = default;
JVSchemaDialect::~JVSchemaDialect() = default;

bool JVAnnotation::mergeFrom(JVAnnotation const&) { return false; }

}  // namespace corvane::jv::schema
