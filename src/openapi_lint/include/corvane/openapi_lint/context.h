#pragma once

// What a rule works on while it runs and what a formatter reads afterwards: the linted file's name,
// the borrowed read result, the collected findings, and whether a fix changed the document.

#include <memory>
#include <string>

#include "corvane/openapi_lint/result.h"

namespace corvane::openapi {
class Node;
class NodeVisitHandler;
class NodeWalk;
class OpenAPIReadResult;
}  // namespace corvane::openapi

namespace corvane::openapi_lint {

class Rule;

class Context {
 public:
  Context();
  ~Context();
  Context(Context&&) noexcept;
  Context& operator=(Context&&) noexcept;

  // "#/" for every node: no report prints an issue's pointer, and building the real one for each
  // of tens of thousands of issues would cost more than the rules themselves. The position
  // locates an issue.
  std::string nodeToJsonPointer(openapi::Node const* node) const;
  // The node's source position, or unknown when it has none (null node, unmapped node, negative
  // line or column).
  void setPos(Issue& issue, openapi::Node const* node) const;
  // Records one finding of `rule` about `node` (may be null). Needs a read result.
  void addIssue(Rule const* rule, std::string const& message, openapi::Node const* node);

  // Fixes call this when they changed the model, so that only a changed document is written back.
  void markDocumentChanged() { documentChanged_ = true; }
  bool documentChanged() const { return documentChanged_; }
  // Forgets the findings, the change mark and the recorded walk before the next document.
  void startDocument();

  // Hands every object of the read document to `handler` once, in walking order: from the walk
  // recorded for the checks when there is one, else by walking the document.
  void visitNodes(openapi::NodeVisitHandler& handler) const;
  // The checks of a lint run share one walk of the document, recorded here once the fixes are
  // done (the model does not change after that).
  void recordWalk();

  std::string fileName;
  openapi::OpenAPIReadResult* readResult = nullptr;
  Result result{0};

 private:
  bool documentChanged_ = false;
  std::unique_ptr<openapi::NodeWalk const> walk_;
};

}  // namespace corvane::openapi_lint
