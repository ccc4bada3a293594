#pragma once

// The text of a string value or of a member key. Its block comes from the text chunks (see
// block_allocator.h): a document holds tens of thousands of strings too long to be stored inline,
// and a heap allocation each would cost more than reading them.

#include <compare>
#include <string>
#include <string_view>

#include "corvane/jv/block_allocator.h"

namespace corvane::jv {

using JVString = std::basic_string<char, std::char_traits<char>, TextAllocator<char>>;

// Comparisons with the standard string, which the library leaves out for strings of two
// allocators. Found through the allocator's namespace.
inline bool operator==(JVString const& a, std::string const& b) {
  return std::string_view(a) == std::string_view(b);
}
inline std::strong_ordering operator<=>(JVString const& a, std::string const& b) {
  return std::string_view(a) <=> std::string_view(b);
}

}  // namespace corvane::jv
