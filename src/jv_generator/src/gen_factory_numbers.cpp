// The factory's numeric schemas. Their values are the numbers within the schema's bounds and the
// range of its format ("int32", "int64", "float", "double": a double reader takes a magnitude
// beyond the largest double for infinity), whole where its type or format asks it, and multiples
// of its "multipleOf", read as the decimal its text writes (number/decimal.h: 0.1 is one tenth,
// and 1e17 is no multiple of 1.5 though a double divides it without remainder); they are drawn
// between its bounds, the configuration's range standing in for a bound it lacks.
//
// Longs and doubles draw them wherever those hold such values, with the parts and the engine steps
// samples have always had, so samples stay the same from version to version. Where they do not
// (bounds or a step beyond 64 bits or the doubles, a step whose multiples the doubles do not write,
// a range between two neighbouring doubles, no multiple in the configuration's range, an empty
// range after rounding) the values come from a grid of big floats or a lattice of the step's
// multiples instead, reaching past the configuration's range to the value the schema allows
// nearest to it. A schema that allows none is refused with NoValueError "No sample value satisfies
// the schema".

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "bounds.h"
#include "corvane/jv_generator/configuration.h"
#include "corvane/number/decimal.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "gen_factory.h"
#include "no_value.h"
#include "parts/integer.h"
#include "parts/number.h"

