#pragma once

// Iteration over the operations under "paths", in path byte order then method order, each with
// its place; webhooks, component path items and callbacks are not iterated.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "corvane/openapi/const_iter2.h"
#include "corvane/openapi/operation_method.h"

namespace corvane::openapi {

class OpenAPI;
class Operation;
class PathItem;

struct OperationInfo {
  Operation const* operation = nullptr;
  // For a path stored as a Reference, the referenced path item.
  PathItem const* pathItem = nullptr;
  HttpMethod method = HttpMethod::GET;
  std::string path;

  // By path bytes, then method.
  friend bool operator<(OperationInfo const& left, OperationInfo const& right) {
    return std::tie(left.path, left.method) < std::tie(right.path, right.method);
  }
};

class OperationIterator {
 public:
  class Iter {
   public:
    Iter(ConstIter2<PathItem> path, ConstIter2<PathItem> endOfPaths);

    OperationInfo const& operator*() const;
    OperationInfo const* operator->() const { return &**this; }
    Iter& operator++();
    Iter operator++(int);

    bool equal(Iter const& other) const;
    friend bool operator==(Iter const& left, Iter const& right) { return left.equal(right); }
    friend bool operator!=(Iter const& left, Iter const& right) { return !left.equal(right); }

   private:
    using OperationMap = std::map<HttpMethod, std::unique_ptr<Operation>>;

    bool atEnd() const { return currentPath_ == endOfPaths_; }
    // Moves on from the current path until the cursor stands on an operation or the paths end.
    void settle();
    void enterCurrentPath();

    ConstIter2<PathItem> endOfPaths_;
    ConstIter2<PathItem> currentPath_;
    OperationMap::const_iterator operation_{};
    OperationMap::const_iterator operationEnd_{};
    mutable OperationInfo record_;
    mutable bool stale_ = true;
  };

  explicit OperationIterator(OpenAPI const* document) : document_(document) {}

  Iter begin() const;
  Iter end() const;

 private:
  OpenAPI const* document_;
};

// Where the operation sits under "paths"; nothing for operations of webhooks, component path items
// and callbacks.
std::optional<OperationInfo> operationInfo(Operation const* operation);
std::optional<OperationInfo> operationInfoByOperationId(OpenAPI const* document,
                                                        std::string const& operationId);

}  // namespace corvane::openapi
