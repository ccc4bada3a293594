#pragma once

// The parts of string schemas: plain strings of letters, strings for a "pattern", and one part per
// format the generator knows.
//
// StringPart -- a uniform length, then that many letters from the fake-data source.
// RegexPart -- the first sample string of the pattern within the length bounds (where the shortest
//   are too short, among those as long as the bounds ask); draws nothing, except where the sample
//   is searched widely: then one of its sample strings.
// TextPart -- the base of the parts whose value is one text they always have.
// DateTimePart, DatePart, TimePart -- one engine step picks a moment in the past (odd) or the next
//   (even) year; the date or time half of it for the latter two.
// DurationPart -- one engine step: "P10D" (odd) or "PT10H" (even).
// EmailPart, HostnamePart, IPv4Part, IPv6Part, URIPart, UuidPart, BytePart -- fake-data texts of
//   the format; no engine step.
// FixedStringPart -- one fixed text, for formats with a canonical sample (a JSON Pointer).

#include <random>
#include <string>
#include <vector>

#include "context.h"

namespace corvane::jv_generator {

class StringPart final : public GenBase {
 public:
  // Throws openapi::NodeError "Min must be less than or equal to max" (without a node).
  StringPart(unsigned long minLength, unsigned long maxLength);
  bool generate(Context& context, jv::JV* out) override;

 private:
  std::uniform_int_distribution<unsigned long> distribution_;
};

class RegexPart final : public GenBase {
 public:
  // Compiles the pattern with the regex facade (a refused pattern throws openapi::NodeError with
  // the facade's message) and keeps its samples. A pattern without samples fails when generating.
  RegexPart(std::string const& pattern, unsigned long minLength, unsigned long maxLength);
  bool generate(Context& context, jv::JV* out) override;

 private:
  // Keeps those of `samples` within the length bounds.
  void keepSamples(std::vector<std::string> samples, unsigned long minLength,
                   unsigned long maxLength);

  // The pattern's sample strings within the length bounds, in the order they were found.
  std::vector<std::string> samples_;
  // Why there is no sample; empty when there is one.
  std::string failure_;
  std::discrete_distribution<std::size_t> distribution_;
};

// The parts whose value is one text they always have.
class TextPart : public GenBase {
 public:
  bool generate(Context& context, jv::JV* out) final;

 private:
  virtual std::string text(Context& context) = 0;
};

class DateTimePart final : public TextPart {
  std::string text(Context& context) override;
};

class DatePart final : public TextPart {
  std::string text(Context& context) override;
};

class TimePart final : public TextPart {
  std::string text(Context& context) override;
};

class DurationPart final : public TextPart {
  std::string text(Context& context) override;
};

class EmailPart final : public TextPart {
  std::string text(Context& context) override;
};

class HostnamePart final : public TextPart {
  std::string text(Context& context) override;
};

class IPv4Part final : public TextPart {
  std::string text(Context& context) override;
};

class IPv6Part final : public TextPart {
  std::string text(Context& context) override;
};

class URIPart final : public TextPart {
  std::string text(Context& context) override;
};

class UuidPart final : public TextPart {
  std::string text(Context& context) override;
};

class BytePart final : public TextPart {
  std::string text(Context& context) override;
};

class FixedStringPart final : public TextPart {
 public:
  explicit FixedStringPart(std::string text) : text_(std::move(text)) {}

 private:
  std::string text(Context& context) override;

  std::string text_;
};

}  // namespace corvane::jv_generator
