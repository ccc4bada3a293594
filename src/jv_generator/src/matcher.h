#pragma once

// Tells whether a value satisfies a schema, read from the model as the generator reads it, so the
// generator can check what its parts cannot promise by construction: a "oneOf" value that also
// matches another branch, a value that "not" rules out, branches of "allOf" that disagree, the
// keywords that no part draws ("if", "contains", "dependentSchemas" and the like). It covers every
// keyword that constrains values: types, enum, bounds, lengths, pattern, the formats the program
// checks (corvane/jv/format_checks.h; others, declared by a configuration, pass), items, contains,
// properties, property names, dependencies, "unevaluatedProperties"/"unevaluatedItems" and the
// compositions and conditions. "additionalItems" is taken for the items past a non-empty
// "prefixItems" when "items" is absent, as the older drafts that have it read it. Annotations
// (content encoding and media type among them) are not checked. Patterns are compiled once per
// matcher; one that does not compile (or hits the match limit) refuses the value, since it could
// not be checked.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "address_table.h"
#include "corvane/foundation/regex.h"
#include "corvane/openapi/waiting_answers.h"
#include "scalar_pool.h"
#include "work_budget.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class Schema;
}  // namespace corvane::openapi

namespace corvane::jv_generator {

class Matcher {
 public:
  // Each question asked costs a unit of `budget`, when there is one.
  explicit Matcher(WorkBudget* budget = nullptr);
  ~Matcher();
  Matcher(Matcher const&) = delete;
  Matcher& operator=(Matcher const&) = delete;

  // Whether the part of `schema` may draw a value that breaks it, so that the value is checked
  // where the schema is and drawn again there: compositions, whose parts serve one branch or a
  // merge of branches and ignore "not"; the keywords no part draws by itself (conditions,
  // "contains", dependencies, property names and patterns, "unevaluated*"); a "oneOf"/"anyOf" or
  // an enum beside other constraints of the schema's own, which its branch or listed value need
  // not meet; a format beside a pattern or length bounds, or one no part draws (its parts draw the
  // format alone); a fractional "multipleOf". A bare "anyOf" is safe: its value is a branch's, and
  // that branch was checked itself if it needed to be. Worked out once per schema.
  bool needsCheck(openapi::Schema const* schema);

  // Throws TooDeepError, located at the schema where the check stops, for a check that goes
  // deeper than the matcher goes (see Reach): what lies deeper is never taken as matched.
  bool matches(openapi::Schema const* schema, jv::JV const* value);
  // A composition's value found to match: later checks of the enclosing values take it as
  // matched instead of walking it again. Valid only while the value lives unchanged.
  void remember(openapi::Schema const* schema, jv::JV const* value);
  // Forgets what was remembered: the values checked may change now.
  void forgetAll();
  // A new value is searched for: the answers about texts and numbers kept from the last search
  // are dropped, so that they do not pile up over many values.
  void startSearch();

 private:
  // Whether the schema accepts every value (1), no value (-1) or depends on it (0).
  int truthiness(openapi::Schema const* schema);
  bool matchesKind(openapi::Schema const* schema, jv::JV const* value) const;
  bool matchesNumber(openapi::Schema const* schema, jv::JV const* value) const;
  bool matchesString(openapi::Schema const* schema, jv::JV const* value);
  bool matchesArray(openapi::Schema const* schema, jv::JV const* value);
  bool matchesObject(openapi::Schema const* schema, jv::JV const* value);
  // The members against their declarations (properties, patterns, "additionalProperties"), and
  // the required names; matchesDeclaredMembers looks up the declared ones only, for a schema that
  // says nothing of the others.
  bool matchesMembers(openapi::Schema const* schema, jv::JV const* value);
  bool matchesDeclaredMembers(openapi::Schema const* schema, jv::JV const* value);
  bool matchesContains(openapi::Schema const* schema, jv::JV const* value);
  bool matchesPropertyNames(openapi::Schema const* schema, jv::JV const* value);
  bool matchesDependencies(openapi::Schema const* schema, jv::JV const* value);
  bool matchesCompositions(openapi::Schema const* schema, jv::JV const* value);
  bool matchesCondition(openapi::Schema const* schema, jv::JV const* value);
  // "unevaluatedProperties" and "unevaluatedItems", once the schema's other keywords matched
  // (unevaluated.cpp).
  bool matchesUnevaluated(openapi::Schema const* schema, jv::JV const* value);
  // The members and items of a value that `schema`, which the value matches, evaluates: through
  // its own keywords and the subschemas that apply in place and match. `outermost`: the schema
  // whose "unevaluated*" asks, which does not count as evaluating everything itself.
  struct Evaluated;
  void collectEvaluated(openapi::Schema const* schema, jv::JV const* value, bool outermost,
                        Evaluated& evaluated);
  // By the schema's own keywords, and by the subschemas that apply in place.
  void collectOwnEvaluated(openapi::Schema const* schema, jv::JV const* value, bool outermost,
                           Evaluated& evaluated);
  void collectInPlaceEvaluated(openapi::Schema const* schema, jv::JV const* value,
                               Evaluated& evaluated);
  // The compiled pattern of `schema`. A pattern that does not compile, or whose search gives up
  // (the match limit), leaves the value unchecked: the check stops with NoValueError, the engine's
  // message, located at `schema`, so that the value is refused whatever surrounds the pattern
  // (counting it as no match would turn into a match under "not" or beside another "oneOf" branch).
  Regex const& regex(openapi::Schema const* schema, std::string const& pattern);
  bool searches(openapi::Schema const* schema, std::string const& pattern, std::string_view text);

