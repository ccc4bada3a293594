/*
 * Walks every operation, records each non-empty operationId in a set, and reports an operation
 * whose id is already in the set. The set belongs to the handler, so ids are remembered only
 * within one walk.
 */
#include "rules/operation_id_unique.h"

#include <set>
#include <string>

#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi_lint/context.h"

namespace corvane::openapi_lint {

namespace {

class OperationIdUniqueHandler final : public openapi::NodeVisitHandler {
 public:
  OperationIdUniqueHandler(OperationIdUnique const& rule, Context& context)
      : rule_(rule), context_(context) {}

  using openapi::NodeVisitHandler::handle;
  void handle(openapi::Operation const* operation) override {
    auto const& operationId = operation->operationId();
    if (!operationId || operationId->empty()) return;
    // insert's second is false when the id is already present. Insertion happens before the
    // disabled check, so a silenced operation still claims its id. Example: ids a, b, a report
    // only the third operation.
    bool const seen = !seenIds_.insert(*operationId).second;
    if (seen && !rule_.isDisabled(operation)) {
      rule_.addIssue(context_, "Operation ID is not unique " + *operationId, operation);
    }
  }

 private:
  OperationIdUnique const& rule_;
  Context& context_;
  std::set<std::string> seenIds_;
};

}  // namespace

void OperationIdUnique::run(Context& context) {
  OperationIdUniqueHandler handler(*this, context);
  context.visitNodes(handler);
}

}  // namespace corvane::openapi_lint
