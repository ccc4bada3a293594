/*
 * Implements the NestJS controller part: both generation steps do nothing, so its TypeScript file
 * stays empty.
 */
#include "controller.h"

namespace corvane::openapi_generator::server_nestjs {

Controller::Controller(Context* context, code_morph::typescript::SourceFile* file)
    : Part(context, file) {}

Controller::~Controller() = default;

void Controller::collectData() {}

void Controller::generateCode() {}

}  // namespace corvane::openapi_generator::server_nestjs
