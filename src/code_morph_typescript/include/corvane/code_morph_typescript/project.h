#pragma once

// A TypeScript package: modules under "src", "tsconfig.json" and "package.json" at the root, all of
// them TypeScript source files. Path rules and the save pass are those of the base project.

#include <memory>
#include <string>

#include "corvane/code_morph_base/project.h"
#include "corvane/code_morph_typescript/source_file.h"

namespace corvane::code_morph::typescript {

class Project : public base::Project {
 public:
  explicit Project(FileSystem* fs);
  ~Project() override;

  // Throws std::runtime_error "Source file already exists: PATH" for a path already stored.
  SourceFile* addSourceFile(std::string const& path) override;
  // "src/NAME.ts"; NAME may hold "/" for a sub-directory.
  SourceFile* addModuleFile(std::string const& name);
  // Throws std::runtime_error "Source file not found: PATH" (the path as given).
  SourceFile* sourceFile(std::string const& path);
  SourceFile const* sourceFile(std::string const& path) const;
  SourceFile* getOrCreateSourceFile(char const* path);

  // Made on first use: every call returns the same file.
  SourceFile* tsConfigFile();
  SourceFile* packageJsonFile();

 protected:
  std::unique_ptr<base::SourceFile> createSourceFile(std::string const& fullPath) override;
};

}  // namespace corvane::code_morph::typescript
