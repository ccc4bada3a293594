#pragma once

// What the generating parts see of the generator, and the part interface itself.

#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class Node;
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator {

class Configuration;

// Why a value has none: what the generator reports where required content has none.
struct Failure {
  std::string message;
  // Null: at the schema whose part draws the value.
  openapi::Node const* node = nullptr;
  // The place is deeper than samples nest (the reader's nesting, a check that would go deeper
  // than the matcher goes): where no alternative has a value, this is the reason given, not that
  // none has one.
  bool tooDeep = false;
};

// The minimal-standard engine: a seed gives the same values on every platform.
using RNG = std::minstd_rand;

// From this many enclosing objects and arrays on, values are kept minimal so that a schema that
// refers to itself stops: null where allowed, arrays of their fewest items, objects of their
// required properties only, the choice that nests nothing. Values are also kept minimal once the
// generator's size budget is spent, and from fewer levels on when a sample would hold more values
// than the generator allows. A schema whose required content still nests on is followed as deep
// as the reader nests values (openapi::kMaxSchemaNesting schemas, references counted), so every
// finite schema gets its value.
inline constexpr unsigned kMaxDepth = 8;

class Context {
 public:
  virtual Configuration& configuration() = 0;
  virtual RNG& random() = 0;
  // Overwrites `out` with a sample of `schema` through the schema's part; false where the schema
  // has no value there (see GenBase::generate).
  [[nodiscard]] virtual bool generate(openapi::Schema const* schema, jv::JV* out) = 0;
  // Notes why the value being drawn has none, located at `node` (null: at the schema whose part
  // draws it), and returns false, for a part to return.
  virtual bool noValue(std::string_view message, openapi::Node const* node = nullptr,
                       bool tooDeep = false) = 0;
  // The failure noted last.
  virtual Failure const& failure() const = 0;
  // Adds a null property or item to be filled, counted among the values of the sample.
  virtual jv::JV* addProperty(jv::JV* object, std::string const& name) = 0;
  virtual jv::JV* addItem(jv::JV* array) = 0;
  // Removes an array's last item, or an object's property, uncounted.
  virtual void removeLastItem(jv::JV* array) = 0;
  virtual void removeProperty(jv::JV* object, std::string const& name) = 0;
  // As generate, but the value written for `schema` itself must not be null where the schema
  // allows something else: a "oneOf" whose branches allow null in several places.
  [[nodiscard]] virtual bool generateNonNull(openapi::Schema const* schema, jv::JV* out) = 0;
  // Whether the value being generated was asked for through generateNonNull.
  virtual bool avoidsNull() const = 0;
  // Whether the sample is searched widely, as none was found as drawn: a choice that stays minimal
  // draws among its branches that nest nothing instead of taking the first.
  virtual bool searchesWidely() const = 0;
  // Whether `value` satisfies `schema` as a whole (compositions included).
  virtual bool matches(openapi::Schema const* schema, jv::JV const* value) = 0;
  // Empties a value so that it can be drawn again. Parts never draw into a value that holds one:
  // what a check found valid there is forgotten with it.
  virtual void discard(jv::JV* value) = 0;
  // A value already drawn (and maybe found valid) is about to change in place: what the checks
  // found of it is forgotten.
  virtual void changing(jv::JV const* value) = 0;
  // Whether a value that failed its check may be drawn again, counting the redraw: every search
  // for a valid value shares one budget for the whole value, so that nested searches cannot
  // multiply their attempts.
  virtual bool takeRedraw() = 0;
  // Where a schema allows anything: the integer 42.
  virtual void generateTruthy(jv::JV* out) = 0;
  // One more, or one less, object or array encloses the value being generated.
  virtual void enterLevel() = 0;
  virtual void leaveLevel() = 0;
  // Whether the value being generated has used up the generator's size budget.
  virtual bool budgetSpent() const = 0;
  // Whether the value being written now is to be minimal: at the depth limit (kMaxDepth, or fewer
  // levels when the sample outgrew what it may hold), after many hand-overs from schema to schema,
  // or past the budget. Parts that draw otherwise ask it first.
  virtual bool staysMinimal() = 0;
  virtual ~Context();
};

// One more level of nesting for the lifetime of the scope.
class LevelScope {
 public:
  explicit LevelScope(Context& context) : context_(context) { context_.enterLevel(); }
  ~LevelScope() { context_.leaveLevel(); }
  LevelScope(LevelScope const&) = delete;
  LevelScope& operator=(LevelScope const&) = delete;

 private:
  Context& context_;
};

// One generating part per schema, fixed when built. Parts draw only from context.random() and
// the fake-data source, and reach nested schemas only through the context.
class GenBase {
 public:
  virtual ~GenBase();
  // Overwrites `out` with one sample; false where the schema has no value (a minimum count above
  // its cap, an enum without a value of its type, a choice none of whose branches has one...),
  // after Context::noValue says why. An optional place that holds such a schema is left out;
  // required content passes the failure on. Failing is a return, not an exception: a failed draw
  // deep in a recursive schema is common while a sample is searched for, and unwinding hundreds of
  // levels for each would cost far more than the drawing. A failure without a node is located at
  // the part's schema by the generator.
  [[nodiscard]] virtual bool generate(Context& context, jv::JV* out) = 0;
};

using GenPtr = std::unique_ptr<GenBase>;

}  // namespace corvane::jv_generator