  using Check = std::pair<openapi::Schema const*, jv::JV const*>;
  struct CheckHash {
    std::size_t operator()(Check const& check) const {
      return std::hash<void const*>()(check.first) * 31 + std::hash<void const*>()(check.second);
    }
  };
  // A check being answered: where the answers decided below it start, the outermost check a cut
  // below it went back to, and whether a cut below it took it to hold.
  struct Frame {
    std::size_t waitingMark;
    std::size_t cutTo;
    bool assumed;
  };

  // How a check reaches its schema, and so which depth it counts toward. Down into the value (the
  // root, a member, an item) or through a negation: as deep as the reader nests schemas,
  // openapi::kMaxSchemaNesting levels. Through a composition on the same value ("allOf" entries, a
  // reference beside keywords, "anyOf" and "oneOf" branches, conditions, dependent schemas, and
  // the walk that collects what "unevaluated*" leaves), which the generator follows in any number
  // (it merges entries and dependent schemas into one shape, and takes the branch of a choice that
  // nests nothing): as deep as the stack allows (kMaxInPlaceDepth, matcher.cpp), so that rings of
  // them (schemas that each extend the next, a base that lists its subtypes) are checked round.
  enum class Reach { nested, inPlace };
  // One level of the check under way for the lifetime of the scope. Past the levels its reach
  // allows, the check stops, and the whole sample is refused at `schema`.
  class Level {
   public:
    Level(Matcher& matcher, openapi::Schema const* schema, Reach reach);
    ~Level() { --depth_; }
    Level(Level const&) = delete;
    Level& operator=(Level const&) = delete;

   private:
    std::size_t& depth_;
  };

  bool check(openapi::Schema const* schema, jv::JV const* value, Reach reach);
  bool matchesInPlace(openapi::Schema const* schema, jv::JV const* value) {
    return check(schema, value, Reach::inPlace);
  }
  bool matchesHere(openapi::Schema const* schema, jv::JV const* value);
  // The keywords of the value's kind and type, without the subschemas applied in place.
  bool matchesOwnKeywords(openapi::Schema const* schema, jv::JV const* value);
  // A check of a value inside the one being checked. Where the schema applies no subschema to the
  // value itself, nothing below can come back to this check, and the answer, about one of many
  // values, is not worth keeping: it is answered without being recorded on the path or among the
  // answers, which a check of a large sample would spend most of its time on.
  bool matchesNested(openapi::Schema const* schema, jv::JV const* value);
  // Answers a check without entering it, noting that what is found above depends on the check
  // `outermost` of the path.
  bool cut(std::size_t outermost, bool answer);
  void settle(Check const& check, bool answer);
  // Keeps the answer of a check that depends on no check still open.
  void keep(Check const& check, bool answer);

  WorkBudget* budget_;
  // Each pattern compiled, or the engine's refusal of it.
  std::unordered_map<std::string, std::variant<Regex, std::string>> regexes_;
  AddressTable<openapi::Schema const*, bool> needsCheck_;
  // The answers of truthiness, which the model works out anew for each question.
  AddressTable<openapi::Schema const*, int> truthiness_;
  // The levels of the check under way, by reach.
  std::size_t nestedDepth_ = 0;
  std::size_t inPlaceDepth_ = 0;
  AddressTable<Check, bool> remembered_;
  // Texts, numbers, booleans and null are checked as the pool's copies, and the answers about them
  // that depend on no open check are kept for the whole search: they hold for any value of that
  // content, so a text drawn again (a choice that ends in the same enum value each time) is not
  // checked again through every schema its check passes.
  ScalarPool scalars_;
  AddressTable<Check, bool> scalarAnswers_;
  // The answers of the check under way: a schema that several branches reach ("allOf" of the same
  // reference twice, a chain of them) is checked against a value once, not once per path, and a
  // value checked against many definitions is not walked again for each.
  AddressTable<Check, bool> answers_;
  // The checks being answered, outermost first, with where each is on that path. A schema that
  // reaches itself with the same value ("allOf" of a reference to itself, a ring of schemas that
  // each extend the next, a base that lists its subtypes) would never reach a smaller value: a
  // check met again on its own path holds there, the reading of a recursive type. What depended
  // on such a cut waits until the check it went back to is answered. When that check does not
  // hold after all, what was found on the strength of it is forgotten and the answer stands:
  // taking a check to hold can only make more hold, except through a "not" or a "oneOf" that
  // turns the answer round, and those are refused.
  std::vector<Frame> path_;
  AddressTable<Check, std::size_t> onPath_;
  openapi::WaitingAnswers<Check, CheckHash> waiting_;
};

}  // namespace corvane::jv_generator
