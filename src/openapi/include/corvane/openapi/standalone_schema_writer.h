#pragma once

// One schema of a model as a self-contained JSON Schema document: every reference is replaced by
// the schema it points at, a reference back to a schema that is being written further up is cut
// to the empty schema, and every object has its keys in byte order. Used to show the schema of a
// body or a component on its own. Writes a smaller set of keywords than the document writer.
//
// Schemas that share their parts widely can be cut to a size a reader can take in: a schema
// reached through more than a given number of inlined references on the way down is written as a
// marker instead. The marker of a component schema is a reference to it
// ({"$ref": "#/components/schemas/NAME"}); that of a schema the document refers to elsewhere (under
// "paths", or inside a component) is the document's own reference text; any other marker is
// {"$comment": "Not shown: nested too deeply"}. Either way the text stays valid JSON.

#include <cstddef>
#include <limits>
#include <string>

#include "corvane/jv/file_format.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {

class Schema;

// What stands for an object or array nested deeper than the JSON writer allows.
inline constexpr char const* kCutMarker = "(not shown: nested more than 127 levels deep)";

// Replaces every object and array below the 127th level of the tree (the root being the first),
// the deepest the JSON writer accepts, with kCutMarker.
void cutDeeperLevels(jv::JV* root);

// Replaces `output` with the schema written in the format (indentation 2). A schema reached
// through more than `maxInlinedReferences` references is cut; a root that is a component schema
// counts as reached through one (with 1, a component root is written with the schemas it holds
// and a reference for each schema it refers to). A schema nested too deeply for the JSON writer
// is shown down to its deepest level, cut there (cutDeeperLevels).
void writeToString(Schema const* schema, std::string& output, FileFormat format,
                   std::size_t maxInlinedReferences = std::numeric_limits<std::size_t>::max());

}  // namespace corvane::openapi
