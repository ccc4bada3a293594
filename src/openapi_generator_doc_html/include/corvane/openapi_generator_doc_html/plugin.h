#pragma once

// The "doc html" target: plans the Astro project of a documentation site for the document, one
// set of pages and components per configured locale, plus the npm and tool configuration files,
// the locale middleware and optionally a copy of the document. Each file is one part; the plugin
// decides which parts exist, in which order and under which paths, and saves the project when
// every part has rendered, so a failing run writes nothing.
//
// Install any other file system on the generator context before constructing the plugin: the
// project keeps the one it finds then.

#include <memory>

#include "corvane/openapi_generator/plugin.h"

namespace corvane::openapi_generator::doc_html {

struct PluginImpl;

class Plugin final : public openapi_generator::Plugin {
 public:
  explicit Plugin(openapi_generator::Context& generatorContext);
  // Destroys the parts, then the project and the site context they borrow from.
  ~Plugin() override;

  // Reads "/commands/generate/doc_html" when the configuration has it; errors pass through.
  void setConfig(jv::JV const* config) override;
  void setDefaultConfig() override;
  void configureSelf() override;
  // Two parts on one path fail with "Source file already exists: PATH"; a copy of the document
  // clashing with a planned file, with the schema copy's message.
  void configureParts() override;
  void generateCode() override;

 private:
  void addSchemaFilePart();

  std::unique_ptr<PluginImpl> impl;
};

}  // namespace corvane::openapi_generator::doc_html
