#pragma once

// Annotations the generated Java code uses, each with the class its file must import. The texts
// carry no arguments: users append them.

#include <cstddef>
#include <optional>
#include <string>

namespace corvane::code_morph::java {

struct Annotation {
  std::string text;
  std::string import;
};

namespace jakarta::constraints {

extern Annotation const ASSERT_FALSE;
extern Annotation const ASSERT_TRUE;
extern Annotation const NOT_NULL;
extern Annotation const MIN;
extern Annotation const MAX;
extern Annotation const SIZE;
extern Annotation const PATTERN;

// "@Size(min = 1, max = 10)"; a minimum of 0 is left out; "" without bounds.
std::string formatSizeValidation(std::optional<std::size_t> const& min,
                                 std::optional<std::size_t> const& max);

}  // namespace jakarta::constraints

namespace junit5 {

extern Annotation const TEST;
extern Annotation const BEFORE_ALL;
extern Annotation const BEFORE_EACH;
extern Annotation const AFTER_ALL;
extern Annotation const AFTER_EACH;
extern Annotation const DISABLED;

}  // namespace junit5

}  // namespace corvane::code_morph::java
