#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/telemetry/span.h"

namespace corvane::telemetry {

class TraceSink;

// Starts spans and writes each ended span as a text record to its sink. A tracer without a sink
// (the one in use before `init` and after `shutDown`) drops every span.
class Tracer : public std::enable_shared_from_this<Tracer> {
 public:
  using Resource = std::vector<std::pair<std::string, std::string>>;

  Tracer(std::unique_ptr<TraceSink> sink, Resource resource);
  ~Tracer();
  Tracer(Tracer const&) = delete;
  Tracer& operator=(Tracer const&) = delete;

  // Starts a span that is a child of the thread's active span, if there is one.
  std::shared_ptr<Span> startSpan(std::string_view name);
  // Writes the record of an ended span (called by Span::end).
  void record(Span const& span);
  // Closes the sink; spans ending afterwards are dropped.
  void close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::telemetry
