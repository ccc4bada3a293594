#pragma once

// Extracts the translatable texts of one OpenAPI document into a flat JSON object from key (the
// JSON Pointer of the place where the text stands in the source, a slash and the field name) to
// text, members in byte order of the keys. The output has the shape of a translation file for one
// locale (see Translator).

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <utility>

namespace corvane::jv {
class JVDoc;
}  // namespace corvane::jv

namespace corvane::openapi_i18n {

// The output could not be written; nothing was written. Its text is meant for standard error.
class OutputFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Extract {
 public:
  void setInputPath(std::string path) { inputPath_ = std::move(path); }
  // Empty (the default) writes to standard output.
  void setOutputPath(std::string path) { outputPath_ = std::move(path); }

  // Reads the document without failing on its issues, collects its texts and writes them as JSON
  // (whatever the output file's extension). The output file is replaced atomically. Throws what the
  // reading layer throws for an unreadable or malformed file, std::runtime_error "The document has
  // no info object" for a document without an "info" object, and OutputFileError ("Failed to open
  // output file PATH", or "Failed to write standard output") when the texts cannot be written.
  void process();

  // Writes `document` as `process` writes its output: JSON, two spaces per level, keys in the
  // document's order, a final line break.
  void save(jv::JVDoc const& document, std::ostream& output) const;

 private:
  std::string inputPath_;
  std::string outputPath_;
};

}  // namespace corvane::openapi_i18n
