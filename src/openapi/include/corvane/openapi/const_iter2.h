#pragma once

// A read-only position in a map from name to owned node that yields (name, object): the stored
// node resolved and cast to T, or, with Resolve false, the stored node itself. The pair is built
// when first asked for at a position and stays valid until the position moves.

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

template <typename T, bool Resolve = true>
class ConstIter2 {
 public:
  using Map = std::map<std::string, std::unique_ptr<Node>>;
  using iterator_category = std::forward_iterator_tag;
  using value_type = std::pair<std::string, T const*>;
  using difference_type = std::ptrdiff_t;
  using pointer = value_type const*;
  using reference = value_type const&;

  ConstIter2() = default;
  explicit ConstIter2(typename Map::const_iterator position) : position_(position) {}

  reference operator*() const {
    if (stale_) {
      current_.first = position_->first;
      current_.second = objectOf(position_->second.get());
      stale_ = false;
    }
    return current_;
  }
  pointer operator->() const { return &**this; }

  ConstIter2& operator++() {
    ++position_;
    stale_ = true;
    return *this;
  }
  ConstIter2 operator++(int) {
    ConstIter2 before = *this;
    ++*this;
    return before;
  }

  friend bool operator==(ConstIter2 const& left, ConstIter2 const& right) {
    return left.position_ == right.position_;
  }
  friend bool operator!=(ConstIter2 const& left, ConstIter2 const& right) {
    return !(left == right);
  }

  // The map position itself, for callers that compare against a map's end.
  typename Map::const_iterator position() const { return position_; }

 private:
  static T const* objectOf(Node const* node) {
    if constexpr (Resolve) {
      return node == nullptr ? nullptr : dynamic_cast<T const*>(node->resolveNode());
    } else {
      return node;
    }
  }

  typename Map::const_iterator position_{};
  mutable value_type current_{};
  mutable bool stale_ = true;
};

}  // namespace corvane::openapi
