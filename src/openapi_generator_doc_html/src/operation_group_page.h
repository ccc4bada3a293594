#pragma once

// The page of one declared tag: every operation linked to it, in path and method order.

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi {
class Tag;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

class OperationGroupPage final : public Part {
 public:
  // The tag is the document's.
  OperationGroupPage(Context* siteContext, openapi::Tag const* tag,
                     code_morph::astro::SourceFile* sourceFile, Locale const& partLocale);
  void collectData() override;

 private:
  openapi::Tag const* tag_;
};

}  // namespace corvane::openapi_generator::doc_html
