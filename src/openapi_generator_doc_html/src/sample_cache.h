#pragma once

// The generated bodies and shown schemas of one site run. Each distinct schema's sample is
// generated once and shown wherever the schema is a body (a shared error schema answers for every
// operation), sized for a reader: within a budget the generator adds optional properties and items,
// beyond it the rest of the value stays minimal, and a sample whose required content alone outgrows
// the cap stops there.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/node.h"

namespace corvane::jv_generator {
class Generator;
}  // namespace corvane::jv_generator

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

class SampleCache {
 public:
  SampleCache();
  ~SampleCache();
  SampleCache(SampleCache const&) = delete;
  SampleCache& operator=(SampleCache const&) = delete;

  // The schema's sample as JSON: compact on one line, or indented with a final line break when
  // `pretty`. Throws openapi::NodeError when no sample can be generated, or it is too large to
  // show or nests deeper than JSON is written, and the same error again for every later call with
  // that schema.
  std::string const& text(openapi::Schema const* schema, bool pretty);

  // The schema itself as a self-contained JSON Schema document, as a response schema is shown:
  // written once, however many operations answer with it.
  std::string const& schemaText(openapi::Schema const* schema);

 private:
  struct Entry {
    // Holds the sample as its root; set unless generating it failed.
    jv::JVDoc sample;
    std::optional<std::string> compact;
    std::optional<std::string> pretty;
    std::optional<openapi::NodeError> failure;
  };

  Entry& entry(openapi::Schema const* schema);

  // One for every sample, so that the parts of schemas shared by many bodies are built once.
  std::unique_ptr<jv_generator::Generator> generator_;
  std::unordered_map<openapi::Schema const*, Entry> entries_;
  std::unordered_map<openapi::Schema const*, std::string> schemaTexts_;
};

}  // namespace corvane::openapi_generator::doc_html
