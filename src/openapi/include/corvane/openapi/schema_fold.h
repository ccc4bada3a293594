#pragma once

// A walk over schemas and the entries each is made of (its allOf entries, say), deepest first and
// without recursion: what is worked out for a schema is worked out once, after its entries, so a
// chain of any length costs its length.

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace corvane::openapi {

class Schema;

// Calls `finish(schema, entries, cyclic)` for `root` and every schema below it that `isDone` does
// not accept yet, each after all of its entries. `cyclic` tells whether an entry leads back to a
// schema on the way, or to one `leadsBack` accepts (found cyclic by an earlier walk); a cycle
// passes up to every schema above it.
template <typename EntriesOf, typename IsDone, typename LeadsBack, typename Finish>
void foldDeepestFirst(Schema const* root, EntriesOf entriesOf, IsDone isDone, LeadsBack leadsBack,
                      Finish finish) {
  struct Frame {
    Schema const* schema;
    std::vector<Schema const*> entries;
    std::size_t next;
    bool cyclic;
  };
  std::vector<Frame> path;
  std::unordered_set<Schema const*> onPath;
  auto const enter = [&](Schema const* entered) {
    path.push_back(Frame{entered, entriesOf(entered), 0, false});
    onPath.insert(entered);
  };
  enter(root);
  while (!path.empty()) {
    Frame& top = path.back();
    if (top.next < top.entries.size()) {
      Schema const* const entry = top.entries[top.next++];
      if (onPath.contains(entry) || leadsBack(entry)) {
        top.cyclic = true;
      } else if (!isDone(entry)) {
        enter(entry);
      }
      continue;
    }
    bool const cyclic = top.cyclic;
    finish(top.schema, top.entries, cyclic);
    onPath.erase(top.schema);
    path.pop_back();
    if (cyclic && !path.empty()) path.back().cyclic = true;
  }
}

}  // namespace corvane::openapi
