#pragma once

// The "server spring" target: a Spring Boot server skeleton in Java (application class, and per
// operation group a service interface, a service class, a REST controller, a controller test, and
// the DTO records of the schemas its operations use). Findings are collected as issues; when one
// of them is an error the plugin prints them all, writes nothing and reports failed(). A schema
// whose Java type or annotations nest deeper than the schema nesting limit stops the run before
// anything is written, with an error naming the file and the schema's place.

#include <memory>
#include <string>
#include <vector>

#include "corvane/openapi_generator/plugin.h"

namespace corvane::openapi {
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::server_spring {

struct PluginImpl;

class Plugin final : public openapi_generator::Plugin {
 public:
  explicit Plugin(openapi_generator::Context& generatorContext);
  ~Plugin() override;

  // Reads "/commands/generate/server_spring" when the configuration has it.
  void setConfig(jv::JV const* config) override;
  // Groups by tag; no action-name source.
  void setDefaultConfig() override;
  void configureSelf() override;
  void configureParts() override;
  void generateCode() override;

  // Whether the run stopped on error issues without writing anything.
  bool failed() const { return failed_; }

 private:
  void addGroupParts(std::string const& group,
                     std::vector<openapi::OperationInfo> const& operations);
  void printMissingSettings() const;

  std::unique_ptr<PluginImpl> impl_;
  bool failed_ = false;
};

}  // namespace corvane::openapi_generator::server_spring
