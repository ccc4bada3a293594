/*
 * Builds the event sent when an operation is removed, and prints any NodeEvent. The removed event
 * stores the operation pointer and the operation's operationId, read once when the event is made.
 * Printing visits whichever alternative the variant holds. It writes that alternative's kind and
 * the operation's address.
 */
#include "corvane/openapi/node_event.h"

#include <ostream>

#include "corvane/openapi/operation.h"

namespace corvane::openapi {

OperationRemovedEvent::OperationRemovedEvent(Operation* removed)
    : operation(removed), operationId(removed->operationId()) {}

namespace {

struct EventPrinter {
  std::ostream& out;
  void operator()(OperationAddedEvent const& event) const {
    out << "OperationAddedEvent(" << static_cast<void const*>(event.operation) << ")";
  }
  void operator()(OperationRemovedEvent const& event) const {
    out << "OperationRemovedEvent(" << static_cast<void const*>(event.operation) << ")";
  }
  void operator()(OperationIdChangedEvent const& event) const {
    out << "OperationIdChangedEvent(" << static_cast<void const*>(event.operation) << ")";
  }
};

}  // namespace

std::ostream& operator<<(std::ostream& out, NodeEvent const& event) {
  // A variant left empty by a throwing assignment has no alternative to visit, and std::visit
  // would throw bad_variant_access. A fixed text is printed instead.
  if (event.valueless_by_exception()) return out << "Unknown NodeEvent";
  std::visit(EventPrinter{out}, event);
  return out;
}

}  // namespace corvane::openapi
