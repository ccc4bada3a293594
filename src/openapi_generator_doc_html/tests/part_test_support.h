#pragma once

// Renders one part of the site over a document read from text, into a file of an in-memory
// project, so a test sees exactly what the part would write.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "corvane/code_morph_astro/project.h"
#include "corvane/foundation/filesystem.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/file_format.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_i18n/translator.h"

namespace corvane::openapi_generator::doc_html::test {

class SitePartTest : public ::testing::Test {
 protected:
  SitePartTest() : fs_(memoryFileSystem()), project_(fs_.get()) {
    // Short import paths keep the expected texts readable.
    context.configuration().setTemplatePackageDir("t");
    context.setKeyFunc([this](openapi::Node const* node, std::string const& field) {
      return read_->jsonPointer(node, field).value_or("");
    });
  }

  void load(std::string const& text, FileFormat format = FileFormat::YAML) {
    read_ = openapi::readFromString(text, format);
    ASSERT_NE(read_->openapi, nullptr);
    context.setOpenAPI(read_->openapi.get());
  }
  openapi::OpenAPI const* document() const { return read_->openapi.get(); }
  openapi::Schema const* schema(std::string const& name) const {
    return document()->components()->schemas().at(name).get();
  }
  openapi::OperationInfo operation(std::string const& operationId) const {
    return *openapi::operationInfoByOperationId(document(), operationId);
  }

  // Applies the configuration given as JSON text.
  void configure(std::string const& json) {
    configs_.push_back(jv::readString(json, FileFormat::JSON));
    context.configuration().fromJV(configs_.back()->root());
  }
  // Translations of one locale, keyed by the document pointer of the node and field.
  void translate(std::string const& textLocale, std::string const& json) {
    configs_.push_back(jv::readString(json, FileFormat::JSON));
    translator_.addTranslations(textLocale, configs_.back()->root());
    context.setTranslator(&translator_);
  }

  // Creates the part on a new file, collects its data and writes it; returns the text.
  template <typename PartType, typename... Arguments>
  std::string render(Arguments&&... arguments) {
    auto* file = project_.addSourceFile("f" + std::to_string(files_++) + ".astro");
    PartType part(&context, std::forward<Arguments>(arguments)..., file, locale);
    part.collectData();
    part.generateCode();
    return file->text();
  }

  Context context;
  Locale locale;

 private:
  std::unique_ptr<FileSystem> fs_;
  code_morph::astro::Project project_;
  std::unique_ptr<openapi::OpenAPIReadResult> read_;
  std::vector<std::unique_ptr<jv::JVDoc>> configs_;
  openapi_i18n::Translator translator_;
  int files_ = 0;
};

}  // namespace corvane::openapi_generator::doc_html::test

namespace corvane::openapi_generator::doc_html::test {

// The text without its blank lines and trailing blanks: the templates leave many of both where
// optional attributes are absent, and what a test means to pin is the rest.
inline std::string withoutBlankLines(std::string const& text) {
  std::string result;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.find_first_not_of(' ') != std::string::npos) result += line + "\n";
    start = end + 1;
  }
  return result;
}

}  // namespace corvane::openapi_generator::doc_html::test
