/*
 * Builds the messages of failed writes: writeFailure puts the reason in parentheses after the
 * path, and the two reason helpers give the system's text or a fixed phrase.
 */
#include "write_failure.h"

#include <cerrno>
#include <system_error>

#include <fmt/core.h>

namespace corvane {

std::runtime_error writeFailure(std::string_view what, std::string_view path,
                                std::string_view reason) {
  return std::runtime_error(fmt::format("{}{} ({})", what, path, reason));
}

std::string systemReason(int error) { return std::generic_category().message(error); }

std::string notAFileReason(bool isFolder) {
  return isFolder ? systemReason(EISDIR) : "not a regular file";
}

}  // namespace corvane
