#include "corvane/jv_generator/generator.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>

#include "context.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/nesting_limit.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/node_visitor.h"
#include "corvane/openapi/schema.h"
#include "gen_factory.h"
#include "matcher.h"
#include "no_value.h"
#include "schema_facts.h"
#include "self_reference.h"
#include "subschemas.h"
#include "text_size.h"
#include "work_budget.h"

namespace corvane::jv_generator {
namespace {

// From this many schemas generated one within another on (references counted, so parts that only
// hand over to another schema, "oneOf" and "allOf" branches, count too), values are kept minimal,
// as at the depth limit: a choice among schemas that keep handing over to each other takes the
// branch that nests nothing while there is room to.
constexpr unsigned kMinimalSchemaDepth = 32;
// Where a part cannot promise a valid value by construction (compositions), its value is checked
// and drawn again up to this many times...
constexpr unsigned kRedraws = 12;
// ...within this many redraws for one whole value, so that nested compositions cannot multiply
// their attempts.
constexpr unsigned kRedrawBudget = 400;
// Whole values drawn for the root before the schema is given up on.
constexpr unsigned kRootAttempts = 8;
// Steps one sample may take for each value it may hold, redraws included, before it is drawn again
// smaller: the search for a valid value stays in proportion to the values.
constexpr std::size_t kStepsPerValue = 10;
// The size of a sample's text is measured once it holds this many values, again each time it has
// doubled, and once it is complete: measuring costs no more than twice the sample.
constexpr std::size_t kFirstSizing = 4096;

// How the value for the root is searched for.
enum class Search {
  // As the parts draw: a value that breaks its schema where it is drawn is left for the check of
  // the whole sample, which draws the sample again.
  AsDrawn,
  // Where that finds none: a value that still breaks its schema where it is drawn, after drawing
  // from the schema's "allOf" entries too, has none there, so that an optional place holding it is
  // left out; choices take any branch that gives a value. Samples found as drawn never come here,
  // so they stay as they were.
  Widely,
};

// A sample grown past the values or bytes it may hold, or the steps it may take; drawn again
// smaller.
struct OverBudget {
  enum class Past { values, bytes, steps };
  Past past;
};

std::size_t descendantCount(jv::JV const* value) {
  std::size_t count = 0;
  if (value->isArray()) {
    for (jv::JV const* item : value->arrayValue()) count += 1 + descendantCount(item);
  } else if (value->isObject()) {
    for (auto const& member : value->objectValue()) count += 1 + descendantCount(member.second);
  }
  return count;
}

}  // namespace

struct Generator::Impl final : Context {
  explicit Impl(unsigned long engineSeed)
      : seed(static_cast<RNG::result_type>(engineSeed % RNG::modulus)), rng(seed) {}

