#include "parts/string.h"

#include <algorithm>

#include "corvane/fake_data/fake_data.h"
#include "corvane/foundation/regex.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/node.h"
#include "corvane/regex_sample/regex_sample.h"
#include "parts/draw.h"

namespace corvane::jv_generator {
namespace {

fake_data::FakeData& fake() { return fake_data::sharedFakeData(); }

// How many sample strings of a pattern are asked for.
constexpr std::size_t kSampleCandidates = 16;
// How many lengths a pattern is asked to stretch to, from the schema's minimum down.
constexpr unsigned long kStretchTries = 64;

// A moment within a year of now, in the past on an odd engine step, else in the future.
std::string drawDateTime(Context& context) {
  return drawOdd(context) ? fake().pastDateTime(1) : fake().futureDateTime(1);
}

// The number of code points of a UTF-8 text, which is what JSON Schema lengths count.
std::size_t codePointCount(std::string const& text) {
  std::size_t count = 0;
  for (char const c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// How much the shortest of the samples that are not too short is too long; 0 where one fits or
// none is long enough.
std::size_t shortestOvershoot(std::vector<std::string> const& samples, unsigned long minLength,
                              unsigned long maxLength) {
  std::size_t shortest = 0;
  for (std::string const& sample : samples) {
    std::size_t const length = codePointCount(sample);
    if (length < minLength) continue;
    if (length <= maxLength) return 0;
    if (shortest == 0 || length < shortest) shortest = length;
  }
  return shortest == 0 ? 0 : shortest - maxLength;
}

}  // namespace

StringPart::StringPart(unsigned long minLength, unsigned long maxLength) {
  if (minLength > maxLength) {
    throw openapi::NodeError("Min must be less than or equal to max", nullptr);
  }
  distribution_ = std::uniform_int_distribution<unsigned long>(minLength, maxLength);
}

bool StringPart::generate(Context& context, jv::JV* out) {
  out->setString(fake().alpha(distribution_(context.random())));
  return true;
}

RegexPart::RegexPart(std::string const& pattern, unsigned long minLength, unsigned long maxLength) {
  std::optional<Regex> regex;
  try {
    regex.emplace(pattern);
  } catch (RegexError const& error) {
    throw openapi::NodeError(error.what(), nullptr);
  }
  try {
    keepSamples(regex_sample::acceptedSamples(*regex), minLength, maxLength);
    // The shortest samples are shorter than the schema asks: the pattern is asked for long ones,
    // its repetitions stretched less, by as much as the rest of it made them too long, while they
    // are longer than the schema allows.
    for (unsigned long target = minLength, tries = 0;
         samples_.empty() && target > 0 && tries < kStretchTries; ++tries) {
      std::vector<std::string> samples =
          regex_sample::acceptedSamples(*regex, kSampleCandidates, target);
      std::size_t const overshoot = shortestOvershoot(samples, minLength, maxLength);
      keepSamples(std::move(samples), minLength, maxLength);
      if (overshoot == 0) break;
      target -= std::min<unsigned long>(target, overshoot);
    }
    if (samples_.empty()) failure_ = "No sample string matches the pattern";
  } catch (std::runtime_error const& error) {  // refused construct, or the match limit
    failure_ = error.what();
  }
  distribution_ = equalChance(samples_.size());
}

void RegexPart::keepSamples(std::vector<std::string> samples, unsigned long minLength,
                            unsigned long maxLength) {
  for (std::string& sample : samples) {
    std::size_t const length = codePointCount(sample);
    if (length >= minLength && length <= maxLength) samples_.push_back(std::move(sample));
  }
}

bool RegexPart::generate(Context& context, jv::JV* out) {
  if (!failure_.empty()) return context.noValue(failure_);
  // Searched widely, any of the samples: items that must differ need more than the first.
  bool const drawn = context.searchesWidely() && samples_.size() > 1;
  out->setString(samples_[drawn ? distribution_(context.random()) : 0]);
  return true;
}

bool TextPart::generate(Context& context, jv::JV* out) {
  out->setString(text(context));
  return true;
}

std::string DateTimePart::text(Context& context) { return drawDateTime(context); }

std::string DatePart::text(Context& context) {
  std::string const moment = drawDateTime(context);
  return moment.substr(0, moment.find('T'));
}

std::string TimePart::text(Context& context) {
  std::string const moment = drawDateTime(context);
  std::size_t const t = moment.find('T');
  return t == std::string::npos ? moment : moment.substr(t + 1);
}

// A duration has no sign: both forms are ones the format accepts.
std::string DurationPart::text(Context& context) { return drawOdd(context) ? "P10D" : "PT10H"; }

std::string EmailPart::text(Context&) { return fake().email(); }

std::string HostnamePart::text(Context&) { return fake().hostName(); }

std::string IPv4Part::text(Context&) { return fake().ipv4(); }

std::string IPv6Part::text(Context&) { return fake().ipv6(); }

std::string URIPart::text(Context&) { return fake().url(); }

std::string UuidPart::text(Context&) { return fake().uuid(); }

std::string BytePart::text(Context&) { return fake().base64(12); }

std::string FixedStringPart::text(Context&) { return text_; }

}  // namespace corvane::jv_generator
