/*
 * Turns rule findings into Issues on the context's Result, and walks the document's nodes either
 * live or from a recorded walk. startDocument must run before each document: it clears the issues,
 * the change flag and any recorded walk. recordWalk needs readResult set; after it, visitNodes
 * replays that walk instead of traversing the model again.
 */
#include "corvane/openapi_lint/context.h"

#include <utility>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

Context::Context() = default;

Context::~Context() = default;

Context::Context(Context&&) noexcept = default;

Context& Context::operator=(Context&&) noexcept = default;

std::string Context::nodeToJsonPointer(openapi::Node const* /*node*/) const { return "#/"; }

void Context::setPos(Issue& issue, openapi::Node const* node) const {
  // Without a read result the position is invalid, so the issue is stored with no position; a
  // negative line or column is treated the same way.
  Pos const pos = readResult != nullptr ? readResult->nodePos(node) : Pos::invalid();
  if (pos.line < 0 || pos.column < 0) {
    issue.removePos();
    return;
  }
  issue.setPos(static_cast<std::size_t>(pos.line), static_cast<std::size_t>(pos.column));
}

void Context::addIssue(Rule const* rule, std::string const& message, openapi::Node const* node) {
  Issue issue;
  issue.file = fileName;
  issue.severity = rule->severity();
  issue.message = message;
  issue.ruleId = rule->id();
  issue.jsonPointer = nodeToJsonPointer(node);
  setPos(issue, node);
  issue.autoFixable = rule->autoFixable();
  result.addIssue(std::move(issue));
}

void Context::startDocument() {
  // Keeps the configured warning limit while dropping the previous document's issues.
  result = Result(result.maxWarnings());
  documentChanged_ = false;
  walk_.reset();
}

void Context::visitNodes(openapi::NodeVisitHandler& handler) const {
  if (walk_ != nullptr) {
    walk_->replay(handler);
    return;
  }
  openapi::visitNodes(readResult->openapi.get(), handler);
}

void Context::recordWalk() {
  walk_ = std::make_unique<openapi::NodeWalk const>(readResult->openapi.get());
}

}  // namespace corvane::openapi_lint
