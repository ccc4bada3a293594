#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace corvane::telemetry {

class Tracer;

using TraceId = std::array<std::uint8_t, 16>;
using SpanId = std::array<std::uint8_t, 8>;

// Identifies a span within its trace; all zeros means "none".
struct SpanContext {
  TraceId traceId{};
  SpanId spanId{};

  bool isValid() const { return spanId != SpanId{}; }
};

// One timed operation. Written out by its tracer once, when it ends.
class Span {
 public:
  // Started now. `tracer` may be null: the span is then dropped when it ends.
  Span(std::string_view name, SpanContext context, SpanId parent, std::shared_ptr<Tracer> tracer);
  ~Span();  // ends the span if it is still open
  Span(Span const&) = delete;
  Span& operator=(Span const&) = delete;

  // Ends the span and hands it to its tracer; later calls do nothing.
  void end();

  std::string const& name() const { return name_; }
  SpanContext const& context() const { return context_; }
  SpanId const& parent() const { return parent_; }
  // Start as nanoseconds since the epoch.
  std::int64_t startNanoseconds() const { return startNanoseconds_; }
  // Set once the span has ended.
  std::int64_t durationNanoseconds() const { return durationNanoseconds_; }

 private:
  std::string name_;
  SpanContext context_;
  SpanId parent_;
  std::shared_ptr<Tracer> tracer_;
  std::int64_t startNanoseconds_ = 0;
  std::chrono::steady_clock::time_point startSteady_;
  std::int64_t durationNanoseconds_ = 0;
  bool ended_ = false;
};

}  // namespace corvane::telemetry
