#pragma once

// Events that operations raise about themselves; they travel up the parent chain to the document
// root, which keeps its operation-id index with them.

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

namespace corvane::openapi {

class Operation;

struct OperationAddedEvent {
  Operation* operation;
};

struct OperationRemovedEvent {
  // Copies the operation's id now, while the operation is still whole.
  explicit OperationRemovedEvent(Operation* removed);
  Operation* operation;
  std::optional<std::string> operationId;
};

struct OperationIdChangedEvent {
  Operation* operation;
  std::optional<std::string> oldOperationId;
  std::optional<std::string> newOperationId;
};

using NodeEvent = std::variant<OperationAddedEvent, OperationRemovedEvent, OperationIdChangedEvent>;

std::ostream& operator<<(std::ostream& out, NodeEvent const& event);

}  // namespace corvane::openapi
