/*
 * Builds Astro page and component paths from names and makes every lookup of the base project
 * return an Astro file. Each wrapper forwards to the base project, which joins the path to the
 * root and keeps the map. Because the overridden factory is the only place files are created, the
 * downcast in each wrapper receives an Astro file. The root files go through
 * getOrCreateSourceFile, so a repeated call finds the stored file instead of throwing.
 */
#include "corvane/code_morph_astro/project.h"

#include <fmt/core.h>

namespace corvane::code_morph::astro {

namespace {

// Every file of the project comes from its own factory, so the downcast cannot fail.
SourceFile* asAstro(base::SourceFile* file) { return dynamic_cast<SourceFile*>(file); }

}  // namespace

Project::Project(FileSystem* fs) : base::Project(fs) {}

Project::~Project() = default;

SourceFile* Project::addSourceFile(std::string const& path) {
  return asAstro(base::Project::addSourceFile(path));
}

SourceFile* Project::addPageFile(std::string const& name) {
  // "operations/get-pet" gives "src/pages/operations/get-pet.astro", which the base then joins to
  // the root, for example "site/src/pages/operations/get-pet.astro".
  return addSourceFile(fmt::format("src/pages/{}.astro", name));
}

SourceFile* Project::addComponentFile(std::string const& name) {
  return addSourceFile(fmt::format("src/components/{}.astro", name));
}

SourceFile* Project::sourceFile(std::string const& path) {
  return asAstro(base::Project::sourceFile(path));
}

SourceFile const* Project::sourceFile(std::string const& path) const {
  // A missing path has already thrown std::out_of_range in the base lookup before the cast runs.
  return dynamic_cast<SourceFile const*>(base::Project::sourceFile(path));
}

SourceFile* Project::getOrCreateSourceFile(char const* path) {
  return asAstro(base::Project::getOrCreateSourceFile(path));
}

SourceFile* Project::tsConfigFile() { return getOrCreateSourceFile("tsconfig.json"); }

SourceFile* Project::packageJsonFile() { return getOrCreateSourceFile("package.json"); }

SourceFile* Project::astroConfigFile() { return getOrCreateSourceFile("astro.config.mjs"); }

SourceFile* Project::tailwindConfigFile() { return getOrCreateSourceFile("tailwind.config.cjs"); }

SourceFile* Project::readmeFile() { return getOrCreateSourceFile("README.md"); }

// The base calls this virtual factory for every new file, with the path already joined to the
// root.
std::unique_ptr<base::SourceFile> Project::createSourceFile(std::string const& fullPath) {
  return std::make_unique<SourceFile>(this, fullPath);
}

}  // namespace corvane::code_morph::astro
