#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ast.h"

namespace corvane::tpl::detail {

// A parsed template: its own copy of the text (the nodes view into it), its top-level nodes, its
// blocks by name and the templates it includes or extends, kept alive as long as it lives.
struct TemplateImpl {
  std::string source;
  NodeList nodes;
  std::map<std::string, BlockNode const*, std::less<>> blocks;
  std::vector<std::shared_ptr<TemplateImpl const>> dependencies;

  // Line and column (from 1) of a byte offset into the source.
  std::pair<std::size_t, std::size_t> position(std::size_t offset) const;
};

}  // namespace corvane::tpl::detail
