#pragma once

// The order in which a writer walks the keys of one object.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "corvane/jv/key_order.h"

namespace corvane::jv {

class JV;
class JVDoc;

class SortedProperties {
 public:
  // Keys in byte order.
  explicit SortedProperties(JV const* object);
  // Listed keys first, in the order of their first listing, then the rest in byte order.
  SortedProperties(JV const* object, std::vector<std::string> const& order)
      : SortedProperties(object, KeyOrder(order), 0) {}
  // A template so that a braced list of keys still means a vector.
  template <typename Order, typename = std::enable_if_t<std::is_same_v<Order, KeyOrder>>>
  SortedProperties(JV const* object, Order order) : SortedProperties(object, order, 0) {}

  std::pair<std::string, JV const*> operator[](unsigned long index) const;
  std::size_t size() const { return keys_.size(); }
  bool byteOrder() const { return byteOrder_; }
  std::vector<std::string> const& keys() const { return keys_; }

 private:
  SortedProperties(JV const* object, KeyOrder order, int);

  bool byteOrder_;
  JV const* object_;
  std::vector<std::string> keys_;
};

using PropertyFactory = std::function<SortedProperties(JV const*)>;

SortedProperties defaultSortedPropertiesFactory(JV const* object);

// The document key order: the keys recorded for an object when there are any, else byte order.
// The factory refers to `document`, which must outlive it.
PropertyFactory documentPropertyFactory(JVDoc const& document);

}  // namespace corvane::jv
