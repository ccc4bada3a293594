#pragma once

// The page of one operation when every operation has its own: the layout, the header with the
// locale selector, the sidebar and the operation's component.

#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi_generator::doc_html {

class OperationPage final : public Part {
 public:
  OperationPage(Context* siteContext, openapi::OperationInfo info,
                code_morph::astro::SourceFile* sourceFile, Locale const& partLocale);
  void collectData() override;

 private:
  openapi::OperationInfo info_;
};

}  // namespace corvane::openapi_generator::doc_html
