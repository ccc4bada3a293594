#pragma once

// What one whole validation shares across the scratch results of its branches.

#include <utility>
#include <vector>

namespace corvane::jv {
class JV;
}

namespace corvane::jv::schema {

class JVSchema;

struct ValidationState {
  // The references being followed, innermost last: the target and the value it is applied to.
  std::vector<std::pair<JVSchema const*, jv::JV const*>> referencesInProgress;
  // The schema resources entered, outermost first; later drafts resolve dynamic references here.
  std::vector<JVSchema const*> dynamicScope;
};

}  // namespace corvane::jv::schema
