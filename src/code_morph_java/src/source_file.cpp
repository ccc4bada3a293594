/*
 * Keeps a Java file's package, imports and simple-name claims, and turns qualified names and
 * annotations into the text the file writes. simpleNames_ is shared by addImport, typeReference
 * and removeImport: the first qualified name to claim a simple name keeps it. addImport compares
 * with the package set at the time of the call, so the package is best set before imports.
 */
#include "corvane/code_morph_java/source_file.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "corvane/code_morph_java/naming.h"

namespace corvane::code_morph::java {

SourceFile::SourceFile(base::Node* parent, std::string path)
    : base::SourceFile(parent, std::move(path)) {}

SourceFile::~SourceFile() = default;

void SourceFile::setPackageName(std::string const& name) {
  validatePackageName(name);
  packageName_ = name;
}

namespace {

// Throws std::invalid_argument naming the part of `qname` that is no Java name.
void validateQName(std::string const& qname) {
  std::string const packagePart = packageNameFromQName(qname);
  if (!packagePart.empty()) validatePackageName(packagePart);
  validateClassName(classNameFromQName(qname));
}

}  // namespace

// In package "com.example", "com.example.Pet" and "java.lang.String" claim "Pet" and "String" but
// add no import; "Pet" alone returns before claiming anything.
void SourceFile::addImport(std::string const& qname) {
  if (qname.empty()) return;
  validateQName(qname);
  std::string const packagePart = packageNameFromQName(qname);
  if (packagePart.empty()) return;
  claimSimpleName(qname);
  if (packagePart == packageName_ || packagePart == "java.lang") return;
  imports_.insert(qname);
}

void SourceFile::removeImport(std::string const& qname) {
  // The claim is dropped only when this very name holds it; a claim by the file's own class or by
  // a class never imported stays.
  if (imports_.erase(qname) == 0) return;
  auto const claim = simpleNames_.find(classNameFromQName(qname));
  if (claim != simpleNames_.end() && claim->second == qname) simpleNames_.erase(claim);
}

// Going through removeImport releases the claims too; taking begin() anew each time avoids using
// an erased iterator.
void SourceFile::clearImports() {
  while (!imports_.empty()) removeImport(*imports_.begin());
}

void SourceFile::claimSimpleName(std::string const& qname) {
  simpleNames_.try_emplace(classNameFromQName(qname), qname);
}

// With "com.example.Pet" claimed, "org.other.Pet" comes back qualified with no import, while
// "org.other.Owner" comes back "Owner" and is imported.
std::string SourceFile::typeReference(std::string const& qname) {
  validateQName(qname);
  auto const claim = simpleNames_.find(classNameFromQName(qname));
  if (claim != simpleNames_.end() && claim->second != qname) return qname;
  addImport(qname);
  return classNameFromQName(qname);
}

std::string SourceFile::annotationReference(Annotation const& annotation) {
  if (annotation.import.empty()) return annotation.text;
  std::string const name = "@" + classNameFromQName(annotation.import);
  std::string_view const text = annotation.text;
  // For "@Size", "@Size" and "@Size(max = 5)" pass; "@SizeX" fails, as the next character is no
  // '('.
  bool const namesIt =
      text.starts_with(name) && (text.size() == name.size() || text[name.size()] == '(');
  if (!namesIt) {
    throw std::invalid_argument(
        fmt::format("Annotation '{}' does not name '{}'", text, annotation.import));
  }
  return "@" + typeReference(annotation.import) + std::string(text.substr(name.size()));
}

}  // namespace corvane::code_morph::java
