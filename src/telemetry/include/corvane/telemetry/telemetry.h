#pragma once

// Trace spans of a run. `init` opens the trace file (".corvane.telemetry" in the working
// directory, as the application calls it) and truncates it; every span is written there as one
// text record when it ends. Before `init` and after `shutDown` spans are dropped.
//
// A span opened with `getSpanScope` is the active span of the thread until its scope ends: spans
// started meanwhile share its trace id and name it as their parent. Spans of `startSpan` end when
// `end()` is called or when their last handle is released.

#include <memory>
#include <string_view>

#include "corvane/telemetry/span.h"
#include "corvane/telemetry/tracer.h"

namespace corvane::telemetry {

// Opens the trace file at `path` (truncating it) and starts recording. The file is opened without
// following a symbolic link and must be a regular file; when it cannot be opened so, nothing is
// traced and nothing is reported. A second call replaces the first.
void init(std::string_view path);
// Starts recording to standard output instead of a file.
void init();
// Stops recording and closes the trace file.
void shutDown();

// The tracer in use: the recording one between `init` and `shutDown`, otherwise one that drops
// every span. Looked up on every call, so spans always go to whatever tracer is current.
std::shared_ptr<Tracer> getTracer();

// Starts a span named `name` (a child of the thread's active span, if any).
std::shared_ptr<Span> startSpan(std::string_view name);

// Starts a span and makes it the thread's active span until the scope is destroyed; the span ends
// with the scope. Scopes must end in reverse order of creation, so they can be neither copied nor
// moved; hold the result in a local variable: `auto const scope = getSpanScope("read");`.
class SpanScope {
 public:
  explicit SpanScope(std::shared_ptr<Span> span);
  ~SpanScope();
  SpanScope(SpanScope const&) = delete;
  SpanScope& operator=(SpanScope const&) = delete;
  SpanScope(SpanScope&&) = delete;
  SpanScope& operator=(SpanScope&&) = delete;

  Span& span() const { return *span_; }

 private:
  std::shared_ptr<Span> span_;
  SpanContext previous_;
};

SpanScope getSpanScope(std::string_view name);

}  // namespace corvane::telemetry
