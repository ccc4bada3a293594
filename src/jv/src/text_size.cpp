/*
 * Sizes the text a tree will be written as, from the source size when the document was read from
 * text, else from one walk over the nodes.
 */
#include "text_size.h"

#include <utility>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "jv_access.h"

namespace corvane::jv {

std::size_t estimateTextSize(JV const* root, std::size_t indent) {
  std::size_t total = 0;
  // An explicit stack instead of recursion keeps deep nesting off the call stack; visiting order
  // is irrelevant to the sum.
  std::vector<std::pair<JV const*, std::size_t>> pending{{root, 0}};
  while (!pending.empty()) {
    auto const [node, depth] = pending.back();
    pending.pop_back();
    std::size_t const lineStart = indent * depth + 2;
    if (node->isValueless()) continue;
    switch (node->type()) {
      case JV::Type::String:
        // 17 characters at depth 1 with indent 2 count 4 + 17 + 1 + 2 = 24, a sixteenth covering
        // escapes.
        total += lineStart + node->stringValue().size() + node->stringValue().size() / 16 + 2;
        break;
      case JV::Type::Array:
        total += 2 * lineStart + 2;
        for (JV const* item : node->arrayValue()) pending.emplace_back(item, depth + 1);
        break;
      case JV::Type::Object:
        total += 2 * lineStart + 2;
        for (auto const& member : node->objectValue()) {
          total += member.first.size() + 4;
          pending.emplace_back(member.second, depth + 1);
        }
        break;
      default:
        total += lineStart + 24;
    }
  }
  return total;
}

std::size_t textSizeToReserve(JVDoc const& document, std::size_t indent) {
  std::size_t const sourceSize = JVAccess::sourceSize(document);
  // A source of 1,000,000 bytes reserves 1,254,096; size zero falls back to the walk.
  if (sourceSize != 0) return sourceSize + sourceSize / 4 + 4096;
  return estimateTextSize(document.root(), indent);
}

}  // namespace corvane::jv
