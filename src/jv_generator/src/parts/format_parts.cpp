/*
 * Maps format names to factories for the string parts that draw them, by a linear scan of a fixed
 * table. The part builder and the membership test go through the same lookup, so they agree on
 * which formats are drawn.
 */
#include "parts/format_parts.h"

#include <array>
#include <memory>

#include "parts/string.h"

namespace corvane::jv_generator {
namespace {

// One table row: a format name and a function that builds a fresh part for it.
struct FormatPart {
  std::string_view name;
  GenPtr (*make)();
};

template <typename Part>
GenPtr make() {
  return std::make_unique<Part>();
}

// A full web address is also a valid reference, IRI and (without braces) URI template.
constexpr std::array<FormatPart, 20> kFormatParts = {{
    {"date", &make<DatePart>},
    {"date-time", &make<DateTimePart>},
    {"time", &make<TimePart>},
    {"duration", &make<DurationPart>},
    {"email", &make<EmailPart>},
    {"idn-email", &make<EmailPart>},
    {"hostname", &make<HostnamePart>},
    {"idn-hostname", &make<HostnamePart>},
    {"ipv4", &make<IPv4Part>},
    {"ipv6", &make<IPv6Part>},
    {"uri", &make<URIPart>},
    {"uri-reference", &make<URIPart>},
    {"iri", &make<URIPart>},
    {"iri-reference", &make<URIPart>},
    {"uri-template", &make<URIPart>},
    {"uuid", &make<UuidPart>},
    {"byte", &make<BytePart>},
    {"json-pointer", []() -> GenPtr { return std::make_unique<FixedStringPart>("/sample"); }},
    {"relative-json-pointer",
     []() -> GenPtr { return std::make_unique<FixedStringPart>("0/sample"); }},
    {"regex", []() -> GenPtr { return std::make_unique<FixedStringPart>("^[a-z]+$"); }},
}};

// Returns the first row whose name equals `name` exactly, or null; the comparison is
// case-sensitive.
FormatPart const* findFormatPart(std::string_view name) {
  for (FormatPart const& format : kFormatParts) {
    if (format.name == name) return &format;
  }
  return nullptr;
}

}  // namespace

GenPtr formatPart(std::string_view name) {
  FormatPart const* const format = findFormatPart(name);
  // Each call builds a new part, so every caller owns its own.
  return format == nullptr ? nullptr : format->make();
}

bool drawsFormat(std::string_view name) { return findFormatPart(name) != nullptr; }

}  // namespace corvane::jv_generator
