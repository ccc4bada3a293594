#include "corvane/openapi_generator_data/plugin.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "corvane/foundation/filesystem.h"
#include "corvane/foundation/validators.h"
#include "corvane/jv/array_stream_writer.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/jv_generator/generator.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_generator/config_error.h"
#include "corvane/openapi_generator/config_section.h"
#include "corvane/openapi_generator/context.h"

namespace corvane::openapi_generator::data {

namespace {

number::Number parseQuantity(std::string const& text) {
  std::optional<number::Number> const quantity = number::Number::parse(text);
  if (!quantity || quantity->compare(0L) <= 0) {
    throw ConfigError("Quantity is not a positive number", nullptr);
  }
  if (quantity->compare(Plugin::kMaxQuantity) > 0) {
    throw ConfigError(fmt::format("Quantity is too large (at most {})", Plugin::kMaxQuantity),
                      nullptr);
  }
  return *quantity;
}

}  // namespace

Plugin::Plugin(Context& generatorContext)
    : openapi_generator::Plugin(generatorContext),
      generator_(std::make_unique<jv_generator::Generator>()) {}

Plugin::~Plugin() = default;

void Plugin::setOption(std::string const& name, std::string const& value) {
  if (name == "pointer") {
    if (!isValidJsonPointer(value)) throw ConfigError("Invalid JSON pointer", nullptr);
    pointer_ = value;
  } else if (name == "mimeType") {
    if (!isValidMediaType(value)) throw ConfigError("Invalid MIME type", nullptr);
    mimeType_ = value;
  } else if (name == "quantity") {
    quantity_ = parseQuantity(value);
  } else {
    openapi_generator::Plugin::setOption(name, value);
  }
}

void Plugin::setConfig(jv::JV const* config) {
  // Without a data section the generator keeps its own fallbacks (0 to 10), not those of a run
  // without any configuration file.
  jv::JV const* const data = findTargetSection(config, "data");
  if (data == nullptr) return;
  try {
    generator_->configuration().fromJV(data);
  } catch (jv::JVError const&) {
    throw;  // located at the offending value already
  } catch (std::exception const& error) {
    // Bad bounds are located at the section, so the message can name its line.
    throw ConfigError(error.what(), data);
  }
}

void Plugin::setDefaultConfig() {
  jv_generator::Configuration& configuration = generator_->configuration();
  configuration.setNumericRange(-10L, 10L);
  configuration.setLengthRange(0, 10);
  configuration.setItemCountRange(0, 10);
  configuration.setPropertyCountRange(0, 10);
}

void Plugin::configureSelf() {
  openapi::Node const* const node = context.findNode(pointer_);
  if (node == nullptr) throw std::runtime_error("Schema not found at " + pointer_);
  if (node->nodeType() != openapi::NodeType::Schema) {
    throw std::runtime_error("Node at " + pointer_ + " is not a schema");
  }
  schema_ = static_cast<openapi::Schema const*>(node);
}

void Plugin::collectData() {
  locatingSchemaErrors([this] {
    generator_->setSchema(schema_);
    if (quantity_.compare(1L) <= 0) doc_.setRoot(generator_->generate().release(), true);
  });
}

void Plugin::generateCode() {
  std::optional<FileFormat> const format = jv::guessFormat(outputPath);
  if (!format) throw std::runtime_error("Cannot guess format for " + outputPath);
  FileSystem& fileSystem = *context.fs();
  fileSystem.checkWritable(outputPath, {outputPath});
  if (quantity_.compare(1L) <= 0) {
    std::string text;
    writingJson([&] { jv::writeString(doc_, text, *format); }, doc_.root(), 0);
    fileSystem.writeInPieces(outputPath,
                             [&text](FileSystem::Append const& append) { append(text); });
    return;
  }
  // Each value is written as soon as it is made, so memory does not grow with the quantity; a
  // value that cannot be made abandons the file, which keeps its old content.
  fileSystem.writeInPieces(outputPath, [this, &format](FileSystem::Append const& append) {
    jv::ArrayStreamWriter writer(*format, append);
    locatingSchemaErrors([this, &writer] {
      for (unsigned long i = 0; quantity_.compare(i) > 0; ++i) {
        std::unique_ptr<jv::JV> const value = generator_->generate();
        writingJson([&] { writer.add(*value); }, value.get(), 1);
      }
    });
    writer.finish();
  });
}

template <typename Write>
void Plugin::writingJson(Write const& write, jv::JV const* value, std::size_t enclosing) const {
  try {
    write();
  } catch (jv::JSONWriterError const& error) {
    // A sample may nest as deep as its schema, deeper than JSON is written.
    if (error.status() != jv::JSONWriterError::Status::MaxDepthExceeded) throw;
    throw jv::tooDeepForJson(value, outputPath, enclosing);
  }
}

template <typename Work>
void Plugin::locatingSchemaErrors(Work const& work) const {
  try {
    work();
  } catch (openapi::NodeError const& error) {
    // The generator names the schema it gave up on; the user needs to find it in the document.
    Pos const pos = error.node() != nullptr && context.nodePosFunc()
                        ? context.nodePosFunc()(error.node())
                        : Pos::invalid();
    if (pos.isSet()) {
      throw std::runtime_error(fmt::format("{}: {} at ({}, {})", context.inputPath(), error.what(),
                                           pos.line, pos.column));
    }
    throw std::runtime_error(fmt::format("{}: {}", context.inputPath(), error.what()));
  }
}

}  // namespace corvane::openapi_generator::data
