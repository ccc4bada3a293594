#pragma once

// The messages of a write that failed: what failed, the path, and why in parentheses, the
// system's reason where it gave one ("Failed to write file: out/a.ts (No space left on device)").

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

// Begins the message when a file cannot be created or replaced where it goes.
inline constexpr char const* kCannotWrite = "Failed to open file for writing: ";

std::runtime_error writeFailure(std::string_view what, std::string_view path,
                                std::string_view reason);

// The system's text for the error number `error`, as strerror gives it.
std::string systemReason(int error);

// Why something that is not a regular file is never replaced by one.
std::string notAFileReason(bool isFolder);
inline constexpr char const* kLinkToNothing = "a symbolic link to a missing target";

}  // namespace corvane
