#include "corvane/openapi_generator_doc_html/plugin.h"

#include <string>
#include <utility>
#include <vector>

#include "astro_config.h"
#include "changelog_page.h"
#include "corvane/code_morph_astro/project.h"
#include "corvane/openapi_generator/config_section.h"
#include "corvane/openapi_generator/context.h"
#include "corvane/openapi_generator/schema_copy.h"
#include "corvane/openapi_generator_doc_html/context.h"
#include "i18n_middleware.h"
#include "multi_locale_index_page.h"
#include "openapi_schema_file.h"
#include "package_json.h"
#include "planner.h"
#include "search_page.h"
#include "tailwind_config.h"
#include "typescript_config.h"

namespace corvane::openapi_generator::doc_html {

// The project and the context the parts borrow; destroyed after the parts, the project first.
struct PluginImpl {
  explicit PluginImpl(FileSystem* fs) : project(fs) {}

  Context context;
  code_morph::astro::Project project;
};

Plugin::Plugin(openapi_generator::Context& generatorContext)
    : openapi_generator::Plugin(generatorContext),
      impl(std::make_unique<PluginImpl>(generatorContext.fs())) {}

Plugin::~Plugin() { destroyParts(); }

void Plugin::setConfig(jv::JV const* config) {
  if (jv::JV const* section = findTargetSection(config, "doc_html")) {
    impl->context.configuration().fromJV(section);
  }
}

void Plugin::setDefaultConfig() {
  Configuration& configuration = impl->context.configuration();
  configuration.setOperationGranularity(OperationGranularity::Merge);
  configuration.setResourceGranularity(ResourceGranularity::Merge);
  configuration.setGenerateSearchPage(true);
  configuration.clearSidebarItems();
  configuration.addSidebarItem(PredefinedSidebarItem::Overview);
  configuration.addSidebarItem(PredefinedSidebarItem::Operations);
  configuration.addSidebarItem(PredefinedSidebarItem::Resources);
}

void Plugin::configureSelf() {
  impl->project.setPath(outputPath);
  impl->context.setOpenAPI(openapi);
  Configuration& configuration = impl->context.configuration();
  if (!packageName.empty()) configuration.setPackageName(packageName);
  if (!packageVersion.empty()) configuration.setPackageVersion(packageVersion);
  impl->context.setTranslator(&context.translator());
  impl->context.setKeyFunc(context.translationKeyFunc());
}

void Plugin::configureParts() {
  Configuration const& configuration = impl->context.configuration();
  std::vector<Locale> locales(configuration.locales().begin(), configuration.locales().end());
  if (locales.empty()) locales.emplace_back(std::nullopt);

  Planner planner(impl->context, impl->project, parts);
  for (std::size_t index = 0; index < locales.size(); ++index) {
    Locale const& locale = locales[index];
    planner.addComponents(locale);
    if (!configuration.generatePages()) continue;
    if (configuration.generateSearchPage()) {
      planner.add<SearchPage>(planner.page("search", locale), locale);
    }
    if (configuration.generateChangelogPage()) {
      planner.add<ChangelogPage>(planner.page("changelog", locale), locale);
    }
    planner.addContentPages(locale);
  }

  std::size_t const localeCount = configuration.locales().size();
  // With a prefixed default locale nothing lies at the site root; this page lets the locale
  // routing redirect from there, a single locale included.
  if (configuration.generatePages() && localeCount >= 1 && configuration.prefixDefaultLocale()) {
    planner.add<MultiLocaleIndexPage>(impl->project.addPageFile("index"));
  }
  if (localeCount >= 2) {
    planner.add<I18nMiddleware>(impl->project.addSourceFile("src/middleware/index.ts"));
  }
  planner.add<PackageJson>(impl->project.packageJsonFile());
  planner.add<TypeScriptConfig>(impl->project.tsConfigFile());
  planner.add<AstroConfig>(impl->project.astroConfigFile());
  planner.add<TailwindConfig>(impl->project.tailwindConfigFile());
  // Last, once every other file is planned, so that a copy clashing with any of them is refused
  // before anything is written. It comes with the pages, once for all locales.
  if (configuration.generatePages()) addSchemaFilePart();
}

void Plugin::addSchemaFilePart() {
  auto const path =
      schemaCopyPath(impl->context.configuration().copyOpenAPISchema(), context.inputPath());
  if (!path) return;
  checkSchemaCopyClash(impl->project, *path);
  parts.push_back(std::make_unique<OpenAPISchemaFile>(
      &impl->context, impl->project.addSourceFile(*path), context.inputPath()));
}

void Plugin::generateCode() {
  // Every part holds its samples in its data by now; their memory serves the rendered text.
  impl->context.releaseSamples();
  openapi_generator::Plugin::generateCode();
  impl->project.save();
}

}  // namespace corvane::openapi_generator::doc_html
