/*
 * Walks every operation in a document by nesting an iterator over the Paths items with one over
 * each PathItem's operation map. Paths come in map order, and methods in map order within each
 * path. settle skips paths that have no operations or whose entry is null, so an iterator that is
 * not at end always points at an operation. operationInfo goes the other way, recovering an
 * operation's method and URL from its parent PathItem.
 */
#include "corvane/openapi/operation_iterator.h"

#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"

namespace corvane::openapi {

// Enters the first path and settles, so begin() lands on the first operation, or equals end() when
// there is none.
OperationIterator::Iter::Iter(ConstIter2<PathItem> path, ConstIter2<PathItem> endOfPaths)
    : endOfPaths_(endOfPaths), currentPath_(path) {
  if (atEnd()) return;
  enterCurrentPath();
  settle();
}

void OperationIterator::Iter::enterCurrentPath() {
  // A path whose Reference dangles has no operations to offer and is passed over.
  PathItem const* const pathItem = currentPath_->second;
  if (pathItem == nullptr) {
    // Both are set to the same default iterator so that settle sees an empty range and moves on to
    // the next path.
    operation_ = operationEnd_ = OperationMap::const_iterator{};
    return;
  }
  operation_ = pathItem->operations().begin();
  operationEnd_ = pathItem->operations().end();
}

void OperationIterator::Iter::settle() {
  while (operation_ == operationEnd_) {
    ++currentPath_;
    if (atEnd()) return;
    enterCurrentPath();
  }
}

OperationInfo const& OperationIterator::Iter::operator*() const {
  // The record is rebuilt only after a move, so repeated dereferences return the same cached
  // object.
  if (stale_) {
    record_.operation = operation_->second.get();
    record_.method = operation_->first;
    record_.pathItem = currentPath_->second;
    record_.path = currentPath_->first;
    stale_ = false;
  }
  return record_;
}

OperationIterator::Iter& OperationIterator::Iter::operator++() {
  // Incrementing an end iterator leaves it at end.
  if (atEnd()) return *this;
  stale_ = true;
  ++operation_;
  settle();
  return *this;
}

OperationIterator::Iter OperationIterator::Iter::operator++(int) {
  Iter before = *this;
  ++*this;
  return before;
}

bool OperationIterator::Iter::equal(Iter const& other) const {
  // Any two end iterators compare equal without looking at their operation iterators, which carry
  // no meaning once the paths are exhausted.
  if (atEnd() || other.atEnd()) return atEnd() && other.atEnd();
  return currentPath_ == other.currentPath_ && operation_ == other.operation_;
}

OperationIterator::Iter OperationIterator::begin() const {
  auto const& items = document_->paths()->items();
  return Iter(ConstIter2<PathItem>(items.begin()), ConstIter2<PathItem>(items.end()));
}

OperationIterator::Iter OperationIterator::end() const {
  auto const& items = document_->paths()->items();
  return Iter(ConstIter2<PathItem>(items.end()), ConstIter2<PathItem>(items.end()));
}

std::optional<OperationInfo> operationInfo(Operation const* operation) {
  if (operation == nullptr || operation->parent() == nullptr) return std::nullopt;
  auto const* const pathItem = operation->parent()->resolveNodeAs<PathItem>();
  if (pathItem == nullptr) return std::nullopt;
  // Scans the PathItem's operations to find the HTTP method, because the operation does not store
  // it.
  for (auto const& [method, candidate] : pathItem->operations()) {
    if (candidate.get() != operation) continue;
    Node const* const owner = pathItem->parent();
    // Only items owned directly by Paths have a URL; a webhook PathItem, whose parent is the
    // document, yields nullopt.
    if (owner == nullptr || owner->nodeType() != NodeType::Paths) return std::nullopt;
    auto const& urls = static_cast<Paths const*>(owner)->itemUrls();
    auto const url = urls.find(pathItem);
    if (url == urls.end()) return std::nullopt;
    return OperationInfo{operation, pathItem, method, url->second};
  }
  return std::nullopt;
}

std::optional<OperationInfo> operationInfoByOperationId(OpenAPI const* document,
                                                        std::string const& operationId) {
  // Goes through the document's id index, so an operation whose id is not indexed gives nullopt.
  Operation const* const operation = document->operationById(operationId);
  if (operation == nullptr) return std::nullopt;
  return operationInfo(operation);
}

}  // namespace corvane::openapi
