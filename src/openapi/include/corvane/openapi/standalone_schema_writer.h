#pragma once

// One schema of a model as a self-contained JSON Schema document: every reference is replaced by
// the schema it points at, a reference back to a schema that is being written further up is cut
// to the empty schema, and every object has its keys in byte order. Used to show the schema of a
// body or a component on its own. Writes a smaller set of keywords than the document writer.

#include <string>

#include "corvane/jv/file_format.h"

namespace corvane::openapi {

class Schema;

// Replaces `output` with the schema written in the format (indentation 2).
void writeToString(Schema const* schema, std::string& output, FileFormat format);

}  // namespace corvane::openapi
