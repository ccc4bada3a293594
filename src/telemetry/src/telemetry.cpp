/*
 * Holds the one process-wide tracer that startSpan uses, swapped under a mutex. init installs a
 * tracer that writes to a file or to standard output, and shutDown puts back one without a sink.
 * The replaced tracer is closed after the swap, so spans still holding it write nothing further.
 * SpanScope makes a span the parent of spans started later on the same thread and restores the
 * previous parent when it goes away.
 */
#include "corvane/telemetry/telemetry.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include "active_context.h"
#include "resource.h"
#include "trace_sink.h"

namespace corvane::telemetry {

namespace {

std::mutex tracerMutex;

// Before `init` and after `shutDown`: a tracer without a sink, which drops every span.
std::shared_ptr<Tracer>& currentTracer() {
  static std::shared_ptr<Tracer> tracer = std::make_shared<Tracer>(nullptr, Tracer::Resource{});
  return tracer;
}

void install(std::unique_ptr<TraceSink> sink) {
  // The resource is read from the environment here, at install time. A null sink from a failed
  // open gives a tracer that drops every span.
  auto tracer = std::make_shared<Tracer>(std::move(sink),
                                         makeResource(std::getenv("OTEL_RESOURCE_ATTRIBUTES")));
  std::shared_ptr<Tracer> previous;
  {
    std::lock_guard const lock(tracerMutex);
    previous = std::exchange(currentTracer(), std::move(tracer));
  }
  // Closed outside the tracer lock, because close waits for the sink's own lock, which a write in
  // progress may hold.
  previous->close();
}

}  // namespace

void init(std::string_view path) { install(TraceSink::openFile(path)); }

void init() { install(TraceSink::standardOutput()); }

void shutDown() {
  std::shared_ptr<Tracer> previous;
  {
    std::lock_guard const lock(tracerMutex);
    previous =
        std::exchange(currentTracer(), std::make_shared<Tracer>(nullptr, Tracer::Resource{}));
  }
  previous->close();
}

std::shared_ptr<Tracer> getTracer() {
  std::lock_guard const lock(tracerMutex);
  // Returns a copy, so the caller keeps this tracer alive even if init or shutDown replaces it in
  // the meantime.
  return currentTracer();
}

std::shared_ptr<Span> startSpan(std::string_view name) { return getTracer()->startSpan(name); }

SpanScope::SpanScope(std::shared_ptr<Span> span)
    : span_(std::move(span)), previous_(activeContext()) {
  setActiveContext(span_->context());
}

SpanScope::~SpanScope() {
  // The span is released only after the previous context is back; it ends here unless another
  // holder still has it.
  setActiveContext(previous_);
  span_.reset();
}

SpanScope getSpanScope(std::string_view name) { return SpanScope(startSpan(name)); }

}  // namespace corvane::telemetry
