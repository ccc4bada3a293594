#pragma once

// The data target: sample values for one schema of the document, addressed by a JSON Pointer
// ("pointer"), written as one JSON or YAML file chosen by the output path's extension. A
// "quantity" of 1 or less writes one value as the root; a larger one an array of that many values
// (a fraction rounds up). "mimeType" is checked and kept but changes nothing. Without a
// configuration file numbers fall in [-10, 10]; a configuration file's "/commands/generate/data"
// sets the generator's fallback bounds. Nothing is written unless every value was generated.

#include <cstddef>
#include <memory>
#include <string>

#include "corvane/jv/jv_doc.h"
#include "corvane/number/number.h"
#include "corvane/openapi_generator/plugin.h"

namespace corvane::jv_generator {
class Generator;
}  // namespace corvane::jv_generator

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::data {

class Plugin final : public openapi_generator::Plugin {
 public:
  // More values than this are refused: the file grows with every value (100000 samples of a large
  // schema already make gigabytes).
  static constexpr unsigned long kMaxQuantity = 100000;

  explicit Plugin(Context& generatorContext);
  ~Plugin() override;

  // "pointer", "mimeType" and "quantity" are checked here and throw ConfigError without a node:
  // "Invalid JSON pointer", "Invalid MIME type", "Quantity is not a positive number" and "Quantity
  // is too large (at most 100000)". Other names go to the base.
  void setOption(std::string const& name, std::string const& value) override;
  void setConfig(jv::JV const* config) override;
  void setDefaultConfig() override;
  // Throws std::runtime_error "Schema not found at POINTER" or "Node at POINTER is not a schema".
  void configureSelf() override;
  // Prepares the generator for the schema and makes a single value; several values are made while
  // they are written. A schema the generator cannot serve throws std::runtime_error naming the
  // input file, the schema's position and the generator's reason, here or while writing.
  void collectData() override;
  // Throws std::runtime_error "Cannot guess format for PATH" and the file system's refusals
  // (FileSystem::checkWritable with the output file as its own root: a link given as the output
  // is followed) and errors. The file is replaced whole or not at all.
  void generateCode() override;

 private:
  template <typename Work>
  void locatingSchemaErrors(Work const& work) const;
  // Runs `write`, which writes `value` below `enclosing` arrays; a value nesting deeper than JSON
  // is written fails naming the output file.
  template <typename Write>
  void writingJson(Write const& write, jv::JV const* value, std::size_t enclosing) const;

  std::string pointer_ = "/";
  std::string mimeType_ = "application/json";
  number::Number quantity_{1L};
  openapi::Schema const* schema_ = nullptr;
  jv::JVDoc doc_;  // the single value, for a quantity of 1 or less
  std::unique_ptr<jv_generator::Generator> generator_;
};

}  // namespace corvane::openapi_generator::data
