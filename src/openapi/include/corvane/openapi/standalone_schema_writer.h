#pragma once

// One schema of a model as a self-contained JSON Schema document: every reference is replaced by
// the schema it points at, a reference back to a schema that is being written further up is cut
// to the empty schema, and every object has its keys in byte order. Used to show the schema of a
// body or a component on its own. Writes a smaller set of keywords than the document writer.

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

// Replaces `output` with the schema written in the format (indentation 2). A schema nested too
// deeply for the JSON writer is shown down to its deepest level, cut there (cutDeeperLevels).
void writeToString(Schema const* schema, std::string& output, FileFormat format);

}  // namespace corvane::openapi
