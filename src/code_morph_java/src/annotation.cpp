/*
 * Defines Jakarta validation and JUnit 5 annotations as pairs of the text a file writes and the
 * class it must import, and formats the @Size constraint from optional bounds.
 * SourceFile::annotationReference takes such a pair and swaps in the reference the file can use,
 * keeping any arguments.
 */
#include "corvane/code_morph_java/annotation.h"

#include <fmt/core.h>

namespace corvane::code_morph::java {

namespace jakarta::constraints {

// Each text is "@" and the last segment of its import, with no arguments, the form
// annotationReference checks before rewriting.
Annotation const ASSERT_FALSE{"@AssertFalse", "jakarta.validation.constraints.AssertFalse"};
Annotation const ASSERT_TRUE{"@AssertTrue", "jakarta.validation.constraints.AssertTrue"};
Annotation const NOT_NULL{"@NotNull", "jakarta.validation.constraints.NotNull"};
Annotation const MIN{"@Min", "jakarta.validation.constraints.Min"};
Annotation const MAX{"@Max", "jakarta.validation.constraints.Max"};
Annotation const SIZE{"@Size", "jakarta.validation.constraints.Size"};
Annotation const PATTERN{"@Pattern", "jakarta.validation.constraints.Pattern"};

// A min of 0 is left out while a max of 0 is written, so (0, 10) gives "@Size(max = 10)" and (0,
// none) gives "@Size()".
std::string formatSizeValidation(std::optional<std::size_t> const& min,
                                 std::optional<std::size_t> const& max) {
  if (!min && !max) return {};
  std::string text = "@Size(";
  bool const minWritten = min && *min != 0;
  if (minWritten) text += fmt::format("min = {}", *min);
  if (minWritten && max) text += ", ";
  if (max) text += fmt::format("max = {}", *max);
  text += ")";
  return text;
}

}  // namespace jakarta::constraints

namespace junit5 {

Annotation const TEST{"@Test", "org.junit.jupiter.api.Test"};
Annotation const BEFORE_ALL{"@BeforeAll", "org.junit.jupiter.api.BeforeAll"};
Annotation const BEFORE_EACH{"@BeforeEach", "org.junit.jupiter.api.BeforeEach"};
Annotation const AFTER_ALL{"@AfterAll", "org.junit.jupiter.api.AfterAll"};
Annotation const AFTER_EACH{"@AfterEach", "org.junit.jupiter.api.AfterEach"};
Annotation const DISABLED{"@Disabled", "org.junit.jupiter.api.Disabled"};

}  // namespace junit5

}  // namespace corvane::code_morph::java
