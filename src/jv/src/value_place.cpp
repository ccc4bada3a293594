/*
 * Places a value for error messages and formats configuration errors with whichever of path, line
 * and pointer is known.
 */
#include "corvane/jv/value_place.h"

#include <utility>

#include <fmt/core.h>

#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/pointer.h"

namespace corvane::jv {

ValuePlace placeIn(JVDoc const* doc, JV const* value) {
  if (doc == nullptr || value == nullptr) return {};
  std::string pointer = value->pointer();
  // A value whose pointer leads elsewhere, or nowhere, is not in this document and gets an empty
  // place.
  if (doc->findNode(JVPointer(pointer)) != value) return {};
  return {value->nearestPos(), std::move(pointer)};
}

std::string configurationErrorText(std::string const& path, ValuePlace const& place,
                                   std::string const& message) {
  // Path, line and pointer are each left out when unset, leaving just the message after the
  // prefix.
  std::string text = "Error reading configuration file";
  if (!path.empty()) text += " " + path;
  if (place.pos.isSet()) text += fmt::format(" (line {})", place.pos.line);
  if (!place.pointer.empty()) text += " at " + place.pointer;
  return text + ": " + message;
}

}  // namespace corvane::jv
