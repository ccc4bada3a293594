#include "corvane/openapi_lint/context.h"

#include "corvane/jv/jv.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi_lint/rule.h"

namespace corvane::openapi_lint {

namespace {

jv::JV const* sourceValue(openapi::OpenAPIReadResult const* readResult, openapi::Node const* node) {
  if (readResult == nullptr || node == nullptr) return nullptr;
  auto const found = readResult->nodeMappings.find(node);
  return found == readResult->nodeMappings.end() ? nullptr : found->second;
}

}  // namespace

std::string Context::nodeToJsonPointer(openapi::Node const* node) const {
  jv::JV const* const value = sourceValue(readResult, node);
  if (value == nullptr) return "#/";
  return "#" + value->pointer();
}

void Context::setPos(Issue& issue, openapi::Node const* node) const {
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
  result.addIssue(issue);
}

void Context::startDocument() {
  result = Result(result.maxWarnings());
  documentChanged_ = false;
}

}  // namespace corvane::openapi_lint
