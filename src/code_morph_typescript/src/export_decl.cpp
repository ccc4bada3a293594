/*
 * Stores the module and names of one export declaration, and leaves de-duplication and rendering
 * to the helpers shared with ImportDecl, so both declarations are written in the same shape.
 */
#include "corvane/code_morph_typescript/export_decl.h"

#include <utility>

#include "module_decl.h"

namespace corvane::code_morph::typescript {

ExportDecl::ExportDecl(base::Node* parent, std::string moduleName)
    : base::Node(parent), module(std::move(moduleName)) {}

ExportDecl::~ExportDecl() = default;

void ExportDecl::addId(std::string const& id) { addUniqueId(ids, id); }

void ExportDecl::emit(std::string& out) const { emitModuleDecl("export ", module, ids, out); }

}  // namespace corvane::code_morph::typescript
