#pragma once

// The pages and components whose content is still to come. Each takes the arguments its finished
// class will take and writes an empty file, so the file plan (which files exist, under which paths,
// in which order) is complete already. A finished class replaces its stand-in here.

#include <optional>
#include <string>

#include "changelog_page.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"
#include "overview.h"
#include "overview_page.h"
#include "resource.h"
#include "resource_index_page.h"
#include "resource_page.h"
#include "resource_usage.h"
#include "search_page.h"
#include "sidebar.h"
#include "sidebar_operations.h"
#include "sidebar_resources.h"
#include "single_page.h"

namespace corvane::openapi {
class Schema;
class Tag;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

// Renders the empty template: its file is written empty.
class StandInPart : public Part {
 public:
  StandInPart(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
              Locale const& partLocale)
      : Part(siteContext, sourceFile, partLocale) {}
};

class Operation final : public StandInPart {
 public:
  Operation(Context* siteContext, openapi::OperationInfo /*info*/,
            code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class OperationGroupPage final : public StandInPart {
 public:
  OperationGroupPage(Context* siteContext, openapi::Tag const* /*tag*/,
                     code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class OperationIndexPage final : public StandInPart {
 public:
  OperationIndexPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                     Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class OperationPage final : public StandInPart {
 public:
  OperationPage(Context* siteContext, openapi::OperationInfo /*info*/,
                code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class OperationUsage final : public StandInPart {
 public:
  OperationUsage(Context* siteContext, openapi::OperationInfo /*info*/,
                 code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class UngroupedOperationsPage final : public StandInPart {
 public:
  UngroupedOperationsPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                          Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

}  // namespace corvane::openapi_generator::doc_html
