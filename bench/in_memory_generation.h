#pragma once

// One generation of a document with one plugin, written into memory so that the disk does not
// time the writing. The written files stay readable as long as the generation lives.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "corvane/foundation/filesystem.h"
#include "corvane/openapi_generator/generator.h"

namespace corvane::bench {

template <typename PluginType>
class InMemoryGeneration {
 public:
  // `config` may be empty: the generator then reads no configuration file.
  InMemoryGeneration(std::filesystem::path const& document, std::filesystem::path const& config,
                     std::string const& output) {
    auto memory = std::make_unique<MemoryFileSystem>();
    written_ = memory.get();
    generator_.context().setFS(std::move(memory));
    generator_.setInputPath(document.string());
    if (!config.empty()) generator_.setConfigFilePath(config.string());
    plugin_ = static_cast<PluginType*>(
        generator_.addPlugin(std::make_unique<PluginType>(generator_.context())));
    plugin_->setOutputPath(output);
  }

  void run() { generator_.run(); }
  openapi_generator::Generator& generator() { return generator_; }
  PluginType const& plugin() const { return *plugin_; }
  MemoryFileSystem const& written() const { return *written_; }

 private:
  openapi_generator::Generator generator_;
  MemoryFileSystem const* written_ = nullptr;
  PluginType* plugin_ = nullptr;
};

}  // namespace corvane::bench
