#pragma once

// The component listing the resources (named component schemas) that one operation uses, as links
// to their documentation.

#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class OperationUsage final : public Part {
 public:
  OperationUsage(Context* siteContext, openapi::OperationInfo info,
                 code_morph::astro::SourceFile* sourceFile, Locale const& partLocale);
  void collectData() override;

 private:
  openapi::OperationInfo info_;
};

}  // namespace corvane::openapi_generator::doc_html
