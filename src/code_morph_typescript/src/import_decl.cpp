/*
 * Stores the module and names of one import declaration, and leaves de-duplication and rendering
 * to the helpers shared with ExportDecl, so both declarations are written in the same shape.
 */
#include "corvane/code_morph_typescript/import_decl.h"

#include <utility>

#include "module_decl.h"

namespace corvane::code_morph::typescript {

ImportDecl::ImportDecl(base::Node* parent, std::string moduleName)
    : base::Node(parent), module(std::move(moduleName)) {}

ImportDecl::~ImportDecl() = default;

void ImportDecl::addId(std::string const& id) { addUniqueId(ids, id); }

void ImportDecl::emit(std::string& out) const { emitModuleDecl("import ", module, ids, out); }

}  // namespace corvane::code_morph::typescript
