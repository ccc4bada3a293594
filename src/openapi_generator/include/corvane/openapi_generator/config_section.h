#pragma once

// Where a target finds its settings in a configuration document.

#include <string_view>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_generator {

// The section "/commands/generate/<target>" of the configuration whose root is `root`, or null
// when there is none. A value on the way that is not an object (the root, "commands", "generate"
// or the section itself) counts as absent, the same for every target: such a configuration holds
// no settings of the target, which then keeps its defaults.
jv::JV const* findTargetSection(jv::JV const* root, std::string_view target);

}  // namespace corvane::openapi_generator
