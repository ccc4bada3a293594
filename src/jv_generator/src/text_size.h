#pragma once

// How many bytes a value takes written as compact JSON: every key, text and number as written,
// escapes included. Samples are sized by it.

#include <cstddef>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::jv_generator {

std::size_t compactTextSize(jv::JV const* value);

}  // namespace corvane::jv_generator
