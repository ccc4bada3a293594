#pragma once

// A TypeScript module. It either carries a text set by its generator or is built from nodes
// (imports, functions, exports), which are rendered after whatever text it holds when the project
// is saved: imports first, then the functions separated by empty lines, then the exports. Each
// module gets one import and one export declaration, made the first time it is named.

#include <memory>
#include <string>
#include <vector>

#include "corvane/code_morph_base/source_file.h"
#include "corvane/code_morph_typescript/export_decl.h"
#include "corvane/code_morph_typescript/function.h"
#include "corvane/code_morph_typescript/import_decl.h"

namespace corvane::code_morph::typescript {

class SourceFile : public base::SourceFile {
 public:
  SourceFile(base::Node* parent, std::string const& path);
  ~SourceFile() override;

  void addImport(std::string const& module, std::string const& id);
  // The same as addImport: a type shares its module's declaration and no "type" keyword is
  // written.
  void addTypeImport(std::string const& module, std::string const& id);
  void addExport(std::string const& module, std::string const& id);
  void addStarExport(std::string const& module);
  // Throws std::runtime_error "Function already exists NAME" when the file has a function of that
  // name; the file is then unchanged. The new function is neither async nor exported.
  Function* addFunction(std::string const& name);

  // Appends the rendering of the nodes to `out` (the file's own text when saved).
  void emit(std::string& out) const override;
  using base::SourceFile::emit;

  std::vector<std::unique_ptr<ImportDecl>> imports;
  std::vector<std::unique_ptr<ExportDecl>> exports;
  std::vector<std::unique_ptr<Function>> functions;
};

}  // namespace corvane::code_morph::typescript
