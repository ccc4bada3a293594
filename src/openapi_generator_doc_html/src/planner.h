#pragma once

// Lays out the parts of one site run, each on the file made for it just before, in the order they
// are later driven: the components of a locale, then its pages. Adding a path twice throws the
// project's "Source file already exists: PATH".

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "corvane/code_morph_astro/project.h"
#include "corvane/openapi_generator/part.h"
#include "corvane/openapi_generator_doc_html/context.h"

namespace corvane::openapi_generator::doc_html {

class Planner {
 public:
  Planner(Context& siteContext, code_morph::astro::Project& project,
          std::vector<std::unique_ptr<openapi_generator::Part>>& parts)
      : context_(siteContext), project_(project), parts_(parts) {}

  // Creates the part with the site context and the arguments, and appends it.
  template <typename PartType, typename... Arguments>
  void add(Arguments&&... arguments) {
    parts_.push_back(std::make_unique<PartType>(&context_, std::forward<Arguments>(arguments)...));
  }

  // Sidebar, its two blocks, the overview, then each operation's and each resource's components.
  void addComponents(Locale const& locale);
  // The index page and the operation and resource pages of the configured granularities.
  void addContentPages(Locale const& locale);
  // The page file "[P/]name" of the locale.
  code_morph::astro::SourceFile* page(std::string const& name, Locale const& locale);

 private:
  void addOperationPages(Locale const& locale);
  void addResourcePages(Locale const& locale);
  openapi::OpenAPI const* document() const { return context_.openapi(); }

  Context& context_;
  code_morph::astro::Project& project_;
  std::vector<std::unique_ptr<openapi_generator::Part>>& parts_;
};

}  // namespace corvane::openapi_generator::doc_html