  Configuration& configuration() override { return config; }
  RNG& random() override { return rng; }
  bool generate(openapi::Schema const* target, jv::JV* out) override;
  bool noValue(std::string_view message, openapi::Node const* node, bool tooDeep) override {
    lastFailure.message = message;
    lastFailure.node = node;
    lastFailure.tooDeep = tooDeep;
    return false;
  }
  Failure const& failure() const override { return lastFailure; }
  bool generateNonNull(openapi::Schema const* target, jv::JV* out) override {
    nonNullAsked = true;
    return generate(target, out);
  }
  bool avoidsNull() const override { return avoidingNull; }
  bool searchesWidely() const override { return search == Search::Widely; }
  bool matches(openapi::Schema const* target, jv::JV const* value) override {
    return matcher.matches(target, value);
  }
  bool takeRedraw() override {
    if (redrawsLeft == 0) return false;
    --redrawsLeft;
    return true;
  }
  jv::JV* addProperty(jv::JV* object, std::string const& name) override {
    countValue();
    return object->setNullProperty(name);
  }
  jv::JV* addItem(jv::JV* array) override {
    countValue();
    return array->addNull();
  }
  void removeLastItem(jv::JV* array) override {
    discard(array->arrayValue().back());
    array->removeAt(array->size() - 1);
    --values;
  }
  void removeProperty(jv::JV* object, std::string const& name) override {
    discard(object->property(name));
    object->removeProperty(name);
    --values;
  }
  void changing(jv::JV const* /*value*/) override { matcher.forgetAll(); }
  void discard(jv::JV* value) override {
    // A new value may take the address of one remembered.
    matcher.forgetAll();
    values -= descendantCount(value);
    value->clear();
  }
  void generateTruthy(jv::JV* out) override { out->setNumericValue(42L); }
  void enterLevel() override { ++levels; }
  void leaveLevel() override { --levels; }
  bool budgetSpent() const override { return steps >= limits.budget; }
  bool staysMinimal() override {
    if (levels >= minimalFrom || schemaDepth >= kMinimalSchemaDepth || budgetSpent()) return true;
    drawnAt = std::max(drawnAt, levels + 1);
    return false;
  }
  // Count one step, or one more value, of the sample being generated; throw OverBudget past
  // what it may take.
  void countStep();
  void countValue();
  void checkBytes() const;
  // The value of `target` through its part, checked where the part cannot promise it; false where
  // it has none.
  bool runPart(GenBase& part, openapi::Schema const* target, jv::JV* out);
  bool checkedPart(GenBase& part, openapi::Schema const* target, jv::JV* out);
  // Where a typed schema's own keywords drew no value that its "allOf" entries accept: a value
  // drawn from each entry in turn; whether one matches the schema.
  bool drawnFromEntries(openapi::Schema const* target, jv::JV* out);
  // The failure noted last, thrown.
  [[noreturn]] void refuse() const;
  // One value for the root, its engine started at `start`, within the work left: searched as
  // drawn, then, where that finds none, widely.
  std::unique_ptr<jv::JV> searchValue(RNG const& start);
  // One value searched for one way, drawn again smaller while it is past what it may hold.
  std::unique_ptr<jv::JV> searchAs(RNG const& start, Search way);
  // One sample with values kept minimal from `minimalFrom` levels on, valid for the root.
  std::unique_ptr<jv::JV> generateValid();
  // The failure of a sample that is past what it may hold or take even when kept minimal.
  openapi::NodeError refusal(OverBudget::Past past) const;
  // One more schema generated within the others for the lifetime of the scope, which takes the
  // request to avoid null; restored however the part ends (the budgets end a search with an
  // exception).
  class SchemaLevel {
   public:
    explicit SchemaLevel(Impl& impl)
        : impl_(impl), outerAvoidingNull_(std::exchange(impl.avoidingNull, impl.nonNullAsked)) {
      impl.nonNullAsked = false;
      ++impl.schemaDepth;
    }
    ~SchemaLevel() {
      --impl_.schemaDepth;
      impl_.avoidingNull = outerAvoidingNull_;
    }
    SchemaLevel(SchemaLevel const&) = delete;
    SchemaLevel& operator=(SchemaLevel const&) = delete;

   private:
    Impl& impl_;
    bool outerAvoidingNull_;
  };
  // Why a sample still nesting where the reader stops nesting values, at `target`, has none.
  static std::string nestingRefusal(openapi::Schema const* target);

