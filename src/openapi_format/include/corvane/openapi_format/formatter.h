#pragma once

// Writes a JSON/YAML value document back out in a chosen format with the configured indentation,
// the keys of every object in the order the configuration gives for the object's kind. The kind
// comes from the object's place in the document (see utils.h); no OpenAPI model is built and no
// value is changed. Configure once (setConfig or setDefaultConfig), then process any number of
// documents; processing leaves the configuration as it is.

#include <filesystem>
#include <iosfwd>

#include "corvane/jv/file_format.h"
#include "corvane/jv/iter.h"
#include "corvane/openapi_format/configuration.h"

namespace corvane::jv {
class JV;
class JVDoc;
}  // namespace corvane::jv

namespace corvane::openapi_format {

class Formatter {
 public:
  Configuration config;

  // Applies a "commands/format" section on top of the current configuration; null changes
  // nothing. The configuration's errors pass through.
  void setConfig(jv::JV const* section);
  // YAML output, indent 2, source key order.
  void setDefaultConfig();

  // Writes the whole document to `output` in `format` (the configuration's own format is the
  // caller's business). A document without a root throws std::invalid_argument; the writers'
  // errors pass through with whatever was written so far on the stream.
  void process(jv::JVDoc const* document, std::ostream& output, FileFormat format) const;
  // The same into a file, replaced atomically: on any failure the file stays as it was.
  void processToFile(jv::JVDoc const* document, std::filesystem::path const& path,
                     FileFormat format) const;

  // The key order the writers ask for, object by object. Refers to `document`, which must outlive
  // it; holds its own copy of the configuration.
  jv::PropertyFactory propertyFactory(jv::JVDoc const& document) const;
};

}  // namespace corvane::openapi_format
