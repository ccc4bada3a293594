/*
 * Span times one operation. Its start is taken from the wall clock for the record and from the
 * steady clock for the duration, so a jump in system time cannot skew the duration. Ending hands
 * the span to its tracer once, and destroying a span that was not yet ended ends it.
 */
#include "corvane/telemetry/span.h"

#include "corvane/telemetry/tracer.h"

namespace corvane::telemetry {

Span::Span(std::string_view name, SpanContext context, SpanId parent,
           std::shared_ptr<Tracer> tracer)
    : name_(name),
      context_(context),
      parent_(parent),
      tracer_(std::move(tracer)),
      startNanoseconds_(std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count()),
      startSteady_(std::chrono::steady_clock::now()) {}

Span::~Span() { end(); }

void Span::end() {
  if (ended_) return;
  ended_ = true;
  durationNanoseconds_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now() - startSteady_)
                             .count();
  if (tracer_) tracer_->record(*this);
  // Drops the span's hold on the tracer once it is recorded, so ended spans do not keep a replaced
  // tracer alive.
  tracer_.reset();
}

}  // namespace corvane::telemetry
