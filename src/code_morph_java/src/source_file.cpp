#include "corvane/code_morph_java/source_file.h"

#include <utility>

#include "corvane/code_morph_java/naming.h"

namespace corvane::code_morph::java {

SourceFile::SourceFile(base::Node* parent, std::string path)
    : base::SourceFile(parent, std::move(path)) {}

SourceFile::~SourceFile() = default;

void SourceFile::setPackageName(std::string const& name) {
  validatePackageName(name);
  packageName_ = name;
}

void SourceFile::addImport(std::string const& qname) {
  if (qname.empty()) return;
  std::string const packagePart = packageNameFromQName(qname);
  if (!packagePart.empty()) validatePackageName(packagePart);
  validateClassName(classNameFromQName(qname));
  if (packagePart.empty() || packagePart == packageName_ || packagePart == "java.lang") return;
  imports_.insert(qname);
}

}  // namespace corvane::code_morph::java
