#pragma once

// Runs the fetch-client plugin through a generator on a fixture, into memory, and keeps what was
// written and in which order.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/foundation/filesystem.h"
#include "corvane/openapi/schema_format.h"
#include "corvane/openapi_generator/generator.h"
#include "corvane/openapi_generator_client_fetch/plugin.h"
#include "corvane/test_support/tree_paths.h"

namespace corvane::openapi_generator::client_fetch::test {

class RecordingFileSystem final : public FileSystem {
 public:
  bool exists(std::string_view path) const override { return files.contains(std::string(path)); }
  std::string read(std::string_view path) const override { return files.at(std::string(path)); }
  void mkdirp(std::string_view /*path*/) override {}
  void write(std::string_view path, std::string_view content) override {
    order.emplace_back(path);
    files[std::string(path)] = content;
  }

  std::map<std::string, std::string> files;
  std::vector<std::string> order;
};

inline std::string fixture(std::string const& name) {
  return (test_support::sourcePath(CORVANE_OPENAPI_GENERATOR_CLIENT_FETCH_TEST_DIR) / name)
      .string();
}

// One generator with the plugin, writing into "out" on a recording file system.
class ClientRun {
 public:
  explicit ClientRun(std::string const& documentPath) {
    auto fs = std::make_unique<RecordingFileSystem>();
    fs_ = fs.get();
    generator_.context().setFS(std::move(fs));
    generator_.setInputPath(documentPath);
    generator_.addPlugin(std::make_unique<Plugin>(generator_.context()))->setOutputPath("out");
  }

  // Errors of the run pass through.
  void run() { generator_.run(); }
  openapi::SchemaFormatRegistry& formats() { return generator_.context().formatRegistry(); }
  RecordingFileSystem const& written() const { return *fs_; }
  std::string const& file(std::string const& name) const {
    return fs_->files.at("out/src/" + name);
  }

 private:
  Generator generator_;
  RecordingFileSystem* fs_ = nullptr;
};

}  // namespace corvane::openapi_generator::client_fetch::test
