#pragma once

// An Astro project: pages under "src/pages", components under "src/components" and the
// configuration files at the root, all of them Astro source files. Path rules, errors and the save
// pass are those of the base project; a missing file looked up throws std::out_of_range.

#include <memory>
#include <string>

#include "corvane/code_morph_astro/source_file.h"
#include "corvane/code_morph_base/project.h"

namespace corvane::code_morph::astro {

class Project : public base::Project {
 public:
  explicit Project(FileSystem* fs);
  ~Project() override;

  SourceFile* addSourceFile(std::string const& path) override;
  // "src/pages/NAME.astro"; NAME may hold "/" ("operations/get-pet").
  SourceFile* addPageFile(std::string const& name);
  // "src/components/NAME.astro".
  SourceFile* addComponentFile(std::string const& name);
  SourceFile* sourceFile(std::string const& path);
  SourceFile const* sourceFile(std::string const& path) const;
  SourceFile* getOrCreateSourceFile(char const* path);

  // The fixed files at the root, made on first use: every call returns the same file.
  SourceFile* tsConfigFile();
  SourceFile* packageJsonFile();
  SourceFile* astroConfigFile();
  SourceFile* tailwindConfigFile();
  SourceFile* readmeFile();

 protected:
  std::unique_ptr<base::SourceFile> createSourceFile(std::string const& fullPath) override;
};

}  // namespace corvane::code_morph::astro
