/*
 * Keeps the nodes of one TypeScript module and renders them. declarationFor groups imports and
 * exports into one declaration per module, in the order their modules were first named. Function
 * names are kept unique. emit appends the imports, then the functions, then the exports.
 */
#include "corvane/code_morph_typescript/source_file.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace corvane::code_morph::typescript {

namespace {

// The declaration for `module`, appended when the module is named for the first time.
template <typename Decl>
Decl& declarationFor(std::vector<std::unique_ptr<Decl>>& declarations, base::Node* parent,
                     std::string const& module) {
  // A linear search by module name; declarations are few per file.
  auto const found = std::find_if(declarations.begin(), declarations.end(),
                                  [&](auto const& decl) { return decl->module == module; });
  if (found != declarations.end()) return **found;
  // The file is the parent of the new declaration and owns it.
  return *declarations.emplace_back(std::make_unique<Decl>(parent, module));
}

}  // namespace

SourceFile::SourceFile(base::Node* parent, std::string const& path)
    : base::SourceFile(parent, path) {}

SourceFile::~SourceFile() = default;

void SourceFile::addImport(std::string const& module, std::string const& id) {
  declarationFor(imports, this, module).addId(id);
}

// Merged into the module's value import, so a type and a value from one module share one line.
void SourceFile::addTypeImport(std::string const& module, std::string const& id) {
  addImport(module, id);
}

void SourceFile::addExport(std::string const& module, std::string const& id) {
  declarationFor(exports, this, module).addId(id);
}

// The "*" makes that module's export render as a star export whatever other names it holds.
void SourceFile::addStarExport(std::string const& module) { addExport(module, "*"); }

Function* SourceFile::addFunction(std::string const& name) {
  // The check runs before anything is added, so a duplicate name throws and leaves the function
  // list unchanged.
  bool const taken = std::any_of(functions.begin(), functions.end(),
                                 [&](auto const& function) { return function->name == name; });
  if (taken) throw std::runtime_error(fmt::format("Function already exists {}", name));
  auto& added = functions.emplace_back(std::make_unique<Function>(this));
  added->name = name;
  return added.get();
}

void SourceFile::emit(std::string& out) const {
  for (auto const& decl : imports) decl->emit(out);
  for (std::size_t index = 0; index < functions.size(); ++index) {
    // One empty line after the imports and between functions; none at the top of a bare file.
    if (index > 0 || !imports.empty()) out += '\n';
    functions[index]->emit(out);
  }
  // The exports follow the last function directly, with no empty line before them.
  for (auto const& decl : exports) decl->emit(out);
}

}  // namespace corvane::code_morph::typescript