namespace corvane::jv_generator {
namespace {

using number::Decimal;
using number::Number;
using openapi::Schema;

constexpr long kLongLowest = std::numeric_limits<long>::min();
constexpr long kLongHighest = std::numeric_limits<long>::max();
// The whole numbers "int32" allows.
constexpr long kInt32Lowest = std::numeric_limits<std::int32_t>::min();
constexpr long kInt32Highest = std::numeric_limits<std::int32_t>::max();
// The largest magnitudes "float" and "double" allow.
constexpr double kFloatLargest = std::numeric_limits<float>::max();
constexpr double kDoubleLargest = std::numeric_limits<double>::max();
// How many equal spacings a grid divides a range into: a power of two, so that the spacing is
// exact.
constexpr long kSpanSpacings = 1L << 20;
// A fractional "multipleOf" is left to the check of each value a machine part draws, which draws a
// value again a dozen times at most: the part serves where at least one value in this many
// passes...
constexpr unsigned long kPassingShare = 8;
// ...counted over a range of fewer values than this; a longer one is judged by the step.
constexpr unsigned long kScannedCounts = 64;
// The shortest text of the double nearest to a decimal of up to this many significant digits is
// that decimal.
constexpr long kDoubleDigits = 15;
// A lattice spread over a range draws counts of up to this many digits, plus one: a double
// writes the multiples of as many digits, and the longs hold the counts.
constexpr long kCountDigits = 14;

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

// The exponent of the leading digit of a finite non-zero number, as its text writes it.
long leadingExponent(Number const& value) {
  Decimal const decimal = *number::decimalOf(value);
  return decimal.exponent + static_cast<long>(decimal.digits.size()) - 1;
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
         (!domain.multipleOf || number::isExactMultiple(value, *domain.multipleOf));
}

std::optional<Bound> schemaBound(openapi::EffectiveBound const& bound) {
  if (!bound) return std::nullopt;
  return Bound{bound->first, bound->second};
}

std::optional<Number> bigFloatOf(std::optional<Bound> const& bound) {
  if (!bound) return std::nullopt;
  return bound->value.toBigFloat();
}

// The largest magnitude of a floating-point format.
std::optional<double> formatLargest(Schema const* schema) {
  if (hasFormat(schema, "float")) return kFloatLargest;
  if (hasFormat(schema, "double")) return kDoubleLargest;
  return std::nullopt;
}

// The range of a numeric format.
std::optional<Range<Number>> formatRange(Schema const* schema) {
  if (hasFormat(schema, "int32")) return Range<Number>{kInt32Lowest, kInt32Highest};
  if (hasFormat(schema, "int64")) return Range<Number>{kLongLowest, kLongHighest};
  if (std::optional<double> const largest = formatLargest(schema)) {
    return Range<Number>{-*largest, *largest};
  }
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

// Whether the values a machine part draws for the counts first..last (`valueOf` each), checked one
// by one against a fractional "multipleOf", pass it often enough (see kPassingShare); a range too
// long to count passes where `longRangePasses`.
template <typename ValueOf>
bool passesOften(NumericDomain const& domain, long first, long last, ValueOf const& valueOf,
                 bool longRangePasses) {
  if (!domain.multipleOf || domain.multipleOf->isInteger()) return true;
  unsigned long const width = static_cast<unsigned long>(last) - static_cast<unsigned long>(first);
  if (width >= kScannedCounts) return longRangePasses;
  unsigned long passing = 0;
  for (unsigned long offset = 0; offset <= width; ++offset) {
    // Counted from `first` unsigned: a range may end at the largest long.
    long const count = static_cast<long>(static_cast<unsigned long>(first) + offset);
    passing += allows(domain, valueOf(count)) ? 1 : 0;
  }
  return passing > 0 && passing * kPassingShare >= width + 1;
}

// Whether the whole values first..last pass a fractional "multipleOf" often enough: over a long
// range one in its least whole multiple does (one in 201 for 100.5).
bool wholesPassOften(NumericDomain const& domain, long first, long last) {
  if (!domain.multipleOf || domain.multipleOf->isInteger()) return true;
  Decimal const passingWholeStep{false, std::to_string(kPassingShare), 0};
  return passesOften(
      domain, first, last, [](long count) { return Number(count); },
      number::leastWholeMultiple(*domain.multipleOf) <= passingWholeStep);
}

// Whether the multiples of the fractional step between min and max are exact doubles often enough
// for the products FractionStepPart draws: each such multiple of at most kDoubleDigits digits is
// the text of a double, and the products land on them at least two times in five. Beyond, few or
// none are (1.5 times the counts near 1e17 gives 1e17, no multiple, and neighbours 16 apart).
bool doublesWriteMultiples(NumericDomain const& domain, double min, double max) {
  double const largest = std::max(std::fabs(min), std::fabs(max));
  if (largest == 0) return true;
  if (!std::isfinite(largest)) return false;
  long const stepExponent = number::decimalOf(*domain.multipleOf)->exponent;
  return leadingExponent(Number(largest)) - stepExponent < kDoubleDigits;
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
  // The integer the step's text writes, which a double beyond 2^53 need not hold (the double
  // 4.611686018427388e18 holds 2^62).
  return number::numberOf(*number::decimalOf(*domain.multipleOf))->toLong();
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
      !wholesPassOften(domain, first, last)) {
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
  if (std::optional<double> const largest = formatLargest(schema)) {
    min = std::max(min, -*largest);
    max = std::min(max, *largest);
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
  // A fraction the doubles round has no multiples among theirs but 0, and products of one they
  // hold are seldom multiples where its multiples outgrow them.
  if (!step &&
      (domain.multipleOf->compare(stepDouble) != 0 || !doublesWriteMultiples(domain, min, max))) {
    return nullptr;
  }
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
    auto const product = [stepDouble](long count) {
      return Number(static_cast<double>(count) * stepDouble);
    };
    if (!reaches(domain, lowest, highest) ||
        !passesOften(domain, firstCount, lastCount, product, true)) {
      return nullptr;
    }
    return std::make_unique<FractionStepPart>(firstCount, lastCount, stepDouble);
  }
  Number const lowest = Number(firstCount) * *step;
  Number const highest = Number(lastCount) * *step;
  bool const wraps = lowest.compare(kLongLowest) < 0 || highest.compare(kLongHighest) > 0;
  if ((wraps && !wrapsHarmlessly(domain, *step)) || !reaches(domain, lowest, highest) ||
      !wholesPassOften(domain, firstCount, lastCount)) {
    return nullptr;
  }
  return std::make_unique<IntegerPart>(firstCount, lastCount, *step);
}

// --- Lattices of multiples

// The lattice of the values: the multiples of "multipleOf" as the decimal its text writes (for
// whole numbers its least whole multiple), of 1 for other whole numbers; none for a range.
std::optional<Lattice> latticeOf(NumericDomain const& domain) {
  if (!domain.multipleOf) {
    return domain.whole ? std::optional(Lattice{Number(1L).toBigFloat(), 0}) : std::nullopt;
  }
  Decimal const step = domain.whole ? number::leastWholeMultiple(*domain.multipleOf)
                                    : *number::decimalOf(*domain.multipleOf);
  return Lattice{Number(step.digits).toBigFloat(), step.exponent};
}

// The lattice coarsened by powers of ten (their multiples are multiples still) until the multiples
// from low to high, and the next ones past them, have at most Lattice::kDigits digits, and their
// count has at most kCountDigits + 1 digits, so that draws spread over the range (a step of 1e-400
// from 0 to 10 is drawn in steps of 1e-14).
Lattice coarsened(Lattice lattice, Bound const& low, Bound const& high) {
  for (Number const* end : {&low.value, &high.value}) {
    if (*end) {
      lattice.scale = std::max(lattice.scale, leadingExponent(*end) - (Lattice::kDigits - 2));
    }
  }
  Number const width = high.value.toBigFloat() - low.value;
  if (width.compare(0L) > 0) {
    lattice.scale = std::max(lattice.scale,
                             leadingExponent(width) - leadingExponent(lattice.unit) - kCountDigits);
  }
  return lattice;
}

// A schema bound is held as the number its text reads to (a double bound as its binary value),
// and values are checked against that; the decimal its author wrote may lie further in: -1e39
// holds -999999999999999939709166371603178586112. Multiples of a fine step fall between the two,
// and are kept inside both. That decimal is known for a double whose shortest text has at most
// kDoubleDigits digits (any such decimal reads back to that double, so it is the one written;
// 9223372036854775807.5 reads as 2^63, which writes 9223372036854776000), and for every other
// number.
std::optional<Decimal> writtenDecimal(std::optional<Bound> const& bound) {
  if (!bound) return std::nullopt;
  Decimal decimal = *number::decimalOf(bound->value);
  bool const known = bound->value.storageType() != Number::StorageType::Double ||
                     static_cast<long>(decimal.digits.size()) <= kDoubleDigits;
  return known ? std::optional(std::move(decimal)) : std::nullopt;
}

bool withinWritten(std::optional<Bound> const& bound, Number const& value, int side) {
  std::optional<Decimal> const written = writtenDecimal(bound);
  if (!written) return true;
  auto const order = *number::decimalOf(value) <=> *written;
  return order == 0 ? !bound->exclusive : (order > 0) == (side > 0);
}

// Whether the check of the value passes a multiple and it lies within the bounds as written too.
bool serves(NumericDomain const& domain, Number const& value) {
  return allows(domain, value) && withinWritten(domain.low, value, 1) &&
         withinWritten(domain.high, value, -1);
}

// Whether the decimal a multiple's text writes lies within the bounds as held. A run of multiples
// draws those whose texts lie between its ends' texts, and a double's text may lie past the
// number it holds (the double 0.7 holds 0.69999999999999995559..., the largest double more than
// 1.7976931348623157e308): an end may lie so where the next multiple in does not.
bool textWithinBounds(NumericDomain const& domain, std::optional<Number> const& value) {
  if (!value) return false;
  Number const text = number::bigFloatOf(*number::decimalOf(*value));
  return within(domain.low, text, 1) && within(domain.high, text, -1);
}

// What a multiple beside a bound is sought for: an end of a run of multiples, all of which the
// part may draw, or a single value.
enum class Use { runEnd, single };

// The count of the multiple nearest to `bound` on its allowed side (1: of a lower bound, -1: of an
// upper one) that serves; none where the lattice writes none there. The multiples are sought
// beside the number held for the bound and beside the decimal the schema's bound writes, which
// lie many steps apart for a fine step (towards -1e39; at the largest double's text).
std::optional<Number> countBeside(NumericDomain const& domain, Lattice const& lattice,
                                  Bound const& bound, int side, Use use) {
  std::optional<Bound> const& schemaBound = side > 0 ? domain.low : domain.high;
  Number const& written = schemaBound ? schemaBound->value : bound.value;
  Number const starts[] = {bound.value.toBigFloat(),
                           number::bigFloatOf(*number::decimalOf(written))};
  std::optional<Number> nearest;
  for (Number const& start : starts) {
    Number const quotient = start / lattice.spacing();
    Number const rounded = side > 0 ? ceilingOf(quotient) : floorOf(quotient);
    // The quotient is rounded, so the count before may reach the start too; the one after
    // serves an exclusive bound that is a multiple itself.
    for (long const offset : {-1L, 0L, 1L}) {
      Number const count = rounded + Number(offset * side);
      std::optional<Number> const value = lattice.multiple(count);
      if (!value || !within(bound, *value, side) || !serves(domain, *value)) continue;
      if (use == Use::runEnd && !textWithinBounds(domain, value) &&
          !textWithinBounds(domain, lattice.multiple(count + Number(static_cast<long>(side))))) {
        continue;
      }
      if (!nearest || count.compare(*nearest) == -side) nearest = count;
      break;
    }
  }
  return nearest;
}

// The multiples from first to last (counts), fewer than the longs count (see coarsened).
GenPtr latticeRun(Lattice const& lattice, Number const& first, Number const& last) {
  return std::make_unique<LatticePart>(lattice, first, 0, (last - first).toBigFloat().toLong());
}

GenPtr latticePart(NumericDomain const& domain, Lattice const& step) {
  Lattice const lattice = coarsened(step, domain.drawLow, domain.drawHigh);
  std::optional<Number> const first = countBeside(domain, lattice, domain.drawLow, 1, Use::runEnd);
  std::optional<Number> const last = countBeside(domain, lattice, domain.drawHigh, -1, Use::runEnd);
  if (first && last && *first <= *last) return latticeRun(lattice, *first, *last);
  // None in the draw range: the nearest beyond it.
  std::optional<Number> single = countBeside(domain, lattice, domain.drawLow, 1, Use::single);
  if (!single) single = countBeside(domain, lattice, domain.drawHigh, -1, Use::single);
  if (!single) refuse();
  return latticeRun(lattice, *single, *single);
}

// --- Grids of big floats

GenPtr singleValue(Number const& value) {
  return std::make_unique<NumberGridPart>(value, Number(0L), 0, 0);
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
  if (std::optional<Lattice> const step = latticeOf(domain)) return latticePart(domain, *step);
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
