#include "gen_factory.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "bounds.h"
#include "corvane/foundation/assert.h"
#include "corvane/foundation/regex.h"
#include "corvane/jv/jv.h"
#include "corvane/jv_generator/configuration.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_format.h"
#include "extra_properties.h"
#include "matcher.h"
#include "no_value.h"
#include "parts/array.h"
#include "parts/boolean.h"
#include "parts/composition.h"
#include "parts/conditional.h"
#include "parts/constant.h"
#include "parts/enum.h"
#include "parts/format_parts.h"
#include "parts/multi_type.h"
#include "parts/no_value_part.h"
#include "parts/object.h"
#include "parts/object_choice.h"
#include "parts/overfull_shape.h"
#include "parts/string.h"
#include "schema_facts.h"
#include "subschemas.h"
#include "value_kind.h"

namespace corvane::jv_generator {
namespace {

using openapi::Schema;
using openapi::SchemaType;

bool isEntryOf(openapi::SchemaPlaceMap const& places, Schema const* schema) {
  return std::any_of(places.begin(), places.end(), [schema](auto const& place) {
    return place.second != nullptr && place.second->template resolveNodeAs<Schema>() == schema;
  });
}

// Whether the schema sits where no value is drawn from it, or where the parts that draw from its
// place leave a false schema out: an object's undeclared properties, the items past the prefix, a
// branch of a condition, "contains"; a schema that is only checked ("not", "if", property names,
// patterns, dependent schemas, "unevaluated*", "contentSchema").
bool isNeverDrawn(Schema const* schema) {
  openapi::Node const* const parentNode = schema->parent();
  if (parentNode == nullptr || parentNode->nodeType() != openapi::NodeType::Schema) return false;
  auto const* const parent = static_cast<Schema const*>(parentNode);
  for (Schema const* place :
       {parent->additionalProperties(), parent->items(), parent->additionalItems(),
        parent->contains(), parent->thenSchema(), parent->elseSchema(), parent->notSchema(),
        parent->ifSchema(), parent->propertyNames(), parent->unevaluatedProperties(),
        parent->unevaluatedItems(), parent->contentSchema()}) {
    if (place == schema) return true;
  }
  return isEntryOf(parent->patternProperties(), schema) ||
         isEntryOf(parent->dependentSchemas(), schema);
}

std::vector<jv::JV const*> enumValues(Schema const* schema) {
  std::vector<jv::JV const*> values;
  for (auto const& value : schema->enums()) values.push_back(value.get());
  return values;
}

// The branches of "oneOf", else those of "anyOf".
std::vector<Schema const*> choiceBranches(Schema const* schema) {
  std::vector<Schema const*> branches = resolvedSchemas(schema->oneOf());
  if (branches.empty()) branches = resolvedSchemas(schema->anyOf());
  return branches;
}

// Whether a branch without type lists properties or required names of its own, which serve the
// object schema beside it.
bool addsToTheObject(std::vector<Schema const*> const& branches) {
  return std::any_of(branches.begin(), branches.end(), [](Schema const* branch) {
    return branch->types().empty() &&
           (!branch->properties().empty() || !branch->required().empty());
  });
}

// Whether a schema says something about the kind of its values.
bool isShaped(Schema const* schema) {
  return !schema->types().empty() || !schema->enums().empty() || !schema->allOf().empty() ||
         !schema->oneOf().empty() || !schema->anyOf().empty();
}

// Several definitions of one property that cannot be merged, in the order they are tried: the
// first that lists its values (the others are wider types of the same), then those that shape
// their values, later ones first (later branches narrow earlier ones) and those that do not allow
// null before those that do, then the rest.
std::vector<Schema const*> definitionsByNarrowness(std::vector<Schema const*> definitions) {
  std::vector<Schema const*> ordered;
  // The definitions are distinct, so those taken are those the predicate holds for.
  auto const take = [&](auto const& predicate) {
    auto const taken = [&](Schema const* definition) {
      return definition != nullptr && predicate(definition);
    };
    std::copy_if(definitions.rbegin(), definitions.rend(), std::back_inserter(ordered), taken);
    std::erase_if(definitions, taken);
  };
  auto const firstWithEnum =
      std::find_if(definitions.begin(), definitions.end(), [](Schema const* definition) {
        return definition != nullptr && !definition->enums().empty();
      });
  if (firstWithEnum != definitions.end()) {
    ordered.push_back(*firstWithEnum);
    definitions.erase(firstWithEnum);
  }
  take([](Schema const* definition) {
    return isShaped(definition) && !definition->hasType(SchemaType::Null);
  });
  take([](Schema const* definition) { return isShaped(definition); });
  take([](Schema const*) { return true; });
  return ordered;
}

bool hasNumericBounds(Schema const* schema) {
  return schema->minimum() || schema->maximum() || schema->multipleOf() ||
         !std::holds_alternative<std::monostate>(schema->exclusiveMinimum()) ||
         !std::holds_alternative<std::monostate>(schema->exclusiveMaximum());
}

jv::JV const kFortyTwo(42L);

// The refusal of an object whose bounds no value of its properties meets.
NoValueError const kNoValue("No sample value satisfies the schema", nullptr);

// How deep properties declared by several branches are merged, as objects of their own.
constexpr unsigned kMaxMergeDepth = 4;

// The part `build` makes; where it cannot make one, a part that fails with why (located at
// `schema` unless the failure names a node) when a value is asked of it, so that an optional place
// that holds the schema is left out.
template <typename Build>
GenPtr partOrRefusal(Build const& build, Schema const* schema) {
  try {
    return build();
  } catch (std::bad_alloc const&) {
    throw;
  } catch (std::exception const& error) {
    auto const* const located = dynamic_cast<openapi::NodeError const*>(&error);
    openapi::Node const* const node =
        located != nullptr && located->node() != nullptr ? located->node() : schema;
    return std::make_unique<NoValuePart>(error.what(), node);
  }
}

}  // namespace

void GenFactory::handle(Schema const* schema) {
  // A part depends only on its schema and the settings, so one built for an earlier root serves.
  if (parts_.contains(schema)) return;
  GenPtr part = partOrRefusal(
      [&] {
        GenPtr built = buildPart(schema);
        if (!built || schema->ifSchemaNode() == nullptr) return built;
        return GenPtr(std::make_unique<ConditionalPart>(
            schema, std::move(built), branchObject(schema, schema->thenSchema()),
            branchObject(schema, schema->elseSchema())));
      },
      schema);
  if (part) parts_[schema] = std::move(part);
}

GenPtr GenFactory::buildPart(Schema const* schema) const {
  if (schema->isFalsy()) {
    if (isNeverDrawn(schema)) return nullptr;
    return std::make_unique<NoValuePart>("Cannot generate a JV object for a falsy schema", schema);
  }
  if (schema->isTruthy()) return std::make_unique<TruthyPart>();
  openapi::SchemaTypeSet const types = schema->types();
  if (types.empty()) return handleUntypedSchema(schema);
  // A typed schema that lists its values as branches ("oneOf" of consts and the like) and adds no
  // properties of its own: its value is a branch's, unless a branch adds properties to its object.
  if (schema->enums().empty() && schema->properties().empty() && schema->allOf().empty()) {
    std::vector<Schema const*> branches = choiceBranches(schema);
    if (!branches.empty() && !(types.has(SchemaType::Object) && addsToTheObject(branches))) {
      return std::make_unique<ChoicePart>(std::move(branches), !schema->oneOf().empty(), facts_);
    }
  }
  if (!schema->enums().empty() && !(types.size() == 1 && types.has(SchemaType::Boolean))) {
    return handleTypedEnum(schema);
  }
  if (types.size() > 1) return handleMultiTypeSchema(schema);
  return handleTypeOf(schema, types.at(0));
}

GenPtr GenFactory::handleTypedEnum(Schema const* schema) const {
  std::vector<jv::JV const*> values;
  for (jv::JV const* value : enumValues(schema)) {
    for (SchemaType const type : schema->types()) {
      if (hasKind(value, type)) {
        values.push_back(value);
        break;
      }
    }
  }
  return std::make_unique<EnumPart>(std::move(values));
}

GenPtr GenFactory::handleUntypedSchema(Schema const* schema) const {
  if (!schema->enums().empty()) return std::make_unique<EnumPart>(enumValues(schema));
  if (!schema->allOf().empty()) return handleAllOf(schema);
  std::vector<Schema const*> branches = choiceBranches(schema);
  if (!branches.empty()) {
    return std::make_unique<ChoicePart>(std::move(branches), !schema->oneOf().empty(), facts_);
  }
  // 42 stands for "anything", unless the schema's numeric bounds rule it out.
  if (hasNumericBounds(schema) && !Matcher().matches(schema, &kFortyTwo)) {
    return handleNumberSchema(schema);
  }
  return std::make_unique<TruthyPart>();
}

GenPtr GenFactory::handleAllOf(Schema const* schema) const {
  if (facts_.objectLike(schema)) return handleObjectSchema(schema);
  for (Schema const* branch : resolvedSchemas(schema->allOf())) {
    if (isShaped(branch)) return std::make_unique<BranchPart>(branch);
  }
  return std::make_unique<TruthyPart>();
}

bool GenFactory::allObjectLike(std::vector<Schema const*> const& definitions) const {
  return std::all_of(definitions.begin(), definitions.end(), [this](Schema const* schema) {
    return schema != nullptr && facts_.objectLike(schema);
  });
}

GenPtr GenFactory::handleBooleanSchema(Schema const* schema) const {
  if (schema->enums().empty()) return std::make_unique<BooleanPart>();
  bool allowsTrue = false;
  bool allowsFalse = false;
  for (auto const& value : schema->enums()) {
    if (!value->isBoolean()) continue;
    (value->booleanValue() ? allowsTrue : allowsFalse) = true;
  }
  if (allowsTrue && allowsFalse) return std::make_unique<BooleanPart>();
  if (allowsTrue) return std::make_unique<TruePart>();
  if (allowsFalse) return std::make_unique<FalsePart>();
  throw std::runtime_error("Boolean schema with no true or false value");
}

GenPtr GenFactory::handleStringSchema(Schema const* schema) const {
  if (openapi::SchemaFormat const* format = schema->format()) {
    if (GenPtr part = formatPart(format->name())) {
      // A pattern the engine refuses refuses the schema beside a format as it does alone (in
      // RegexPart): no value could be checked against it.
      if (auto const& pattern = schema->pattern()) Regex const compiled(*pattern);
      return part;
    }
  }
  Range<unsigned long> const length =
      resolveCountRange(schema->minLength(), schema->maxLength(), configuration_->minLength(),
                        configuration_->maxLength(), kMaxLengthCap);
  if (auto const& pattern = schema->pattern()) {
    // A pattern's samples are as long as the pattern makes them, within the schema's bounds.
    return std::make_unique<RegexPart>(
        *pattern, schema->minLength().value_or(0),
        std::min<unsigned long>(schema->maxLength().value_or(kMaxLengthCap), kMaxLengthCap));
  }
  unsigned long const longest = std::min<unsigned long>(length.max, textLength_);
  return std::make_unique<StringPart>(length.min, std::max(length.min, longest));
}

GenPtr GenFactory::handleArraySchema(Schema const* schema) const {
  Range<unsigned long> count =
      resolveCountRange(schema->minItems(), schema->maxItems(), configuration_->minItems(),
                        configuration_->maxItems(), kMaxItemsCap);
  unsigned long fewest = schema->minItems().value_or(0);
  ArrayItems items;
  for (std::size_t i = 0; i < schema->prefixItems().size(); ++i) {
    items.prefix.push_back(schema->prefixItem(i));
  }
  Schema const* const rest = itemsPastPrefix(schema);
  if (rest != nullptr && rest->isFalsy()) {
    // No item past the prefix is allowed.
    count.max = std::min<unsigned long>(count.max, items.prefix.size());
  } else {
    items.rest = rest;
  }
  Schema const* const contains = schema->contains();
  unsigned long const wanted = schema->minContains().value_or(1);
  if (contains != nullptr && !contains->isFalsy() && wanted > 0) {
    items.contains = contains;
    items.containsCount = wanted;
    unsigned long const least = std::min<unsigned long>(count.max, items.prefix.size() + wanted);
    count.min = std::max(count.min, least);
    fewest = std::max(fewest, least);
  }
  return std::make_unique<ArrayPart>(std::move(items), count.min, count.max, fewest,
                                     schema->uniqueItems());
}

GenPtr GenFactory::handleObjectSchema(Schema const* schema) const {
  GenPtr object = buildObjectPart({schema}, schema->minProperties(), schema->maxProperties(), 0);
  auto const [choice, branches] = objectChoice(schema);
  if (choice == nullptr) return object;
  std::vector<GenPtr> objects;
  bool const exclusive = !choice->oneOf().empty();
  for (Schema const* branch : branches) {
    std::set<std::string> leftOut;
    // A property that another branch requires would make the value match that one too.
    if (exclusive) leftOut = requiredByOthers(branches, branch);
    objects.push_back(mergedObjectPart(schema, branch, leftOut));
  }
  // Drawn as the alternatives of several types are: one at random, the first where values stay
  // minimal, the others where one has no value.
  return std::make_unique<ObjectChoicePart>(std::move(object), choice,
                                            std::make_unique<MultiTypePart>(std::move(objects)));
}

GenFactory::ObjectChoice GenFactory::objectChoice(Schema const* schema) const {
  if (std::vector<Schema const*> branches = objectBranches(schema); !branches.empty()) {
    return {schema, std::move(branches)};
  }
  for (Schema const* entry : resolvedSchemas(schema->allOf())) {
    if (!entry->types().empty() || facts_.objectLike(entry)) continue;
    if (std::vector<Schema const*> branches = objectBranches(entry); !branches.empty()) {
      return {entry, std::move(branches)};
    }
  }
  return {};
}

std::vector<Schema const*> GenFactory::objectBranches(Schema const* schema) const {
  std::vector<Schema const*> branches = choiceBranches(schema);
  // A branch of other types cannot take the object; one without type adds its keywords to it.
  std::erase_if(branches, [this](Schema const* branch) {
    return !branch->types().empty() && !facts_.objectLike(branch);
  });
  return branches;
}

std::set<std::string> GenFactory::requiredByOthers(std::vector<Schema const*> const& branches,
                                                   Schema const* branch) const {
  std::set<std::string> const& own = facts_.objectShape({branch})->required;
  std::set<std::string> names;
  for (Schema const* other : branches) {
    if (other == branch) continue;
    for (std::string const& name : facts_.objectShape({other})->required) {
      if (own.count(name) == 0) names.insert(name);
    }
  }
  return names;
}

GenPtr GenFactory::branchObject(Schema const* schema, Schema const* branch) const {
  if (branch == nullptr || branch->isFalsy() || !facts_.objectLike(schema)) return nullptr;
  if (!branch->types().empty() && !facts_.objectLike(branch)) return nullptr;
  return mergedObjectPart(schema, branch);
}

GenPtr GenFactory::mergedObjectPart(Schema const* schema, Schema const* branch,
                                    std::set<std::string> const& leftOut) const {
  // Built apart from the parts of the schemas it merges: a failure is this object's own.
  return partOrRefusal(
      [&] {
        return buildObjectPart({schema, branch}, schema->minProperties(), schema->maxProperties(),
                               0, leftOut);
      },
      branch);
}

GenPtr GenFactory::buildObjectPart(std::vector<Schema const*> const& shapes,
                                   std::optional<std::size_t> const& minProperties,
                                   std::optional<std::size_t> const& maxProperties,
                                   unsigned mergeDepth,
                                   std::set<std::string> const& leftOut) const {
  if (facts_.mergesTooMany(shapes)) return std::make_unique<OverfullShapePart>(shapes.front());
  std::shared_ptr<ObjectShape const> const shape = facts_.objectShape(shapes);
  // A kept shape has no property with too many definitions; a merge of several may.
  bool const kept = shapes.size() == 1;
  if (!kept && hasTooManyDefinitions(*shape)) {
    return std::make_unique<OverfullShapePart>(shapes.front());
  }
  std::shared_ptr<ObjectProperties const> properties =
      leftOut.empty() ? objectProperties(shape, kept, mergeDepth)
                      : buildObjectProperties(*shape, mergeDepth, leftOut);
  std::size_t const requiredCount = properties->required.size();
  std::size_t const optionalCount = properties->optional.size();
  std::size_t const total = requiredCount + optionalCount;
  if (maxProperties && *maxProperties < requiredCount) {
    throw std::runtime_error("Max properties is greater than the number of optional properties");
  }
  unsigned long const maxOptional =
      maxProperties ? std::min(*maxProperties, total) - requiredCount : optionalCount;
  unsigned long minOptional = optionalCount;
  if (minProperties) {
    minOptional = *minProperties > requiredCount ? *minProperties - requiredCount : 0;
  } else if (maxProperties && *maxProperties < total) {
    minOptional = 0;
  }
  ExtraProperties extras;
  if (minProperties && *minProperties > total) {
    // More properties than the schema declares: the declared ones all, and undeclared ones
    // where "additionalProperties" or "patternProperties" allow them.
    extras = extraProperties(shapes.front(), shape->properties, *minProperties - total);
    if (total + extras.size() < *minProperties) throw kNoValue;
    minOptional = std::min(minOptional, maxOptional);
  }
  if (minOptional > maxOptional) throw kNoValue;
  unsigned long const fewestOptional = minProperties ? minOptional : 0;
  return std::make_unique<ObjectPart>(std::move(properties), minOptional, maxOptional,
                                      fewestOptional, std::move(extras));
}

std::shared_ptr<ObjectProperties const> GenFactory::objectProperties(
    std::shared_ptr<ObjectShape const> const& shape, bool kept, unsigned mergeDepth) const {
  if (!kept || mergeDepth != 0) return buildObjectProperties(*shape, mergeDepth);
  if (auto const found = objectProperties_.find(shape.get()); found != objectProperties_.end()) {
    return found->second;
  }
  std::shared_ptr<ObjectProperties const> built = buildObjectProperties(*shape, mergeDepth);
  objectProperties_.emplace(shape.get(), built);
  return built;
}

std::shared_ptr<ObjectProperties const> GenFactory::buildObjectProperties(
    ObjectShape const& shape, unsigned mergeDepth, std::set<std::string> const& leftOut) const {
  auto built = std::make_shared<ObjectProperties>();
  for (auto const& [name, definitions] : shape.properties) {
    if (leftOut.count(name) != 0 && shape.required.count(name) == 0) continue;
    Schema const* property = definitions.front();
    if (definitions.size() > 1) {
      // A property that several branches declare must satisfy them all: object definitions are
      // merged like the branches themselves, others give way to the narrowest.
      if (mergeDepth < kMaxMergeDepth && allObjectLike(definitions)) {
        built->merged[name] =
            buildObjectPart(definitions, std::nullopt, std::nullopt, mergeDepth + 1);
      } else {
        std::vector<Schema const*> ordered = definitionsByNarrowness(definitions);
        if (!ordered.empty()) {
          std::vector<Schema const*> branches;
          for (Schema const* definition : ordered) {
            std::vector<Schema const*> const choices = choiceBranches(definition);
            branches.insert(branches.end(), choices.begin(), choices.end());
          }
          built->merged[name] =
              std::make_unique<DefinitionsPart>(std::move(ordered), std::move(branches));
        }
      }
      property = nullptr;
    }
    (shape.required.count(name) != 0 ? built->required : built->optional)
        .emplace_back(name, property);
  }
  // A required name declared nowhere is still required: it gets 42, which any schema allows.
  for (std::string const& name : shape.required) {
    if (shape.properties.count(name) == 0) built->required.emplace_back(name, nullptr);
  }
  return built;
}

GenPtr GenFactory::handleMultiTypeSchema(Schema const* schema) const {
  std::vector<GenPtr> alternatives;
  // A fixed order, whatever the order of the document.
  for (SchemaType const type :
       {SchemaType::Null, SchemaType::Boolean, SchemaType::Integer, SchemaType::Number,
        SchemaType::String, SchemaType::Object, SchemaType::Array}) {
    if (!schema->hasType(type)) continue;
    // A type without a value leaves the others.
    alternatives.push_back(partOrRefusal([&] { return handleTypeOf(schema, type); }, schema));
  }
  return std::make_unique<MultiTypePart>(std::move(alternatives),
                                         schema->hasType(SchemaType::Null));
}

GenPtr GenFactory::handleTypeOf(Schema const* schema, SchemaType type) const {
  switch (type) {
    case SchemaType::Null:
      return std::make_unique<NullPart>();
    case SchemaType::Boolean:
      return handleBooleanSchema(schema);
    case SchemaType::Integer:
      return handleIntegerSchema(schema);
    case SchemaType::Number:
      return handleNumberSchema(schema);
    case SchemaType::String:
      return handleStringSchema(schema);
    case SchemaType::Object:
      return handleObjectSchema(schema);
    case SchemaType::Array:
      return handleArraySchema(schema);
  }
  corvane::unreachable(nullptr, "src/jv_generator/src/gen_factory", __LINE__);
}

}  // namespace corvane::jv_generator
