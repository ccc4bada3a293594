/*
 * Each class here only forwards a site context, a source file and a locale to Part through
 * StandInPart. None of them compiles a template into tmpl or overrides collectData, so every one
 * behaves as StandInPart describes. Resource, ResourcePage and ResourceUsage also accept a schema
 * and a component name, which they drop. Callers can therefore already pass everything those parts
 * are built from. Two resources' parts then differ only in the source file and locale they were
 * given.
 */
#pragma once

// The pages and components whose content is still to come. Each takes the arguments its finished
// class will take and writes an empty file, so the file plan (which files exist, under which paths,
// in which order) is complete already. A finished class replaces its stand-in here.

#include <optional>
#include <string>

#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::openapi {
// A declaration is enough, since the constructors below take only a pointer to it.
class Schema;
class Tag;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

// Renders the empty template: its file is written empty.
class StandInPart : public Part {
 public:
  // Adds no state of its own; each class below reaches Part only through this constructor.
  StandInPart(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
              Locale const& partLocale)
      : Part(siteContext, sourceFile, partLocale) {}
};

// Like each class below, final, and it takes only the three arguments StandInPart forwards.
class ChangelogPage final : public StandInPart {
 public:
  ChangelogPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class Overview final : public StandInPart {
 public:
  Overview(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
           Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class OverviewPage final : public StandInPart {
 public:
  OverviewPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
               Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class Resource final : public StandInPart {
 public:
  // The unnamed schema and name parameters are accepted and ignored; only the source file and
  // locale reach Part.
  Resource(Context* siteContext, openapi::Schema const* /*schema*/, std::string const& /*name*/,
           code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class ResourceIndexPage final : public StandInPart {
 public:
  ResourceIndexPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                    Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class ResourcePage final : public StandInPart {
 public:
  // The schema and name are ignored, as in Resource.
  ResourcePage(Context* siteContext, openapi::Schema const* /*schema*/, std::string const& /*name*/,
               code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class ResourceUsage final : public StandInPart {
 public:
  // The schema and name are ignored here too.
  ResourceUsage(Context* siteContext, openapi::Schema const* /*schema*/,
                std::string const& /*name*/, code_morph::astro::SourceFile* sourceFile,
                Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class SearchPage final : public StandInPart {
 public:
  SearchPage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
             Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class Sidebar final : public StandInPart {
 public:
  // Takes the same three arguments as its siblings.
  Sidebar(Context* siteContext, code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class SidebarOperations final : public StandInPart {
 public:
  SidebarOperations(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                    Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class SidebarResources final : public StandInPart {
 public:
  SidebarResources(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                   Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

class SinglePage final : public StandInPart {
 public:
  SinglePage(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
             Locale const& partLocale)
      : StandInPart(siteContext, sourceFile, partLocale) {}
};

}  // namespace corvane::openapi_generator::doc_html
