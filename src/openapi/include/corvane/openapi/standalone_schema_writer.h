#pragma once

// One schema of a model as a self-contained JSON Schema document: every reference is replaced by
// the schema it points at, a reference back to a schema that is being written further up is cut
// to the empty schema, and every object has its keys in byte order. Used to show the schema of a
// body or a component on its own. Writes a smaller set of keywords than the document writer.
//
// Schemas that share their parts widely can be cut to a size a reader can take in: a schema
// reached through more than a given number of inlined references on the way down is written as a
// marker instead. The marker of a component schema is a reference to it
// ({"$ref": "#/components/schemas/NAME"}); any other marker is
// {"$comment": "Not shown: nested too deeply"}. Either way the text stays valid JSON.

#include <cstddef>
#include <limits>
#include <string>

#include "corvane/jv/file_format.h"

namespace corvane::openapi {

class Schema;

// Replaces `output` with the schema written in the format (indentation 2). A schema reached
// through more than `maxInlinedReferences` references is cut; a root that is a component schema
// counts as reached through one (with 1, a component root is written with the schemas it holds
// and a reference for each schema it refers to).
void writeToString(Schema const* schema, std::string& output, FileFormat format,
                   std::size_t maxInlinedReferences = std::numeric_limits<std::size_t>::max());

}  // namespace corvane::openapi
