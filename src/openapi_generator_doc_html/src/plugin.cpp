#include "corvane/openapi_generator_doc_html/plugin.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "astro_config.h"
#include "changelog_page.h"
#include "corvane/code_morph_astro/project.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi_generator/context.h"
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

namespace {

// "/commands/generate/doc_html".
constexpr char const* kConfigPath[] = {"commands", "generate", "doc_html"};

}  // namespace

// The project and the context the parts borrow; destroyed (project first) before the parts.
struct PluginImpl {
  explicit PluginImpl(FileSystem* fs) : project(fs) {}

  Context context;
  code_morph::astro::Project project;
};

Plugin::Plugin(openapi_generator::Context& generatorContext)
    : openapi_generator::Plugin(generatorContext),
      impl(std::make_unique<PluginImpl>(generatorContext.fs())) {}

Plugin::~Plugin() = default;

void Plugin::setConfig(jv::JV const* config) {
  // Walked member by member: a configuration whose root or "commands" is no object simply has no
  // section, where a pointer lookup would index an array with a key.
  jv::JV const* section = config;
  for (char const* key : kConfigPath) {
    section = section->isObject() ? section->property(key) : nullptr;
    if (section == nullptr) return;
  }
  impl->context.configuration().fromJV(section);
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

  // The fixed files exist from the start, so a copy of the document configured onto one of them
  // is refused as a clash instead of being overwritten by it.
  impl->project.packageJsonFile();
  impl->project.tsConfigFile();
  impl->project.astroConfigFile();
  impl->project.tailwindConfigFile();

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
    if (index == 0) addSchemaFilePart();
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
}

void Plugin::addSchemaFilePart() {
  auto const& copy = impl->context.configuration().copyOpenAPISchema();
  std::string path;
  if (auto const* wanted = std::get_if<bool>(&copy)) {
    if (!*wanted) return;
    path = std::filesystem::path(context.inputPath()).filename().string();
  } else {
    // Relative to the output folder, which the project joins it to (the configuration reader
    // keeps it inside that folder). Normalised, so "./package.json" clashes with package.json
    // rather than overwriting it on disk.
    path = std::filesystem::path(std::get<std::string>(copy)).lexically_normal().generic_string();
  }
  parts.push_back(std::make_unique<OpenAPISchemaFile>(
      &impl->context, impl->project.addSourceFile(path), context.inputPath()));
}

void Plugin::generateCode() {
  openapi_generator::Plugin::generateCode();
  impl->project.save();
}

}  // namespace corvane::openapi_generator::doc_html