  openapi::Schema const* schema = nullptr;
  // Why the value drawn last has none, and where.
  Failure lastFailure;
  // Where the engine stood when the last value for the root was found, and the work its search
  // took.
  std::optional<RNG> lastFound;
  std::size_t lastFoundWork = 0;
  PartMap parts;
  ObjectPropertiesMap objectProperties;
  // Set when the configuration or the size limits may have changed: the parts built before are
  // built again for the next root.
  bool settingsChanged = false;
  RNG::result_type seed;
  RNG rng;
  Configuration config;
  unsigned levels = 0;
  // The schemas being generated, one within another.
  std::size_t schemaDepth = 0;
  SizeLimits limits;
  unsigned minimalFrom = kMaxDepth;
  // One more than the most enclosing objects and arrays of a part that drew more than the least
  // its schema allows, in the sample being generated: a sample kept minimal from there on is
  // smaller. 0 when every part drew the least.
  unsigned drawnAt = 0;
  // Steps taken for the value being generated, across its redraws and attempts, and the values it
  // holds now.
  std::size_t steps = 0;
  std::size_t values = 0;
  std::size_t nextSizing = kFirstSizing;
  // The root of the sample being generated.
  jv::JV const* sample = nullptr;
  // Set by generateNonNull for the next schema only; the values below it may be null again.
  bool nonNullAsked = false;
  bool avoidingNull = false;
  SchemaFacts facts;
  // The work left for the value being generated, shared by its drawing and its checks.
  WorkBudget work;
  Matcher matcher{&work};
  unsigned redrawsLeft = 0;
  Search search = Search::AsDrawn;
};

bool Generator::Impl::runPart(GenBase& part, openapi::Schema const* target, jv::JV* out) {
  try {
    return matcher.needsCheck(target) ? checkedPart(part, target, out) : part.generate(*this, out);
  } catch (TooDeepError const& error) {
    return noValue(error.what(), error.node(), true);
  } catch (NoValueError const& error) {
    // A pattern that could not be checked.
    return noValue(error.what(), error.node(), false);
  }
}

bool Generator::Impl::checkedPart(GenBase& part, openapi::Schema const* target, jv::JV* out) {
  if (!part.generate(*this, out)) return false;
  for (unsigned attempt = 0; attempt < kRedraws; ++attempt) {
    if (matcher.matches(target, out)) {
      matcher.remember(target, out);
      return true;
    }
    if (!takeRedraw()) break;
    discard(out);
    if (!part.generate(*this, out)) return false;
  }
  if (matcher.matches(target, out)) {
    matcher.remember(target, out);
    return true;
  }
  // Drawn as its part draws, a value that still breaks its schema is drawn again with the whole
  // sample; searched widely, the schema has no value here.
  if (search == Search::AsDrawn || drawnFromEntries(target, out)) return true;
  return noValue("No sample value satisfies the schema", target, false);
}

bool Generator::Impl::drawnFromEntries(openapi::Schema const* target, jv::JV* out) {
  // An object's part draws the properties of its entries already.
  if (target->types().empty() || target->allOf().empty() || facts.objectLike(target)) {
    return false;
  }
  for (openapi::Schema const* entry : resolvedSchemas(target->allOf())) {
    if (!takeRedraw()) return false;
    discard(out);
    if (generate(entry, out) && matcher.matches(target, out)) {
      matcher.remember(target, out);
      return true;
    }
  }
  return false;
}

void Generator::Impl::refuse() const {
  throw NoValueError(lastFailure.message, lastFailure.node != nullptr ? lastFailure.node : schema);
}

void Generator::Impl::countStep() {
  work.spend();
  if (++steps > kStepsPerValue * limits.maxValues) throw OverBudget{OverBudget::Past::steps};
}

void Generator::Impl::countValue() {
  if (++values > limits.maxValues) throw OverBudget{OverBudget::Past::values};
  if (values < nextSizing) return;
  checkBytes();
  nextSizing *= 2;
}

void Generator::Impl::checkBytes() const {
  if (compactTextSize(sample) > limits.maxBytes) throw OverBudget{OverBudget::Past::bytes};
}

bool Generator::Impl::generate(openapi::Schema const* target, jv::JV* out) {
  countStep();
  auto const found = parts.find(target);
  if (found == parts.end()) {
    throw openapi::NodeError("No sample part was built for this schema", target);
  }
  if (schemaDepth == openapi::kMaxSchemaNesting) {
    return noValue(nestingRefusal(target), target, true);
  }
  SchemaLevel const level(*this);
  bool drawn = false;
  try {
    drawn = runPart(*found->second, target, out);
  } catch (openapi::NodeError const& error) {
    if (error.node() != nullptr) throw;
    throw openapi::NodeError(error.what(), target);
  }
  if (!drawn && lastFailure.node == nullptr) lastFailure.node = target;
  return drawn;
}

Generator::Generator() : Generator(1UL) {}

Generator::Generator(unsigned long seed) : impl_(std::make_unique<Impl>(seed)) {
  impl_->parts.max_load_factor(1.0F);
}

Generator::Generator(openapi::Schema const* schema) : Generator() { setSchema(schema); }

Generator::Generator(openapi::Schema const* schema, unsigned long seed) : Generator(seed) {
  setSchema(schema);
}

Generator::~Generator() = default;

void Generator::setSchema(openapi::Schema const* schema) {
  if (schema == impl_->schema) return;
  impl_->schema = schema;
  impl_->lastFound.reset();
  if (std::exchange(impl_->settingsChanged, false)) {
    impl_->parts.clear();
    impl_->objectProperties.clear();
  }
  GenFactory factory(impl_->parts, impl_->objectProperties, impl_->facts, &impl_->config,
                     impl_->limits.textLength);
  openapi::NodeVisitor visitor(factory);
  visitor.visit(schema);
}

openapi::Schema const* Generator::schema() const { return impl_->schema; }

void Generator::restart() {
  impl_->rng.seed(impl_->seed);
  impl_->lastFound.reset();
}

void Generator::setSizeLimits(SizeLimits const& limits) {
  impl_->limits = limits;
  impl_->settingsChanged = true;
}

Configuration& Generator::configuration() {
  impl_->settingsChanged = true;
  return impl_->config;
}

Configuration const& Generator::configuration() const { return impl_->config; }

std::unique_ptr<jv::JV> Generator::generate() {
  if (impl_->schema == nullptr) {
    throw openapi::NodeError("No schema to generate a sample value for", nullptr);
  }
  RNG const start = impl_->rng;
  // One budget for the value, the search again the way the last value was found included: that
  // search took as much work as it did then, which this value's own search leaves it.
  std::size_t const work = impl_->limits.work;
  std::size_t const reserved = impl_->lastFound ? std::min(impl_->lastFoundWork, work) : 0;
  impl_->work.start(work - reserved);
  impl_->matcher.startSearch();
  try {
    std::unique_ptr<jv::JV> value = impl_->searchValue(start);
    impl_->lastFound = start;
    impl_->lastFoundWork = work - reserved - impl_->work.left();
    return value;
  } catch (openapi::NodeError const&) {
    // A root without any value is refused at once.
    if (!impl_->lastFound) throw;
  }
  // This value's search ran out where an earlier one's did not: it is drawn again the way that one
  // was found, and the values after it draw on from where this search left the engine.
  RNG const after = impl_->rng;
  impl_->work.start(impl_->work.left() + reserved);
  std::unique_ptr<jv::JV> value = impl_->searchValue(*impl_->lastFound);
  impl_->rng = after;
  return value;
}

std::unique_ptr<jv::JV> Generator::Impl::searchValue(RNG const& start) {
  try {
    return searchAs(start, Search::AsDrawn);
  } catch (NoValueError const&) {
    // Searched again with the work left, widely.
  }
  return searchAs(start, Search::Widely);
}

std::unique_ptr<jv::JV> Generator::Impl::searchAs(RNG const& start, Search way) {
  search = way;
  // Each smaller sample draws as the first did, up to where it stops.
  minimalFrom = kMaxDepth;
  while (true) {
    rng = start;
    drawnAt = 0;
    try {
      return generateValid();
    } catch (WorkSpent const&) {
      throw openapi::NodeError("No sample value satisfies the schema", schema);
    } catch (OverBudget const& over) {
      // Kept minimal one level above the deepest part that drew more than its least.
      if (drawnAt > 0) {
        minimalFrom = drawnAt - 1;
        continue;
      }
      throw refusal(over.past);
    }
  }
}

openapi::NodeError Generator::Impl::refusal(OverBudget::Past past) const {
  switch (past) {
    case OverBudget::Past::values:
      return {fmt::format("The generated sample is larger than {} values", limits.maxValues),
              schema};
    case OverBudget::Past::bytes:
      return {fmt::format("The generated sample is larger than {} bytes", limits.maxBytes), schema};
    case OverBudget::Past::steps:
      // Its least content took all the drawing a sample may: the search for a valid one failed.
      break;
  }
  return {"No sample value satisfies the schema", schema};
}

std::string Generator::Impl::nestingRefusal(openapi::Schema const* target) {
  // A schema whose required content nests without end reaches itself; one that does not is
  // deeper than any document written out in full.
  if (reachesItself(target)) return "Schema nests itself too deeply for a sample value";
  return openapi::nestingTooDeepError(target).what();
}

std::unique_ptr<jv::JV> Generator::Impl::generateValid() {
  // The budget and the steps hold for the whole value, every attempt included.
  steps = 0;
  for (unsigned attempt = 0; attempt < kRootAttempts; ++attempt) {
    auto value = std::make_unique<jv::JV>();
    sample = value.get();
    levels = 0;
    schemaDepth = 0;
    nonNullAsked = false;
    avoidingNull = false;
    redrawsLeft = kRedrawBudget;
    matcher.forgetAll();
    values = 1;
    nextSizing = kFirstSizing;
    if (!generate(schema, value.get())) refuse();
    // Every sample is checked as a whole, every part of it walked again: what the checks found
    // where it was drawn may have changed since, and no value is handed out on the strength of
    // an earlier answer.
    matcher.forgetAll();
    if (!matcher.matches(schema, value.get())) continue;
    checkBytes();
    return value;
  }
  throw NoValueError("No sample value satisfies the schema", schema);
}

}  // namespace corvane::jv_generator
