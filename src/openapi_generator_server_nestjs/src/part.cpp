/*
 * Stores the borrowed context and source file; destruction releases neither of them.
 */
#include "part.h"

namespace corvane::openapi_generator::server_nestjs {

Part::Part(Context* context, code_morph::typescript::SourceFile* file)
    : context_(context), file_(file) {}

Part::~Part() = default;

}  // namespace corvane::openapi_generator::server_nestjs
