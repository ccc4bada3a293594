#pragma once

// The component documenting one operation in one locale: method, path, texts, security,
// parameters (the path item's included), JSON request body, responses, request samples, response
// examples and schemas, and the component listing the resources it uses.

#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi {
class Parameter;
class RequestBody;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

class Operation final : public Part {
 public:
  Operation(Context* siteContext, openapi::OperationInfo info,
            code_morph::astro::SourceFile* sourceFile, Locale const& partLocale);

  // A sample the generator cannot make loses only that sample, with a line on standard output,
  // unless the configuration asks to fail; every other error passes through.
  void collectData() override;
  void collectRequestBodyData(openapi::RequestBody const* body, nlohmann::json& entry);

 private:
  void collectTexts();
  void collectSecurity();
  void collectParameters();
  nlohmann::json parameterEntry(openapi::Parameter const* parameter) const;
  void collectResponses();
  void collectRequestSamples();
  void collectResponseSchemas();
  void collectResponseExamples();
  // The description of the node, translated, rendered from Markdown and trimmed; nothing without
  // one.
  void addDescription(nlohmann::json& entry, openapi::Node const* node,
                      std::optional<std::string> const& text) const;

  openapi::OperationInfo info_;
};

}  // namespace corvane::openapi_generator::doc_html
