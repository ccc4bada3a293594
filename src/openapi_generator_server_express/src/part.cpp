/*
 * Base of every generated file: it holds the borrowed context and file, and by default renders the
 * compiled template with data_ into that file.
 */
#include "part.h"

#include "context.h"
#include "corvane/code_morph_typescript/source_file.h"

namespace corvane::openapi_generator::server_express {

Part::Part(Context* context, code_morph::typescript::SourceFile* file)
    : context_(context), file_(file) {}

Part::~Part() = default;

// Parts that override generateCode, such as the schema copy, skip this rendering.
void Part::generateCode() { context_->renderTemplate(template_, data_, file_); }

}  // namespace corvane::openapi_generator::server_express
