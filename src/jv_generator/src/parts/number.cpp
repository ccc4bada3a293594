/*
 * Turns one uniform draw into a numeric value for each part: either a double in a range, or a long
 * count mapped onto a step, a decimal lattice or a big-float grid. The helpers compare exact
 * numbers with doubles and pick a machine form that prints short. Constructors stop on an empty
 * range before any draw.
 */
#include "parts/number.h"

#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "corvane/foundation/assert.h"
#include "corvane/jv/jv.h"
#include "corvane/number/decimal.h"

namespace corvane::jv_generator {
namespace {

constexpr char const* kSource = "src/jv_generator/src/parts/number";
// Enough to tell any two doubles apart.
constexpr unsigned long kShortDigits = 17;

// True where converting to a double and comparing back loses nothing.
bool isDouble(number::Number const& value) { return value.compare(value.toDouble()) == 0; }

// A double's value as a 64-bit integer where it is one, else as the double.
number::Number machineForm(number::Number const& value) {
  // Integers from the smallest long to the largest unsigned long take a 64-bit form: negatives as
  // a long, the rest as an unsigned long.
  if (value.isInteger() && value.compare(std::numeric_limits<long>::min()) >= 0 &&
      value.compare(std::numeric_limits<unsigned long>::max()) <= 0) {
    return value.compare(0L) < 0 ? number::Number(value.toLong()) : number::Number(value.toULong());
  }
  return value.toDouble();
}

std::uniform_int_distribution<long> counts(long first, long last) {
  if (first > last) corvane::precondition_failed("first <= last", nullptr, kSource, __LINE__);
  return std::uniform_int_distribution<long>(first, last);
}

}  // namespace

NumberPart::NumberPart(double min, double max, bool exclusiveMin, bool exclusiveMax)
    : min_(min), max_(max), exclusiveMin_(exclusiveMin), exclusiveMax_(exclusiveMax) {
  // With either bound exclusive, the range needs min < max; for example [1, 1] passes, but (1, 1]
  // stops here.
  bool const empty = (exclusiveMin || exclusiveMax) ? !(min < max) : !(min <= max);
  if (empty) {
    corvane::precondition_failed("exclusive ? min < max : min <= max", nullptr, kSource, __LINE__);
  }
}

bool NumberPart::generate(Context& context, jv::JV* out) {
  double value = std::uniform_real_distribution<double>(min_, max_)(context.random());
  // A draw that lands on an excluded bound moves one double toward the other bound.
  if (exclusiveMin_ && value <= min_) value = std::nextafter(min_, max_);
  if (exclusiveMax_ && value >= max_) value = std::nextafter(max_, min_);
  out->setNumericValue(value);
  return true;
}

FractionStepPart::FractionStepPart(long first, long last, double step)
    : distribution_(counts(first, last)), step_(step) {}

bool FractionStepPart::generate(Context& context, jv::JV* out) {
  // The product is rounded as a double, so it may miss an exact multiple of the step.
  out->setNumericValue(static_cast<double>(distribution_(context.random())) * step_);
  return true;
}

number::Number Lattice::spacing() const {
  return unit * number::bigFloatOf(number::Decimal{false, "1", scale});
}

std::optional<number::Number> Lattice::multiple(number::Number const& count) const {
  // count x unit is exact while it has no more digits than a big float keeps.
  number::Decimal decimal = *number::decimalOf(count * unit);
  if (decimal.digits.empty()) return number::Number(0L);
  // Refuses a product whose digit count, together with its exponent, exceeds kDigits, which the
  // big floats would not keep exactly.
  if (static_cast<long>(decimal.digits.size()) + decimal.exponent > kDigits) return std::nullopt;
  decimal.exponent += scale;
  return number::numberOf(decimal);
}

LatticePart::LatticePart(Lattice lattice, number::Number const& origin, long first, long last)
    : lattice_(std::move(lattice)),
      origin_(origin.toBigFloat()),
      distribution_(counts(first, last)) {}

bool LatticePart::generate(Context& context, jv::JV* out) {
  std::optional<number::Number> value =
      lattice_.multiple(origin_ + number::Number(distribution_(context.random())));
  // The factory checks both ends of the count range, so no count between them fails here.
  if (!value) corvane::unreachable("a multiple between two written ones", kSource, __LINE__);
  out->setNumericValue(*value);
  return true;
}

NumberGridPart::NumberGridPart(number::Number const& origin, number::Number const& spacing,
                               long first, long last)
    : origin_(origin.toBigFloat()),
      spacing_(spacing.toBigFloat()),
      spacingIsDouble_(isDouble(spacing)),
      distribution_(counts(first, last)) {}

bool NumberGridPart::generate(Context& context, jv::JV* out) {
  number::Number value = spacing_;
  value *= distribution_(context.random());
  value += origin_;
  // Only where both the spacing and the point are doubles is the value turned into a 64-bit
  // integer or a double.
  if (spacingIsDouble_ && isDouble(value)) value = machineForm(value);
  out->setNumericValue(value);
  return true;
}

NumberSpanPart::NumberSpanPart(number::Number const& low, number::Number const& spacing, long first,
                               long last)
    : grid_(low, spacing, first, last),
      lowest_(spacing.toBigFloat() * first + low),
      highest_(spacing.toBigFloat() * last + low) {}

bool NumberSpanPart::generate(Context& context, jv::JV* out) {
  if (!grid_.generate(context, out)) return false;
  // The value is reprinted shorter and kept only where it still lies between the grid's lowest and
  // highest point; otherwise the exact form stays.
  number::Number const shortened(out->numberValue().string(kShortDigits - 1));
  if (lowest_ <= shortened && shortened <= highest_) out->setNumericValue(shortened);
  return true;
}

}  // namespace corvane::jv_generator
