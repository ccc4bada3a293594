/*
 * Renders an ended span as a fixed text block. Each field gets one "  label: value" line,
 * identifiers are in lowercase hex, times are in nanoseconds, and each resource pair gets its own
 * tab-indented line. Only the name, ids, start, duration and resources vary; every other field is
 * constant text.
 */
#include "span_record.h"

#include <iterator>

#include <fmt/format.h>

namespace corvane::telemetry {

namespace {

template <std::size_t N>
std::string hex(std::array<std::uint8_t, N> const& bytes) {
  std::string text;
  text.reserve(2 * N);
  // Each byte becomes exactly two lowercase hex digits, so a 16-byte trace id gives 32 characters
  // and an 8-byte span id gives 16; a zero byte prints as "00".
  for (std::uint8_t byte : bytes) fmt::format_to(std::back_inserter(text), "{:02x}", byte);
  return text;
}

}  // namespace

std::string formatSpanRecord(Span const& span,
                             std::vector<std::pair<std::string, std::string>> const& resource) {
  std::string out;
  auto line = std::back_inserter(out);
  // Braces are doubled because fmt treats a single brace as a replacement field.
  fmt::format_to(line, "{{\n");
  fmt::format_to(line, "  name          : {}\n", span.name());
  fmt::format_to(line, "  trace_id      : {}\n", hex(span.context().traceId));
  fmt::format_to(line, "  span_id       : {}\n", hex(span.context().spanId));
  fmt::format_to(line, "  tracestate    : \n");
  fmt::format_to(line, "  parent_span_id: {}\n", hex(span.parent()));
  fmt::format_to(line, "  start         : {}\n", span.startNanoseconds());
  fmt::format_to(line, "  duration      : {}\n", span.durationNanoseconds());
  fmt::format_to(line, "  description   : \n");
  fmt::format_to(line, "  span kind     : Internal\n");
  fmt::format_to(line, "  status        : Unset\n");
  fmt::format_to(line, "  attributes    : \n");
  fmt::format_to(line, "  events        : \n");
  fmt::format_to(line, "  links         : \n");
  fmt::format_to(line, "  resources     : \n");
  // Resource lines start with a tab instead of two spaces, which lets a reader tell them apart
  // from field lines.
  for (auto const& [key, value] : resource) fmt::format_to(line, "\t{}: {}\n", key, value);
  fmt::format_to(line, "  instr-lib     : corvane\n");
  fmt::format_to(line, "}}\n");
  return out;
}

}  // namespace corvane::telemetry
