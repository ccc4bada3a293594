/*
 * Out-of-line destructors of the two formatter base classes, defined once here.
 */
#include "formatter.h"

namespace corvane::openapi_diff {

Formatter::~Formatter() = default;
BasicFormatter::~BasicFormatter() = default;

}  // namespace corvane::openapi_diff
