/*
 * Holds the two helpers that import and export declarations share: a duplicate-free append of
 * names and the one-line rendering of a declaration.
 */
#include "module_decl.h"

#include <algorithm>

namespace corvane::code_morph::typescript {

// A linear search, so the first-added order is kept and a repeated name changes nothing.
void addUniqueId(std::vector<std::string>& ids, std::string const& id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

void emitModuleDecl(char const* keyword, std::string const& module,
                    std::vector<std::string> const& ids, std::string& out) {
  out += keyword;
  // "*" anywhere in the list drops every other name from the output. An empty list renders as "{
  // }".
  if (std::find(ids.begin(), ids.end(), "*") != ids.end()) {
    out += "* from \"";
  } else {
    out += "{ ";
    for (std::size_t index = 0; index < ids.size(); ++index) {
      if (index > 0) out += ", ";
      out += ids[index];
    }
    out += " } from \"";
  }
  out += module;
  out += "\";\n";
}

}  // namespace corvane::code_morph::typescript
