/*
 * Maps qualified class names to files under the Maven source roots of the base project. Every file
 * comes from createSourceFile as a java::SourceFile, which lets each base lookup be downcast.
 * Adding from a qualified name also sets the file's package and claims the class's simple name, so
 * typeReference in that file writes a same-named foreign class qualified.
 */
#include "corvane/code_morph_java/project.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "corvane/code_morph_java/naming.h"

namespace corvane::code_morph::java {

namespace {

// Every file of the project comes from its own factory, so the downcast cannot fail.
SourceFile* asJava(base::SourceFile* file) { return dynamic_cast<SourceFile*>(file); }

// ("src/main/java", "com.example.Pet") gives "src/main/java/com/example/Pet.java".
std::string qnamePath(char const* root, std::string qname) {
  std::replace(qname.begin(), qname.end(), '.', '/');
  return fmt::format("{}/{}.java", root, qname);
}

}  // namespace

Project::Project(FileSystem* fs) : base::Project(fs) {}

Project::~Project() = default;

SourceFile* Project::addSourceFile(std::string const& path) {
  return asJava(base::Project::addSourceFile(path));
}

SourceFile* Project::addSourceFileFromQName(std::string const& qname) {
  return addFileFromQName("src/main/java", qname);
}

SourceFile* Project::addTestFileFromQName(std::string const& qname) {
  return addFileFromQName("src/test/java", qname);
}

// Only the main root is looked at; a test file for the same name does not count.
bool Project::hasSourceFileForQName(std::string const& qname) const {
  return sourceFiles().contains(fullPath(qnamePath("src/main/java", qname)));
}

SourceFile* Project::addFileFromQName(char const* root, std::string const& qname) {
  SourceFile* const file = addSourceFile(qnamePath(root, qname));
  file->setPackageName(packageNameFromQName(qname));
  // The declared class claims its simple name first, before any import of the file can take it.
  file->claimSimpleName(qname);
  return file;
}

SourceFile* Project::sourceFile(std::string const& path) {
  auto const found = sourceFiles().find(fullPath(path));
  if (found == sourceFiles().end()) {
    throw std::runtime_error(fmt::format("Source file not found: {}", path));
  }
  return asJava(found->second.get());
}

SourceFile const* Project::sourceFile(std::string const& path) const {
  return const_cast<Project*>(this)->sourceFile(path);
}

SourceFile* Project::getOrCreateSourceFile(char const* path) {
  return asJava(base::Project::getOrCreateSourceFile(path));
}

std::unique_ptr<base::SourceFile> Project::createSourceFile(std::string const& fullPath) {
  return std::make_unique<SourceFile>(this, fullPath);
}

}  // namespace corvane::code_morph::java
