#pragma once

// Reports a broken internal assumption on standard error, as one line, and ends the process.
// None of these returns and none throws. `message` may be null.

#include <cstdint>

namespace corvane {

[[noreturn]] void precondition_failed(char const* expression, char const* message, char const* file,
                                      std::int32_t line);
[[noreturn]] void postcondition_failed(char const* expression, char const* message,
                                       char const* file, std::int32_t line);
[[noreturn]] void unreachable(char const* message, char const* file, std::int32_t line);

}  // namespace corvane
