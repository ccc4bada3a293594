#pragma once

// The page of one resource.

#include <string>

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

class ResourcePage final : public Part {
 public:
  // `name` is the component name the schema is registered under.
  ResourcePage(Context* siteContext, openapi::Schema const* schema, std::string name,
               code_morph::astro::SourceFile* sourceFile, Locale const& partLocale);
  ~ResourcePage() override;

  void collectData() override;

 private:
  openapi::Schema const* schema_;
  std::string name_;
};

}  // namespace corvane::openapi_generator::doc_html
