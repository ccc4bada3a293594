#pragma once

// The state of one rendering: the output, the data, the loop and set variables, and the chain of
// templates that extend one another.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ast.h"
#include "settings.h"
#include "template_impl.h"

namespace corvane::tpl::detail {

struct LoopFrame {
  std::string_view keyName;
  std::string_view valueName;
  json const* value = nullptr;
  json key;  // the member name, when iterating an object
  std::size_t index = 0;
  std::size_t size = 0;
};

class Renderer {
 public:
  Renderer(std::string& out, json const& data, Settings const& settings)
      : out_(out), data_(data), settings_(settings) {}

  void renderTemplate(TemplateImpl const& root);
  void renderNodes(NodeList const& nodes);
  void renderInclude(TemplateImpl const& included);
  void renderExtends(TemplateImpl const& parent);
  void renderBlock(BlockNode const& block);
  void renderSuper(std::size_t offset);
  void renderLoop(ForNode const& loop);

  void print(json const& value);
  void append(std::string_view text) { out_.append(text); }

  // The variable's value; fails naming it when it is unknown.
  json const& lookup(VariableExpression const& variable, json& scratch);
  // nullptr when unknown.
  json const* find(VariableExpression const& variable, json& scratch);
  // Looks up a dotted path in the data alone, not in loop or set variables.
  bool existsInData(std::string_view dottedPath) const;
  void setVariable(SetNode const& set, json value);

  [[noreturn]] void fail(std::size_t offset, std::string const& message) const;

 private:
  void renderTopLevel(TemplateImpl const& owner);
  json const* findLoopValue(VariableExpression const& variable, json& scratch);
  void renderNodesOf(TemplateImpl const& owner, NodeList const& nodes);

  struct ActiveBlock {
    std::string_view name;
    std::size_t level;  // index into chain_ of the template whose version is rendering
  };

  std::string& out_;
  json const& data_;
  Settings const& settings_;
  json locals_;  // set variables
  std::vector<LoopFrame> loops_;
  std::vector<TemplateImpl const*> chain_;  // the rendered template first, then its parents
  std::vector<ActiveBlock> blocks_;
  TemplateImpl const* current_ = nullptr;  // whose text error positions refer to
  bool extended_ = false;
};

bool isTruthy(json const& value);

}  // namespace corvane::tpl::detail
