#pragma once

// What import and export declarations share: a list of names without duplicates and the one-line
// rendering "KEYWORD { a, b } from "module";" (or "KEYWORD * from ..." once "*" is among them).

#include <string>
#include <vector>

namespace corvane::code_morph::typescript {

void addUniqueId(std::vector<std::string>& ids, std::string const& id);
void emitModuleDecl(char const* keyword, std::string const& module,
                    std::vector<std::string> const& ids, std::string& out);

}  // namespace corvane::code_morph::typescript
