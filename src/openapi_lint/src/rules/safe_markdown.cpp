/*
 * Scans the description text of each node kind that carries one for embedded script. A handler is
 * passed to the context's node walk, and each handle overload forwards the node's optional
 * description. Absent descriptions are skipped, and the per-node disable check runs before the two
 * text probes. Both probes search plain substrings, so they also match inside words and never
 * parse HTML or Markdown.
 */
#include "rules/safe_markdown.h"

#include <optional>
#include <string>

#include "corvane/openapi/example.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/security_scheme.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

// True when the first "<script" is followed by a '>' and then by "</script>". The '>' search
// starts past the seven bytes of "<script", so "<script>x</script>" matches. An opener with no
// later closing tag does not match.
bool hasScriptElement(std::string const& text) {
  std::size_t const open = text.find("<script");
  if (open == std::string::npos) return false;
  std::size_t const close = text.find('>', open + 7);
  return close != std::string::npos && text.find("</script>", close) != std::string::npos;
}

// True when the first "eval" is followed, after optional whitespace, by '(' and by a ')' somewhere
// later. "eval (x)" matches. "evaluate(x)" does not, since 'u' follows, and neither does "eval("
// with no later ')'.
bool hasEvalCall(std::string const& text) {
  std::size_t const eval = text.find("eval");
  if (eval == std::string::npos) return false;
  std::size_t const next = text.find_first_not_of(" \n\t\r\v\f", eval + 4);
  if (next == std::string::npos || text[next] != '(') return false;
  return text.find(')', next) != std::string::npos;
}

// The using-declaration keeps the base class's other handle overloads visible, so node types not
// overridden here fall back to the base behaviour.
class SafeMarkdownHandler final : public openapi::NodeVisitHandler {
 public:
  SafeMarkdownHandler(SafeMarkdown const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Info const* node) override { check(node, node->description()); }
  void handle(openapi::Server const* node) override { check(node, node->description()); }
  void handle(openapi::ServerVariable const* node) override { check(node, node->description()); }
  void handle(openapi::PathItem const* node) override { check(node, node->description()); }
  void handle(openapi::Schema const* node) override { check(node, node->description()); }
  void handle(openapi::Response const* node) override { check(node, node->description()); }
  void handle(openapi::Parameter const* node) override { check(node, node->description()); }
  void handle(openapi::Example const* node) override { check(node, node->description()); }
  void handle(openapi::RequestBody const* node) override { check(node, node->description()); }
  void handle(openapi::Header const* node) override { check(node, node->description()); }
  void handle(openapi::SecurityScheme const* node) override { check(node, node->description()); }
  void handle(openapi::Link const* node) override { check(node, node->description()); }
  void handle(openapi::Operation const* node) override { check(node, node->description()); }
  void handle(openapi::ExternalDocumentation const* node) override {
    check(node, node->description());
  }
  void handle(openapi::Tag const* node) override { check(node, node->description()); }

 private:
  void check(openapi::Node const* node, std::optional<std::string> const& description) {
    if (description) check(node, *description);
  }

  // A text holding both a script element and an eval call gets two separate issues on the same
  // node.
  void check(openapi::Node const* node, std::string const& description) {
    if (rule_.isDisabled(node)) return;
    if (hasScriptElement(description)) {
      rule_.addIssue(context_, "Markdown contains <script> tag", node);
    }
    if (hasEvalCall(description)) {
      rule_.addIssue(context_, "Markdown contains eval() function", node);
    }
  }

  SafeMarkdown const& rule_;
  Context& context_;
};

}  // namespace

// The handler holds references to this rule and the context, so it lives only for this call.
void SafeMarkdown::run(Context& context) {
  SafeMarkdownHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
