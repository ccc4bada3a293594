#pragma once

// What the fuzz targets of the generate command share: a scratch folder with a small document,
// and one generator run of a target entirely in memory (nothing reaches the disk but the inputs).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "corvane/foundation/filesystem.h"
#include "corvane/openapi_generator/generator.h"
#include "corvane/openapi_generator_client_fetch/plugin.h"
#include "corvane/openapi_generator_data/plugin.h"
#include "corvane/openapi_generator_doc_html/plugin.h"
#include "corvane/openapi_generator_server_express/plugin.h"
#include "corvane/openapi_generator_server_nestjs/plugin.h"
#include "corvane/openapi_generator_server_spring/plugin.h"

namespace corvane::fuzz {

namespace generator = openapi_generator;

inline constexpr std::string_view kDocument = R"(openapi: 3.1.0
info: {title: Pets, version: "1", description: A *pet* store}
tags: [{name: pets}]
paths:
  /pets/{petId}:
    get:
      tags: [pets]
      operationId: showPetById
      summary: One pet
      parameters: [{name: petId, in: path, required: true, schema: {type: string}}]
      responses:
        "200":
          description: ok
          content: {application/json: {schema: {$ref: "#/components/schemas/Pet"}}}
components:
  schemas:
    Pet: {type: object, properties: {name: {type: string}, tags: {type: array, items: {type: string}}}}
)";

// A private scratch folder, made once per process; standard output (the generators' issue lists)
// goes nowhere, so libFuzzer's own reports stand out.
inline std::filesystem::path const& scratch() {
  static std::filesystem::path const folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    std::ofstream(std::filesystem::path(pattern) / "api.yaml", std::ios::binary) << kDocument;
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

inline std::string writeScratch(std::string const& name, std::string_view text) {
  std::filesystem::path const path = scratch() / name;
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

enum class Target { Data, DocHtml, ClientFetch, ServerExpress, ServerSpring, ServerNestjs };
inline constexpr Target kTargets[] = {Target::Data,         Target::DocHtml,
                                      Target::ClientFetch,  Target::ServerExpress,
                                      Target::ServerSpring, Target::ServerNestjs};

inline std::unique_ptr<generator::Plugin> makePlugin(Target target, generator::Context& context) {
  switch (target) {
    case Target::Data:
      return std::make_unique<generator::data::Plugin>(context);
    case Target::DocHtml:
      return std::make_unique<generator::doc_html::Plugin>(context);
    case Target::ClientFetch:
      return std::make_unique<generator::client_fetch::Plugin>(context);
    case Target::ServerExpress:
      return std::make_unique<generator::server_express::Plugin>(context);
    case Target::ServerSpring:
      return std::make_unique<generator::server_spring::Plugin>(context);
    case Target::ServerNestjs:
      return std::make_unique<generator::server_nestjs::Plugin>(context);
  }
  std::abort();
}

// One run of `target` over the document, into memory. Refusing the input with an exception is
// the expected way to fail; a crash, a sanitizer report or any other throw is a finding.
inline void generate(Target target, std::string const& configPath,
                     std::string const& translationPath = {}) {
  try {
    generator::Generator generator;
    generator.context().setFS(memoryFileSystem());
    generator.setInputPath((scratch() / "api.yaml").string());
    if (!translationPath.empty()) generator.addTranslationFile("de", translationPath);
    generator::Plugin* plugin = generator.addPlugin(makePlugin(target, generator.context()));
    plugin->setOutputPath(target == Target::Data ? "out.json" : "out");
    if (target == Target::Data) plugin->setOption("pointer", "/components/schemas/Pet");
    if (!configPath.empty()) generator.setConfigFilePath(configPath);
    generator.run();
  } catch (std::exception const&) {
  }
}

}  // namespace corvane::fuzz
