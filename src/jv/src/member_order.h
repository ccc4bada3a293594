#pragma once

// The writers' allocation-free form of the document key order: an object's members with the
// recorded keys first (in the order of their first appearance) and the others in byte order, as
// SortedProperties orders them. The scratch buffers are reused from object to object.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/jv/key_order.h"

namespace corvane::jv {

class MemberOrder {
 public:
  using Member = std::pair<JVString const*, JV const*>;

  // Fills `out` with the members of `object` in writing order under `recorded` (may be empty).
  void order(JV const* object, KeyOrder recorded, std::vector<Member>& out);

 private:
  bool distinct(std::vector<Member> const& members);

  std::vector<JV const*> seen_;
  std::vector<std::pair<std::string_view, std::size_t>> index_;
  std::vector<std::pair<std::size_t, std::size_t>> ranks_;  // (rank, position in byte order)
  std::vector<Member> byteOrder_;
};

}  // namespace corvane::jv
