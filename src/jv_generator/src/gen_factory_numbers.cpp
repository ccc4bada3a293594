// The factory's numeric schemas. Their values are the numbers within the schema's bounds and the
// range of its format ("int32", "int64", "float"), whole where its type or format asks it, and
// multiples of its "multipleOf"; they are drawn between its bounds, the configuration's range
// standing in for a bound it lacks.
//
// Longs and doubles draw them wherever those hold such values, with the parts and the engine steps
// samples have always had, so samples stay the same from version to version. Where they do not
// (bounds or a step beyond 64 bits or the doubles, a range between two neighbouring doubles, no
// multiple in the configuration's range, an empty range after rounding) the values come from a
// grid of big floats instead, reaching past the configuration's range to the value the schema
// allows nearest to it. A schema that allows none is refused with NoValueError "No sample value
// satisfies the schema".

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "bounds.h"
#include "corvane/jv_generator/configuration.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "gen_factory.h"
#include "no_value.h"
#include "parts/integer.h"
#include "parts/number.h"

namespace corvane::jv_generator {
namespace {

using number::Number;
using openapi::Schema;

constexpr long kLongLowest = std::numeric_limits<long>::min();
constexpr long kLongHighest = std::numeric_limits<long>::max();
// The whole numbers "int32" allows.
constexpr long kInt32Lowest = std::numeric_limits<std::int32_t>::min();
constexpr long kInt32Highest = std::numeric_limits<std::int32_t>::max();
// The largest magnitude "float" allows.
constexpr double kFloatLargest = std::numeric_limits<float>::max();
// How many equal spacings a grid divides a range into: a power of two, so that the spacing is
// exact.
constexpr long kSpanSpacings = 1L << 20;
// Squaring 2 this often passes the largest exponent of a big float.
constexpr std::size_t kMaxSquarings = 64;
// A fractional "multipleOf" of whole numbers is left to the check of each drawn integer; when none
// of this many integers of the range passes it, the range has no value for the longs to draw.
constexpr unsigned long kScannedWholes = 64;

[[noreturn]] void refuse() { throw NoValueError("No sample value satisfies the schema", nullptr); }

bool hasFormat(Schema const* schema, std::string_view name) {
  return schema->format() != nullptr && schema->format()->name() == name;
}

// --- Exact numbers

// The greatest whole number at or below `value`, and the least at or above it.
Number floorOf(Number const& value) {
  Number const fraction = value % 1L;
  Number whole = value - fraction;
  if (fraction.compare(0L) < 0) whole -= 1L;
  return whole;
}

Number ceilingOf(Number const& value) {
  Number const fraction = value % 1L;
  Number whole = value - fraction;
  if (fraction.compare(0L) > 0) whole += 1L;
  return whole;
}

Number magnitudeOf(Number const& value) { return value.compare(0L) < 0 ? -value : value; }

// The least power of two for which `holds` is true, where it stays true for every greater power:
// squaring up from 2 and halving back down takes a few dozen operations for any big float. None
// where no power within the big floats' range holds.
template <typename Predicate>
std::optional<Number> leastPowerOfTwo(Predicate const& holds) {
  Number const one = Number(1L).toBigFloat();
  if (holds(one)) return one;
  std::vector<Number> squares{Number(2L).toBigFloat()};  // squares[i] = 2^(2^i)
  while (!holds(squares.back())) {
    if (squares.size() == kMaxSquarings) return std::nullopt;
    squares.push_back(squares.back() * squares.back());
  }
  // The greatest power that does not hold, built from the smaller squares, is half the answer.
  Number failing = one;
  for (std::size_t i = squares.size() - 1; i-- > 0;) {
    Number const candidate = failing * squares[i];
    if (!holds(candidate)) failing = candidate;
  }
  return failing * 2L;
}

// A count of steps with one significant bit, so that its product with any step is exact, at or
// beyond `quotient` on the side asked (1: at or above it, -1: at or below it). It serves where the
// quotient's nearest whole number has more bits than the big floats multiply exactly.
std::optional<Number> coarseCount(Number const& quotient, int side) {
  Number const magnitude = magnitudeOf(quotient);
  bool const awayFromZero = quotient.compare(0L) * side > 0;
  if (!awayFromZero && magnitude.compare(1L) < 0) return Number(0L);
  // Away from zero the least power at or above the magnitude, towards it the greatest at or below.
  std::optional<Number> power = leastPowerOfTwo([&](Number const& candidate) {
    return awayFromZero ? candidate >= magnitude : candidate > magnitude;
  });
  if (!power) return std::nullopt;
  if (!awayFromZero) *power /= 2L;
  return quotient.compare(0L) < 0 ? -*power : *power;
}

// --- The values a schema allows

// One end of a range of numbers.
struct Bound {
  Number value;
  bool exclusive = false;
};

// Whether `value` lies on the allowed side (1: above a lower bound, -1: below an upper one); no
// bound allows every value.
bool within(std::optional<Bound> const& bound, Number const& value, int side) {
  if (!bound) return true;
  int const order = value.compare(bound->value);
  return order == side || (order == 0 && !bound->exclusive);
}

// Whether a range holds a number.
bool spans(Bound const& low, Bound const& high) {
  int const order = low.value.compare(high.value);
  return order < 0 || (order == 0 && !low.exclusive && !high.exclusive);
}

struct NumericDomain {
  // The schema's bounds, narrowed to its format's range.
  std::optional<Bound> low;
  std::optional<Bound> high;
  // Where values are drawn: the bounds, the configuration's range standing in for a missing one
  // (resolveRange), computed in big floats.
  Bound drawLow;
  Bound drawHigh;
  bool whole = false;
  std::optional<Number> multipleOf;  // positive
};

// Whether a value meets the domain as the check of the value does.
bool allows(NumericDomain const& domain, Number const& value) {
  return within(domain.low, value, 1) && within(domain.high, value, -1) &&
         (!domain.whole || value.isInteger()) &&
         (!domain.multipleOf || value.isMultipleOf(*domain.multipleOf));
}

std::optional<Bound> schemaBound(openapi::EffectiveBound const& bound) {
  if (!bound) return std::nullopt;
  return Bound{bound->first, bound->second};
}

std::optional<Number> bigFloatOf(std::optional<Bound> const& bound) {
  if (!bound) return std::nullopt;
  return bound->value.toBigFloat();
}

// The range of a numeric format.
std::optional<Range<Number>> formatRange(Schema const* schema) {
  if (hasFormat(schema, "int32")) return Range<Number>{kInt32Lowest, kInt32Highest};
  if (hasFormat(schema, "int64")) return Range<Number>{kLongLowest, kLongHighest};
  if (hasFormat(schema, "float")) return Range<Number>{-kFloatLargest, kFloatLargest};
  return std::nullopt;
}

// A lower (side 1) or upper (side -1) bound moved in to a limit beyond it.
Bound narrowed(Bound const& bound, Number const& limit, int side) {
  if (limit.compare(bound.value) == side) return Bound{limit, false};
  return bound;
}

NumericDomain numericDomain(Schema const* schema, Configuration const& configuration,
                            bool integerType) {
  NumericDomain domain;
  domain.low = schemaBound(schema->effectiveMinimum());
  domain.high = schemaBound(schema->effectiveMaximum());
  Range<Number> const draw = resolveRange<Number>(bigFloatOf(domain.low), bigFloatOf(domain.high),
                                                  configuration.minimum().toBigFloat(),
                                                  configuration.maximum().toBigFloat());
  domain.drawLow = Bound{draw.min, domain.low && domain.low->exclusive};
  domain.drawHigh = Bound{draw.max, domain.high && domain.high->exclusive};
  if (std::optional<Range<Number>> const format = formatRange(schema)) {
    domain.low = narrowed(domain.low.value_or(Bound{format->min}), format->min, 1);
    domain.high = narrowed(domain.high.value_or(Bound{format->max}), format->max, -1);
    domain.drawLow = narrowed(domain.drawLow, format->min, 1);
    domain.drawHigh = narrowed(domain.drawHigh, format->max, -1);
  }
  domain.whole = integerType || hasFormat(schema, "int32") || hasFormat(schema, "int64");
  if (schema->multipleOf() && schema->multipleOf()->compare(0L) > 0) {
    domain.multipleOf = schema->multipleOf();
  }
  return domain;
}

// Whether the longs or doubles a machine part writes, from `lowest` to `highest`, reach the
// domain's bounds.
bool reaches(NumericDomain const& domain, Number const& lowest, Number const& highest) {
  return lowest <= highest && within(domain.low, highest, 1) && within(domain.high, lowest, -1);
}

// Whether a whole "multipleOf" is beyond the longs the machine parts count steps in.
bool hasStepBeyondLongs(NumericDomain const& domain) {
  return domain.multipleOf && domain.multipleOf->isInteger() &&
         domain.multipleOf->compare(kLongHighest) > 0;
}

// Whether the integers first..last, drawn and checked one by one against a fractional
// "multipleOf", may hold one that passes: a few are tried; a longer range is left to the draws.
bool mayMeetFractionalStep(NumericDomain const& domain, long first, long last) {
  if (!domain.multipleOf || domain.multipleOf->isInteger()) return true;
  if (static_cast<unsigned long>(last) - static_cast<unsigned long>(first) >= kScannedWholes) {
    return true;
  }
  for (long value = first; value <= last; ++value) {
    if (Number(value).isMultipleOf(*domain.multipleOf)) return true;
  }
  return false;
}

// --- Machine parts

long ceilDiv(long value, long divisor) {
  return value / divisor + ((value % divisor != 0 && value > 0) ? 1 : 0);
}

long floorDiv(long value, long divisor) {
  return value / divisor - ((value % divisor != 0 && value < 0) ? 1 : 0);
}

// An integer schema's bound as a long (a fractional one rounded inward, an exclusive whole one a
// step further in), clamped to the 64-bit range: bounds such as 1e20 still leave values to draw.
long integerBound(Number const& bound, bool exclusive, bool lower) {
  if (bound.compare(kLongHighest) >= 0) return kLongHighest;
  if (bound.compare(kLongLowest) <= 0) return kLongLowest;
  if (!bound.isInteger()) return (lower ? ceilingOf(bound) : floorOf(bound)).toBigFloat().toLong();
  // A whole double converts too, which toLong refuses.
  long const value = bound.toBigFloat().toLong();
  if (!exclusive) return value;
  return lower ? value + 1 : value - 1;
}

// A double clamped to the longs, for a count of steps.
long clampedToLong(double value) {
  constexpr auto kLowest = static_cast<double>(kLongLowest);
  // The largest double below 2^63.
  double const highest = std::nextafter(-kLowest, 0.0);
  return static_cast<long>(std::clamp(value, kLowest, highest));
}

// A fractional "multipleOf" as a double; 0 for none.
double fractionStep(NumericDomain const& domain) {
  if (!domain.multipleOf || domain.multipleOf->isInteger()) return 0;
  return domain.multipleOf->toDouble();
}

std::optional<long> integerStep(NumericDomain const& domain) {
  if (!domain.multipleOf || !domain.multipleOf->isInteger() || hasStepBeyondLongs(domain)) {
    return std::nullopt;
  }
  return domain.multipleOf->toBigFloat().toLong();
}

// The schema's bounds, the configuration's range standing in for a missing one, as the machine
// parts have always resolved them: in the numbers as written.
struct MachineRange {
  Number min;
  Number max;
  bool exclusiveMin;
  bool exclusiveMax;
};

MachineRange machineRange(Schema const* schema, Configuration const& configuration) {
  openapi::EffectiveBound const low = schema->effectiveMinimum();
  openapi::EffectiveBound const high = schema->effectiveMaximum();
  Range<Number> const range =
      resolveRange<Number>(low ? std::optional(low->first) : std::nullopt,
                           high ? std::optional(high->first) : std::nullopt,
                           configuration.minimum(), configuration.maximum());
  return {range.min, range.max, low && low->second, high && high->second};
}

// Longs between the bounds (clamped to 64 bits), times the whole "multipleOf"; null where they
// miss every value the schema allows.
GenPtr machineIntegerPart(Schema const* schema, Configuration const& configuration,
                          NumericDomain const& domain) {
  if (hasStepBeyondLongs(domain)) return nullptr;
  MachineRange const range = machineRange(schema, configuration);
  long min = integerBound(range.min, range.exclusiveMin, true);
  long max = integerBound(range.max, range.exclusiveMax, false);
  if (hasFormat(schema, "int32")) {
    min = std::max(min, kInt32Lowest);
    max = std::min(max, kInt32Highest);
  }
  long const step = integerStep(domain).value_or(1);
  long const first = ceilDiv(min, step);
  long const last = floorDiv(max, step);
  if (first > last || !reaches(domain, Number(first) * step, Number(last) * step) ||
      !mayMeetFractionalStep(domain, first, last)) {
    return nullptr;
  }
  return std::make_unique<IntegerPart>(first, last, step);
}

// IntegerPart multiplies in longs, where a product beyond them wraps around: that leaves it a
// multiple of a power-of-two step, and within bounds that hold every long, and nothing else.
bool wrapsHarmlessly(NumericDomain const& domain, long step) {
  return (step & (step - 1)) == 0 && within(domain.low, kLongLowest, 1) &&
         within(domain.high, kLongHighest, -1);
}

// Whether the doubles from min to max hold one the domain allows, and NumberPart can draw them.
bool holdsADouble(NumericDomain const& domain, double min, double max, bool exclusive) {
  if (!std::isfinite(max - min) || (exclusive ? !(min < max) : !(min <= max))) return false;
  // The doubles nearest to bounds between two doubles may lie just outside them.
  double const lowest = within(domain.low, min, 1) ? min : std::nextafter(min, max);
  double const highest = within(domain.high, max, -1) ? max : std::nextafter(max, min);
  return lowest <= highest && within(domain.low, lowest, 1) && within(domain.high, highest, -1);
}

// Doubles between the bounds, or counts of the step as longs ("int32" and "int64" step by 1); null
// where they miss every value the schema allows.
GenPtr machineNumberPart(Schema const* schema, Configuration const& configuration,
                         NumericDomain const& domain) {
  if (hasStepBeyondLongs(domain)) return nullptr;
  MachineRange const range = machineRange(schema, configuration);
  double min = range.min.toDouble();
  double max = range.max.toDouble();
  bool const exclusiveMin = range.exclusiveMin;
  bool const exclusiveMax = range.exclusiveMax;
  if (hasFormat(schema, "float")) {
    min = std::max(min, -kFloatLargest);
    max = std::min(max, kFloatLargest);
  }
  std::optional<long> step = integerStep(domain);
  // The integer formats take whole numbers.
  bool const int32 = hasFormat(schema, "int32");
  if (!step && (int32 || hasFormat(schema, "int64"))) step = 1;
  double const stepDouble = step ? static_cast<double>(*step) : fractionStep(domain);
  if (stepDouble == 0) {
    // A "multipleOf" here is a fraction below the doubles.
    if (domain.multipleOf || !holdsADouble(domain, min, max, exclusiveMin || exclusiveMax)) {
      return nullptr;
    }
    return std::make_unique<NumberPart>(min, max, exclusiveMin, exclusiveMax);
  }
  // A fraction the doubles round has no multiples among theirs but 0.
  if (!step && domain.multipleOf->compare(stepDouble) != 0) return nullptr;
  if (int32) {
    min = std::max(min, static_cast<double>(kInt32Lowest));
    max = std::min(max, static_cast<double>(kInt32Highest));
  }
  double first = std::ceil(min / stepDouble);
  double last = std::floor(max / stepDouble);
  if (exclusiveMin && first * stepDouble <= min) first += 1;
  if (exclusiveMax && last * stepDouble >= max) last -= 1;
  long const firstCount = clampedToLong(first);
  long const lastCount = clampedToLong(last);
  if (!step) {
    Number const lowest(static_cast<double>(firstCount) * stepDouble);
    Number const highest(static_cast<double>(lastCount) * stepDouble);
    if (!reaches(domain, lowest, highest)) return nullptr;
    return std::make_unique<FractionStepPart>(firstCount, lastCount, stepDouble);
  }
  Number const lowest = Number(firstCount) * *step;
  Number const highest = Number(lastCount) * *step;
  bool const wraps = lowest.compare(kLongLowest) < 0 || highest.compare(kLongHighest) > 0;
  if ((wraps && !wrapsHarmlessly(domain, *step)) || !reaches(domain, lowest, highest) ||
      !mayMeetFractionalStep(domain, firstCount, lastCount)) {
    return nullptr;
  }
  return std::make_unique<IntegerPart>(firstCount, lastCount, *step);
}

// --- Grids of big floats

GenPtr singleValue(Number const& value) {
  return std::make_unique<NumberGridPart>(value, Number(0L), 0, 0);
}

// The spacing of the values: "multipleOf" (for whole numbers its least whole multiple, the step
// doubled until whole), 1 for other whole numbers, none for a range.
std::optional<Number> latticeStep(NumericDomain const& domain) {
  if (!domain.multipleOf) {
    return domain.whole ? std::optional(Number(1L).toBigFloat()) : std::nullopt;
  }
  Number const step = domain.multipleOf->toBigFloat();
  if (!domain.whole || step.isInteger()) return step;
  std::optional<Number> const doubling =
      leastPowerOfTwo([&](Number const& power) { return (step * power).isInteger(); });
  if (!doubling) refuse();
  return step * *doubling;
}

// The multiple of `step` nearest to `bound` on its allowed side (1: of a lower bound, -1: of an
// upper one) that the check of the value accepts; none where the big floats hold none near it.
std::optional<Number> multipleBeside(NumericDomain const& domain, Bound const& bound,
                                     Number const& step, int side) {
  Number const quotient = bound.value / step;
  Number const nearest = side > 0 ? ceilingOf(quotient) : floorOf(quotient);
  // One step further for an exclusive bound that is a multiple itself.
  std::vector<Number> counts{nearest, nearest + Number(static_cast<long>(side))};
  if (std::optional<Number> coarse = coarseCount(quotient, side)) counts.push_back(*coarse);
  for (Number const& count : counts) {
    Number const value = count * step;
    if (within(bound, value, side) && allows(domain, value)) return value;
  }
  return std::nullopt;
}

// The count of steps from the origin towards `end` (side 1: above it, -1: below it), within the
// longs; 0 where the big floats round the value there off the multiples.
long stepsTowards(NumericDomain const& domain, Number const& origin, Number const& end,
                  Number const& step, int side) {
  Number count = floorOf(magnitudeOf(end - origin) / step);
  if (count.compare(kLongHighest) > 0) count = kLongHighest;
  long const steps = side * count.toBigFloat().toLong();
  return allows(domain, step * steps + origin) ? steps : 0;
}

// The multiples from first to last, counted from the one nearest to zero, which all of them meet
// where few of the others are exact (a step of 1e-400 has no exact multiple between 1 and 2).
GenPtr latticeGrid(NumericDomain const& domain, Number const& first, Number const& last,
                   Number const& step) {
  Number origin = first;
  if (last.compare(0L) < 0) {
    origin = last;
  } else if (first.compare(0L) < 0) {
    origin = Number(0L).toBigFloat();
  }
  return std::make_unique<NumberGridPart>(origin, step,
                                          stepsTowards(domain, origin, first, step, -1),
                                          stepsTowards(domain, origin, last, step, 1));
}

GenPtr latticePart(NumericDomain const& domain, Number const& step) {
  std::optional<Number> const first = multipleBeside(domain, domain.drawLow, step, 1);
  std::optional<Number> const last = multipleBeside(domain, domain.drawHigh, step, -1);
  if (first && last && *first <= *last) return latticeGrid(domain, *first, *last, step);
  // None in the draw range: the nearest beyond it.
  if (first && within(domain.high, *first, -1)) return singleValue(*first);
  if (last && within(domain.low, *last, 1)) return singleValue(*last);
  refuse();
}

// The allowed range next to the schema's lower bound, else its upper one, as wide as the bound is
// far from zero (at least 1): for a draw range that is empty after rounding (1e400 + 10 is 1e400),
// too narrow for the big floats, or outside the format's range.
std::optional<std::pair<Bound, Bound>> rangeBesideBound(NumericDomain const& domain) {
  if (domain.low) {
    Number const width = std::max(magnitudeOf(domain.low->value), Number(1L));
    Bound high{domain.low->value.toBigFloat() + width};
    if (domain.high && domain.high->value <= high.value) high = *domain.high;
    return std::pair(*domain.low, high);
  }
  if (!domain.high) return std::nullopt;
  Number const width = std::max(magnitudeOf(domain.high->value), Number(1L));
  return std::pair(Bound{domain.high->value.toBigFloat() - width}, *domain.high);
}

// Evenly spaced values from low to high; none where the range holds none, or where the big floats
// cannot place one inside an exclusive end (the range of 10 above an exclusive 1e300).
GenPtr spanGrid(Bound const& low, Bound const& high) {
  if (!spans(low, high)) return nullptr;
  if (low.value == high.value) return singleValue(low.value);
  Number const spacing = (high.value.toBigFloat() - low.value) / kSpanSpacings;
  long const first = low.exclusive ? 1 : 0;
  long const last = kSpanSpacings - (high.exclusive ? 1 : 0);
  if (!within(low, spacing * first + low.value, 1) ||
      !within(high, spacing * last + low.value, -1)) {
    return nullptr;
  }
  return std::make_unique<NumberSpanPart>(low.value, spacing, first, last);
}

GenPtr spanPart(NumericDomain const& domain) {
  if (GenPtr part = spanGrid(domain.drawLow, domain.drawHigh)) return part;
  if (std::optional<std::pair<Bound, Bound>> const beside = rangeBesideBound(domain)) {
    if (GenPtr part = spanGrid(beside->first, beside->second)) return part;
  }
  refuse();
}

GenPtr gridPart(NumericDomain const& domain) {
  if (std::optional<Number> const step = latticeStep(domain)) return latticePart(domain, *step);
  return spanPart(domain);
}

}  // namespace

GenPtr GenFactory::handleIntegerSchema(Schema const* schema) const {
  NumericDomain const domain = numericDomain(schema, *configuration_, true);
  if (GenPtr part = machineIntegerPart(schema, *configuration_, domain)) return part;
  return gridPart(domain);
}

GenPtr GenFactory::handleNumberSchema(Schema const* schema) const {
  NumericDomain const domain = numericDomain(schema, *configuration_, false);
  if (GenPtr part = machineNumberPart(schema, *configuration_, domain)) return part;
  return gridPart(domain);
}

}  // namespace corvane::jv_generator
