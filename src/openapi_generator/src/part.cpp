/*
 * Gives the part's destructor and both phases empty default bodies.
 */
#include "corvane/openapi_generator/part.h"

namespace corvane::openapi_generator {

Part::~Part() = default;

void Part::collectData() {}

void Part::generateCode() {}

}  // namespace corvane::openapi_generator
