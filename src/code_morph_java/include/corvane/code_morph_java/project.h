#pragma once

// A Java project in the Maven source layout: classes are added by qualified name under
// "src/main/java" (or "src/test/java" for tests), one file per class, and the file's package is
// the name without its class. Path rules, the duplicate check and the save pass are the base's.

#include <memory>
#include <string>

#include "corvane/code_morph_base/project.h"
#include "corvane/code_morph_java/source_file.h"

namespace corvane::code_morph::java {

class Project : public base::Project {
 public:
  explicit Project(FileSystem* fs);
  ~Project() override;

  SourceFile* addSourceFile(std::string const& path) override;
  // "com.example.Pet" adds "src/main/java/com/example/Pet.java" with the package "com.example".
  // A name without a package adds the file, then throws "Invalid package name: ''".
  SourceFile* addSourceFileFromQName(std::string const& qname);
  SourceFile* addTestFileFromQName(std::string const& qname);
  // Whether a main source file exists for the qualified name.
  bool hasSourceFileForQName(std::string const& qname) const;
  // Throws std::runtime_error "Source file not found: PATH" for a missing file.
  SourceFile* sourceFile(std::string const& path);
  SourceFile const* sourceFile(std::string const& path) const;
  SourceFile* getOrCreateSourceFile(char const* path);

 protected:
  std::unique_ptr<base::SourceFile> createSourceFile(std::string const& fullPath) override;

 private:
  SourceFile* addFileFromQName(char const* root, std::string const& qname);
};

}  // namespace corvane::code_morph::java
