#pragma once

// Sample JSON values for an OpenAPI schema, valid for it, for sample-data files and the examples
// of the documentation site.
//
// setSchema analyses the schema and everything below it once and builds one generating part per
// schema; generate() then walks those parts. Every count, length, bound and choice comes from the
// generator's own minimal-standard engine (std::minstd_rand), seeded with 1 unless told otherwise,
// so those repeat from run to run; the letters of plain strings, dates, addresses and other
// formatted texts come from the process-wide fake-data source and differ between runs.
//
// A schema without a value (bad bounds, a pattern that does not compile or has no sample, an
// object that cannot be satisfied, a minimum above the size caps, a self-reference that cannot
// stop) is left out where it stands in an optional place of a sample (an optional property, an
// array item beyond the minimum); where the sample requires it, generating fails with an
// openapi::NodeError carrying the schema it is about, as it does for a sample whose required
// content alone is too large, so a caller can skip that sample. Values that the parts cannot
// promise valid by construction (those of compositions, conditions, "contains", dependencies,
// property names and patterns, "unevaluated*", an enum or a format beside other bounds) are
// checked against their schema where it sits and drawn again a bounded number of times, and every
// sample is checked as a whole against every keyword that constrains it, the formats the program
// knows included; a value that still breaks its schema is never handed out: "No sample value
// satisfies the schema". Values are bounded: objects and arrays stop nesting at
// depth 8, arrays hold at most 100 items and strings at most 1,000 characters, and a sample holds
// at most kMaxSampleValues values and kMaxSampleBytes bytes of JSON (SizeLimits). A caller that
// shows its samples to readers sizes them further (setSizeLimits).

#include <cstddef>
#include <limits>
#include <memory>

#include "corvane/jv_generator/configuration.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator {

// The most one sample holds: values, counted as written (the root, every property value and every
// array item), and bytes of its compact JSON text, escapes included. A
// sample that would hold more is drawn again with its optional properties, and the array items
// beyond their schema's minimum, left out one level higher each time, deepest first, so it keeps
// as much of its shape as fits; only a sample whose required content alone holds more is refused:
// openapi::NodeError "The generated sample is larger than {count} values", or "... than {count}
// bytes". So the largest sample is made in a fraction of a second.
inline constexpr std::size_t kMaxSampleValues = 100'000;
inline constexpr std::size_t kMaxSampleBytes = 4 * 1024 * 1024;

// The work one sample's search may take, whatever the shape of its schemas: a unit for each
// schema a value is asked of (redraws, smaller redraws, the wide search and the search again the
// way an earlier value was found included) and for each question the check of the values asks (a
// value against a schema). A search past it is given up: openapi::NodeError "No sample value
// satisfies the schema". The largest sample of a real description takes under half of it; it
// keeps any schema from holding a sample for more than about a second.
inline constexpr std::size_t kMaxSampleWork = 10'000'000;

// How large the values of a generator may grow.
struct SizeLimits {
  // Counted in generation steps: one for each value written (the root, every property value and
  // every item) and one for each hand-over between composition branches; redraws count again.
  // Within `budget` steps optional properties and items are drawn as usual; past it the rest of
  // the value stays minimal (required properties only, fewest items, null where allowed), so the
  // value stays complete and valid for its schema.
  std::size_t budget = std::numeric_limits<std::size_t>::max();
  // The most values and bytes one sample holds (see kMaxSampleValues).
  std::size_t maxValues = kMaxSampleValues;
  std::size_t maxBytes = kMaxSampleBytes;
  // The work its search may take (see kMaxSampleWork).
  std::size_t work = kMaxSampleWork;
  // Plain strings are drawn no longer than this, unless their schema's "minLength" asks for more.
  std::size_t textLength = std::numeric_limits<std::size_t>::max();
};

// Samples shown to a reader: within 25 steps optional properties and items are added, strings are
// at most 16 characters unless their schema asks for more. A typical response is a few KiB; a page
// that shows hundreds of them stays one a browser opens.
inline constexpr SizeLimits kReaderSizeLimits{.budget = 25, .textLength = 16};

class Generator {
 public:
  // Default configuration, engine seeded with 1, no schema.
  Generator();
  explicit Generator(unsigned long seed);
  // Generator() then setSchema(schema).
  explicit Generator(openapi::Schema const* schema);
  Generator(openapi::Schema const* schema, unsigned long seed);
  ~Generator();
  Generator(Generator const&) = delete;
  Generator& operator=(Generator const&) = delete;

  // Makes `schema` the root and builds the parts of it and every schema below it, with the
  // configuration as it is now; nothing when it already is the root. Parts built for an earlier
  // root are kept and serve again until the configuration or the size limits are changed, so one
  // generator walks many schemas of a document at the cost of their distinct parts. The schema's
  // document must outlive the generator's use. A schema without a value fails when a value is
  // asked of it, not here.
  void setSchema(openapi::Schema const* schema);
  openapi::Schema const* schema() const;

  // Starts the engine again from the generator's seed: the next value draws the counts and
  // choices a new generator would.
  void restart();

  // Sizes each value (see SizeLimits). The text length reaches only schemas handled afterwards;
  // the budget and the most values every later value.
  void setSizeLimits(SizeLimits const& limits);

  // Changes reach only schemas handled afterwards.
  Configuration& configuration();
  Configuration const& configuration() const;

  // One new sample for the root; each call draws anew, with a budget of work of its own. A value
  // whose search runs out after an earlier one for the root was found is drawn again the way that
  // one was, within the same budget: its own search leaves the work that one took. Throws
  // openapi::NodeError (also when no root is set).
  std::unique_ptr<jv::JV> generate();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::jv_generator
