/*
 * Specialises the base project for TypeScript. The base class stores, looks up and saves the
 * files, while createSourceFile makes each of them a TypeScript SourceFile, so every method here
 * can downcast what the base returns. Module files sit under "src" with a ".ts" ending, and the
 * two config files are made on first use.
 */
#include "corvane/code_morph_typescript/project.h"

#include <stdexcept>

#include <fmt/core.h>

namespace corvane::code_morph::typescript {

namespace {

// Every file of the project comes from its own factory, so the downcast cannot fail.
SourceFile* asTypeScript(base::SourceFile* file) { return dynamic_cast<SourceFile*>(file); }

}  // namespace

Project::Project(FileSystem* fs) : base::Project(fs) {}

Project::~Project() = default;

SourceFile* Project::addSourceFile(std::string const& path) {
  return asTypeScript(base::Project::addSourceFile(path));
}

// "pets/api" gives "src/pets/api.ts"; the name carries no extension.
SourceFile* Project::addModuleFile(std::string const& name) {
  return addSourceFile(fmt::format("src/{}.ts", name));
}

SourceFile* Project::sourceFile(std::string const& path) {
  // The map is keyed by full path, so the given path is resolved first, while the error message
  // quotes it as given.
  auto const found = sourceFiles().find(fullPath(path));
  if (found == sourceFiles().end()) {
    throw std::runtime_error(fmt::format("Source file not found: {}", path));
  }
  return asTypeScript(found->second.get());
}

SourceFile const* Project::sourceFile(std::string const& path) const {
  return const_cast<Project*>(this)->sourceFile(path);
}

SourceFile* Project::getOrCreateSourceFile(char const* path) {
  return asTypeScript(base::Project::getOrCreateSourceFile(path));
}

// The first call makes the file and later calls find it, so each call returns the same pointer.
SourceFile* Project::tsConfigFile() { return getOrCreateSourceFile("tsconfig.json"); }

SourceFile* Project::packageJsonFile() { return getOrCreateSourceFile("package.json"); }

std::unique_ptr<base::SourceFile> Project::createSourceFile(std::string const& fullPath) {
  return std::make_unique<SourceFile>(this, fullPath);
}

}  // namespace corvane::code_morph::typescript
