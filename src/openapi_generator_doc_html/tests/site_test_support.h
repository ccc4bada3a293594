#pragma once

// Runs the site target on a document in a folder of its own per test, and reads back what it
// wrote.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "corvane/openapi_generator/generator.h"
#include "corvane/openapi_generator_doc_html/plugin.h"

namespace corvane::openapi_generator::doc_html::test {

// A small document: two operations (one without operationId, under a declared tag), one
// undeclared tag and two component schemas.
inline constexpr char const* kPetsDocument = R"(openapi: 3.1.0
info:
  title: Pets
  version: "1"
tags:
  - name: Pet Store
paths:
  /pets:
    get:
      operationId: listPets
      tags: [Pet Store]
      responses:
        "200":
          description: ok
  /pets/{petId}:
    get:
      tags: [unknown]
      responses:
        "200":
          description: ok
components:
  schemas:
    Pet:
      type: object
    Error.Body:
      type: string
)";

class SiteFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-site-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }

  std::string path(std::string const& name) const { return (dir_ / name).string(); }

  void write(std::string const& name, std::string const& text) const {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  std::string read(std::string const& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Generates the site of `document` into "out" with the configuration text, when one is given
  // (its extension says JSON or YAML), else with the defaults.
  void generate(std::string const& document = kPetsDocument,
                std::optional<std::string> const& config = std::nullopt,
                std::string const& configName = "config.json",
                std::string const& input = "api.yaml", std::string const& packageName = "") const {
    write(input, document);
    Generator generator;
    generator.setInputPath(path(input));
    if (config) {
      write(configName, *config);
      generator.setConfigFilePath(path(configName));
    }
    openapi_generator::Plugin* plugin =
        generator.addPlugin(std::make_unique<Plugin>(generator.context()));
    plugin->setOutputPath(path("out"));
    if (!packageName.empty()) plugin->setPackageName(packageName);
    generator.run();
  }

  // The message of the failure, or "no failure".
  std::string failure(std::string const& document, std::optional<std::string> const& config,
                      std::string const& configName = "config.json") const {
    try {
      generate(document, config, configName);
    } catch (std::exception const& error) {
      return error.what();
    }
    return "no failure";
  }

  // Every file under "out", relative to it.
  std::set<std::string> files() const {
    std::set<std::string> found;
    if (!std::filesystem::exists(dir_ / "out")) return found;
    for (auto const& entry : std::filesystem::recursive_directory_iterator(dir_ / "out")) {
      if (entry.is_regular_file()) {
        found.insert(std::filesystem::relative(entry.path(), dir_ / "out").string());
      }
    }
    return found;
  }

  std::string output(std::string const& name) const { return read("out/" + name); }

  std::filesystem::path dir_;
};

}  // namespace corvane::openapi_generator::doc_html::test
