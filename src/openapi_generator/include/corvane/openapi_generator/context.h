#pragma once

// What one generator run shares with its plugins: the file system generated files go through, the
// input and configuration paths, the schema formats the document is read with, the translations of
// "--i18n", and three functions that map model nodes back to the source document. The functions are
// installed by Generator::run once the document is read and are only meaningful inside plugin
// phases; before (and after) that they are empty.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "corvane/foundation/filesystem.h"
#include "corvane/jv/pos.h"
#include "corvane/openapi/schema_format.h"

namespace corvane::openapi {
class Node;
}  // namespace corvane::openapi

namespace corvane::openapi_i18n {
class Translator;
}  // namespace corvane::openapi_i18n

namespace corvane::openapi_generator {

class Context {
 public:
  // Node and field name to the JSON Pointer of that field in the source; "" when unknown.
  using TranslationKeyFunc = std::function<std::string(openapi::Node const*, std::string const&)>;
  using NodeFindFunc = std::function<openapi::Node const*(std::string const&)>;
  using NodePosFunc = std::function<Pos(openapi::Node const*)>;

  // The local disk, no paths, the built-in schema formats and an empty translator.
  Context();
  ~Context();
  Context(Context const&) = delete;
  Context& operator=(Context const&) = delete;

  FileSystem* fs() { return fileSystem_.get(); }
  FileSystem const* fs() const { return fileSystem_.get(); }
  // Plugins may capture fs() when constructed: replace it before constructing any.
  void setFS(std::unique_ptr<FileSystem> fileSystem);

  std::string const& inputPath() const { return inputPath_; }
  void setInputPath(std::string const& path) { inputPath_ = path; }
  std::optional<std::string> const& configPath() const { return configPath_; }
  void setConfigPath(std::string const& path) { configPath_ = path; }

  openapi::SchemaFormatRegistry& formatRegistry() { return formatRegistry_; }
  openapi::SchemaFormatRegistry const& formatRegistry() const { return formatRegistry_; }

  // Reads the translation file (JSON or YAML by its extension) at once and adds its texts under
  // `locale`. Reading errors pass through; a file that holds no object of texts fails with the
  // translator's message after the path, as in "de.yaml: Invalid locale data".
  void addTranslationFile(std::string const& locale, std::string const& path);
  openapi_i18n::Translator& translator() { return *translator_; }
  openapi_i18n::Translator const& translator() const { return *translator_; }

  void setTranslationKeyFunc(TranslationKeyFunc function);
  void setNodeFindFunc(NodeFindFunc function);
  void setNodePosFunc(NodePosFunc function);
  TranslationKeyFunc const& translationKeyFunc() const { return translationKeyFunc_; }
  NodePosFunc const& nodePosFunc() const { return nodePosFunc_; }

  // The model node read from the source value at that JSON Pointer, or null. Throws
  // std::bad_function_call outside a run, when no document has been read.
  openapi::Node const* findNode(std::string const& pointer) const;

 private:
  std::unique_ptr<FileSystem> fileSystem_;
  std::string inputPath_;
  std::optional<std::string> configPath_;
  openapi::SchemaFormatRegistry formatRegistry_;
  std::unique_ptr<openapi_i18n::Translator> translator_;
  TranslationKeyFunc translationKeyFunc_;
  NodeFindFunc nodeFindFunc_;
  NodePosFunc nodePosFunc_;
};

}  // namespace corvane::openapi_generator
