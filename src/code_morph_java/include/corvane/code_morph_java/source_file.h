#pragma once

// A file of a Java project: its package, the classes it imports and the simple names by which it
// writes classes. The generator that owns the file renders its whole text from these; saving
// writes the text unchanged.

#include <map>
#include <set>
#include <string>

#include "corvane/code_morph_base/source_file.h"
#include "corvane/code_morph_java/annotation.h"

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
  // A name with a package claims its simple name (see claimSimpleName). The empty name does
  // nothing.
  void addImport(std::string const& qname);
  bool hasImport(std::string const& qname) const { return imports_.contains(qname); }
  void removeImport(std::string const& qname);
  void clearImports();

  // Records that the file writes the class `qname` by its simple name: the class it declares, a
  // class of its own package it names. The first class to claim a simple name keeps it.
  void claimSimpleName(std::string const& qname);
  // How the file writes the class `qname` (qualified, or a java.lang simple name): by its simple
  // name, claimed and imported as addImport does, unless another class has claimed that name here;
  // then by the qualified name, which needs no import. Validates as addImport does.
  std::string typeReference(std::string const& qname);
  // How the file writes the annotation: its class as typeReference writes `annotation.import`,
  // then the arguments `annotation.text` gives ("@Size(max = 5)" may become
  // "@jakarta.validation.constraints.Size(max = 5)"). Without an import, the text as it is (the
  // empty annotation, say). Throws std::invalid_argument "Annotation 'TEXT' does not name
  // 'QNAME'" when the text is no "@" and the simple name, with or without arguments.
  std::string annotationReference(Annotation const& annotation);

 private:
  std::string packageName_;
  std::set<std::string> imports_;
  // Simple name -> the qualified name it stands for in this file.
  std::map<std::string, std::string> simpleNames_;
};

}  // namespace corvane::code_morph::java
