/*
 * Creates spans and writes their records. Each thread keeps its own active context, which
 * SpanScope sets and startSpan reads to choose a parent and a trace id. Tracer::Impl holds the
 * sink, the resource pairs, and one random generator that all threads share under its own mutex. A
 * span ends by calling record, which formats the span and writes it to the sink if there is one.
 */
#include "corvane/telemetry/tracer.h"

#include <mutex>
#include <random>

#include "active_context.h"
#include "span_record.h"
#include "trace_sink.h"

namespace corvane::telemetry {

namespace {

thread_local SpanContext currentContext;

}  // namespace

SpanContext activeContext() { return currentContext; }
void setActiveContext(SpanContext context) { currentContext = context; }

struct Tracer::Impl {
  std::unique_ptr<TraceSink> sink;
  Resource resource;
  std::mutex randomMutex;
  std::mt19937_64 random{std::random_device{}()};

  // Random, never all zeros (zeros mean "no span").
  template <std::size_t N>
  std::array<std::uint8_t, N> randomId() {
    std::lock_guard const lock(randomMutex);
    std::array<std::uint8_t, N> id{};
    while (id == std::array<std::uint8_t, N>{}) {
      // Each 64-bit draw fills up to eight bytes, lowest byte first, so an 8-byte id takes one
      // draw and a 16-byte id takes two. The outer loop draws again in the rare case that every
      // byte came out zero.
      for (std::size_t i = 0; i < N; i += 8) {
        std::uint64_t bits = random();
        for (std::size_t j = i; j < i + 8 && j < N; ++j, bits >>= 8) {
          id[j] = static_cast<std::uint8_t>(bits & 0xFF);
        }
      }
    }
    return id;
  }
};

Tracer::Tracer(std::unique_ptr<TraceSink> sink, Resource resource)
    : impl_(std::make_unique<Impl>()) {
  impl_->sink = std::move(sink);
  impl_->resource = std::move(resource);
}

Tracer::~Tracer() = default;

std::shared_ptr<Span> Tracer::startSpan(std::string_view name) {
  SpanContext const parent = activeContext();
  SpanContext context;
  // A span started under a valid active context joins that context's trace; otherwise it starts a
  // new trace with a fresh 16-byte id.
  context.traceId = parent.isValid() ? parent.traceId : impl_->randomId<16>();
  context.spanId = impl_->randomId<8>();
  // A tracer that writes nowhere need not be reached when the span ends.
  std::shared_ptr<Tracer> owner = impl_->sink ? shared_from_this() : nullptr;
  // The span keeps the tracer alive through owner until it ends. shared_from_this requires the
  // tracer to be owned by a shared_ptr, as every tracer made in telemetry.cpp is.
  return std::make_shared<Span>(name, context, parent.spanId, std::move(owner));
}

void Tracer::record(Span const& span) {
  if (impl_->sink) impl_->sink->write(formatSpanRecord(span, impl_->resource));
}

void Tracer::close() {
  if (impl_->sink) impl_->sink->close();
}

}  // namespace corvane::telemetry
