// Rendering of the statement nodes.

#include "ast.h"
#include "renderer.h"

namespace corvane::tpl::detail {

// Appends the text as it stands, since whitespace control was already applied while parsing.
void TextNode::render(Renderer& renderer) const { renderer.append(text); }

void PrintNode::render(Renderer& renderer) const {
  json scratch;
  renderer.print(expression->evaluate(renderer, scratch));
}

void IfNode::render(Renderer& renderer) const {
  for (auto const& [condition, body] : branches) {
    json scratch;
    // Branches are tried in order and only the first truthy one renders. With none, the otherwise
    // list renders, which may be empty.
    if (isTruthy(condition->evaluate(renderer, scratch))) {
      renderer.renderNodes(body);
      return;
    }
  }
  renderer.renderNodes(otherwise);
}

void ForNode::render(Renderer& renderer) const { renderer.renderLoop(*this); }

void SetNode::render(Renderer& renderer) const {
  json scratch;
  json const& result = value->evaluate(renderer, scratch);
  // The value may point into the variables it replaces: copy it first.
  renderer.setVariable(*this, &result == &scratch ? std::move(scratch) : json(result));
}

// target and parent were resolved during parsing, which fails on a missing template, so they are
// never null here.
void IncludeNode::render(Renderer& renderer) const { renderer.renderInclude(*target); }

void ExtendsNode::render(Renderer& renderer) const { renderer.renderExtends(*parent); }

void BlockNode::render(Renderer& renderer) const { renderer.renderBlock(*this); }

}  // namespace corvane::tpl::detail
