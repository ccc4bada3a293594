#pragma once

// A file of a Java project: its package and the classes it imports. The generator that owns the
// file renders its whole text from these; saving writes the text unchanged.

#include <set>
#include <string>

#include "corvane/code_morph_base/source_file.h"

namespace corvane::code_morph::java {

class SourceFile : public base::SourceFile {
 public:
  SourceFile(base::Node* parent, std::string path);
  ~SourceFile() override;

  std::string const& packageName() const { return packageName_; }
  // Throws std::invalid_argument "Invalid package name: 'NAME'" and keeps the old name.
  void setPackageName(std::string const& name);

  std::set<std::string> const& imports() const { return imports_; }
  // Validates both parts of the name (std::invalid_argument naming the part that fails), then
  // keeps it unless it needs no import: no package, the file's own package, or "java.lang".
  // The empty name does nothing.
  void addImport(std::string const& qname);
  bool hasImport(std::string const& qname) const { return imports_.contains(qname); }
  void removeImport(std::string const& qname) { imports_.erase(qname); }
  void clearImports() { imports_.clear(); }

 private:
  std::string packageName_;
  std::set<std::string> imports_;
};

}  // namespace corvane::code_morph::java
