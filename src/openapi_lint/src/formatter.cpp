/*
 * Defines the Formatter base class's virtual destructor out of line.
 */
#include "corvane/openapi_lint/formatter.h"

namespace corvane::openapi_lint {

Formatter::~Formatter() = default;

}  // namespace corvane::openapi_lint
