/*
 * Defines the parsed template as two trees of polymorphic classes: expressions, which evaluate to
 * a JSON value, and nodes, which render output, both through a Renderer. Every expression and node
 * keeps its offset in the template text so that errors can report a position. An expression
 * returns a reference either into the data or into a scratch value that its caller supplies and
 * must keep alive while it uses the result. Children are owned through unique_ptr, while include
 * and extends targets are plain pointers to other parsed templates that the nodes do not own.
 */
#pragma once

// The parsed form of a template: statement nodes holding expression trees. Text nodes are views
// into the template's own copy of its source, so a parsed template holds no copies of its text.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "function_table.h"

namespace corvane::tpl::detail {

class Renderer;
struct TemplateImpl;
using json = nlohmann::json;

// An expression evaluates to a reference into the data, or into `scratch` for computed values.
struct Expression {
  explicit Expression(std::size_t at) : offset(at) {}
  virtual ~Expression();
  // Callers must use the returned reference; scratch only provides storage for a value that has to
  // be computed.
  virtual json const& evaluate(Renderer& renderer, json& scratch) const = 0;
  std::size_t offset;  // in the template text, for error positions
};
using ExpressionPtr = std::unique_ptr<Expression>;

struct LiteralExpression final : Expression {
  // The literal lives inside the node, so it lasts as long as the parsed template.
  LiteralExpression(std::size_t at, json literal) : Expression(at), value(std::move(literal)) {}
  json const& evaluate(Renderer& renderer, json& scratch) const override;
  json value;
};

// A dotted path such as a.b.0.c; a numeric segment also indexes an array.
struct VariableExpression final : Expression {
  VariableExpression(std::size_t at, std::string dottedName);
  json const& evaluate(Renderer& renderer, json& scratch) const override;
  // name keeps the dotted text as written, while segments and indexes hold its parts, with indexes
  // giving a segment's array index.
  std::string name;
  std::vector<std::string> segments;
  std::vector<std::ptrdiff_t> indexes;  // -1 where the segment is not a number
};

struct ArrayExpression final : Expression {
  using Expression::Expression;
  json const& evaluate(Renderer& renderer, json& scratch) const override;
  // Element expressions in source order.
  std::vector<ExpressionPtr> elements;
};

struct ObjectExpression final : Expression {
  using Expression::Expression;
  json const& evaluate(Renderer& renderer, json& scratch) const override;
  // Key and value expression pairs, kept in a vector so the source order survives until
  // evaluation.
  std::vector<std::pair<std::string, ExpressionPtr>> members;
};

enum class UnaryOperator { negate, logicalNot };

struct UnaryExpression final : Expression {
  UnaryExpression(std::size_t at, UnaryOperator kind, ExpressionPtr argument)
      : Expression(at), op(kind), operand(std::move(argument)) {}
  json const& evaluate(Renderer& renderer, json& scratch) const override;
  UnaryOperator op;
  // The single operand; op chooses between arithmetic negation and logical not.
  ExpressionPtr operand;
};

enum class BinaryOperator {
  logicalOr,
  logicalAnd,
  equal,
  notEqual,
  less,
  lessEqual,
  greater,
  greaterEqual,
  in,
  add,
  subtract,
  multiply,
  divide,
  modulo,
  power,
};

struct BinaryExpression final : Expression {
  BinaryExpression(std::size_t at, BinaryOperator kind, ExpressionPtr lhs, ExpressionPtr rhs)
      : Expression(at), op(kind), left(std::move(lhs)), right(std::move(rhs)) {}
  json const& evaluate(Renderer& renderer, json& scratch) const override;
  BinaryOperator op;
  ExpressionPtr left;
  ExpressionPtr right;
};

struct BuiltinCallExpression final : Expression {
  BuiltinCallExpression(std::size_t at, Builtin function) : Expression(at), builtin(function) {}
  json const& evaluate(Renderer& renderer, json& scratch) const override;
  // Chosen at parse time, so rendering needs no name lookup.
  Builtin builtin;
  std::vector<ExpressionPtr> arguments;
};

struct CallbackCallExpression final : Expression {
  CallbackCallExpression(std::size_t at, std::shared_ptr<Callback const> function)
      : Expression(at), callback(std::move(function)) {}
  json const& evaluate(Renderer& renderer, json& scratch) const override;
  // Shared ownership keeps the callback resolved at parse time alive as long as this expression,
  // whatever the environment registers later.
  std::shared_ptr<Callback const> callback;
  std::vector<ExpressionPtr> arguments;
};

// super() inside a block: renders the parent template's version of the block in place.
struct SuperExpression final : Expression {
  using Expression::Expression;
  json const& evaluate(Renderer& renderer, json& scratch) const override;
};

struct Node {
  explicit Node(std::size_t at) : offset(at) {}
  virtual ~Node();
  virtual void render(Renderer& renderer) const = 0;
  std::size_t offset;
};
using NodePtr = std::unique_ptr<Node>;
using NodeList = std::vector<NodePtr>;

struct TextNode final : Node {
  TextNode(std::size_t at, std::string_view content) : Node(at), text(content) {}
  void render(Renderer& renderer) const override;
  // A view into the template's own copy of its source, valid only as long as that parsed template
  // lives.
  std::string_view text;
};

struct PrintNode final : Node {
  PrintNode(std::size_t at, ExpressionPtr value) : Node(at), expression(std::move(value)) {}
  void render(Renderer& renderer) const override;
  ExpressionPtr expression;
};

struct IfNode final : Node {
  using Node::Node;
  void render(Renderer& renderer) const override;
  // Each condition paired with its body, tried in order; otherwise is the else body and may be
  // empty.
  std::vector<std::pair<ExpressionPtr, NodeList>> branches;
  NodeList otherwise;
};

struct ForNode final : Node {
  using Node::Node;
  void render(Renderer& renderer) const override;
  std::string keyName;  // empty when iterating values only
  // The name bound to each element, or to each value when keyName is set.
  std::string valueName;
  ExpressionPtr sequence;
  NodeList body;
};

struct SetNode final : Node {
  using Node::Node;
  void render(Renderer& renderer) const override;
  std::string name;
  // The dotted target's parts, kept alongside the whole name.
  std::vector<std::string> segments;
  ExpressionPtr value;
};

struct IncludeNode final : Node {
  IncludeNode(std::size_t at, TemplateImpl const* included) : Node(at), target(included) {}
  void render(Renderer& renderer) const override;
  // Resolved at parse time and not owned, so the included template must stay alive while this one
  // is rendered.
  TemplateImpl const* target;
};

struct ExtendsNode final : Node {
  ExtendsNode(std::size_t at, TemplateImpl const* base) : Node(at), parent(base) {}
  void render(Renderer& renderer) const override;
  // Resolved at parse time and not owned, so the parent template must stay alive while this one is
  // rendered.
  TemplateImpl const* parent;
};

struct BlockNode final : Node {
  using Node::Node;
  void render(Renderer& renderer) const override;
  std::string name;
  // The block's own content; super() inside it renders the parent template's version in its place.
  NodeList body;
};

}  // namespace corvane::tpl::detail
