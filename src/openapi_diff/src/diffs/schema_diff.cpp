/*
 * Compares two schemas keyword by keyword. process wraps compare in compareOnce with
 * PairKind::schema, and compare walks a fixed keyword order that sets the output order. Scalars go
 * through compareProperty or compareFlag. Type, enum, required and example lists are matched by
 * membership in local helpers that emit add, remove or modify entries in indexed or named scopes.
 * Single subschemas recurse through a new SchemaDiff in the keyword's scope, and schema lists
 * recurse pair by pair by position. Discriminator, xml and externalDocs get their own child
 * comparers, and the inherited pass runs last.
 */
#include "diffs/schema_diff.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "corvane/jv/jv.h"
#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/schema_type.h"
#include "corvane/openapi/xml.h"
#include "diffs/compare.h"
#include "diffs/discriminator_diff.h"
#include "diffs/external_documentation_diff.h"
#include "diffs/xml_diff.h"
#include "pair_comparison.h"

namespace corvane::openapi_diff {

using openapi::Schema;

namespace {

using SubSchema = Schema const* (Schema::*)() const;
using ListEntry = Schema const* (Schema::*)(std::size_t) const;
using ListOf = openapi::SchemaPlaceList const& (Schema::*)() const;

// A null schema counts as having an empty list, so positional loops over a missing side see zero
// entries.
std::size_t listSize(Schema const* schema, ListOf list) {
  return schema != nullptr ? (schema->*list)().size() : 0;
}

// Past the end of a list this returns null, so the longer list's extra entries are paired with
// null.
Schema const* listEntry(Schema const* schema, ListOf list, ListEntry entry, std::size_t index) {
  return index < listSize(schema, list) ? (schema->*entry)(index) : nullptr;
}

// Types are matched by membership, not by position, so a type is only ever added or removed. Each
// index is the type's position in its own list. For example, source [string] and dest [string,
// null] give one add of "null" at index 1.
void compareTypes(Schema const* source, Schema const* dest, Context& context) {
  constexpr ConfigKey key = ConfigKey::schema_type;
  // One plain scope wraps all the indexed entries for this keyword.
  auto const outer = context.enterScope(source, dest, key);
  if (dest != nullptr) {
    std::size_t i = 0;
    for (openapi::SchemaType const type : dest->types()) {
      if (source == nullptr || !source->hasType(type)) {
        auto const guard = context.enterScope(source, dest, key, i);
        context.maybeEmitPropertyAdd(key, dest, std::string(openapi::schemaTypeToString(type)));
      }
      // The counter advances for every type, including matched ones, so indexes stay true list
      // positions.
      ++i;
    }
  }
  if (source != nullptr) {
    std::size_t i = 0;
    for (openapi::SchemaType const type : source->types()) {
      if (dest == nullptr || !dest->hasType(type)) {
        auto const guard = context.enterScope(source, dest, key, i);
        context.maybeEmitPropertyRemove(key, source,
                                        std::string(openapi::schemaTypeToString(type)));
      }
      ++i;
    }
  }
}

// Enum values are matched by hasEnumValue. New values are added at their destination index and
// missing ones removed at their source index. Values found on both sides then get a positional
// modify pass.
void compareEnums(Schema const* source, Schema const* dest, Context& context) {
  constexpr ConfigKey key = ConfigKey::schema_enum;
  auto const outer = context.enterScope(source, dest, key);
  if (dest != nullptr) {
    auto const& values = dest->enums();
    for (std::size_t i = 0; i < values.size(); ++i) {
      // A value the source also holds is not added. It is handled by the kept pass below instead.
      if (source != nullptr && source->hasEnumValue(values[i].get())) continue;
      auto const guard = context.enterScope(source, dest, key, i);
      context.maybeEmitPropertyAdd(key, dest, values[i].get());
    }
  }
  if (source != nullptr) {
    auto const& values = source->enums();
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (dest != nullptr && dest->hasEnumValue(values[i].get())) continue;
      auto const guard = context.enterScope(source, dest, key, i);
      context.maybeEmitPropertyRemove(key, source, values[i].get());
    }
  }
  if (source != nullptr && dest != nullptr) {
    // A kept value is compared with what the source holds at its position; past the end of the
    // source list there is nothing to compare it with, and it is kept, so nothing is recorded.
    auto const& oldValues = source->enums();
    auto const& values = dest->enums();
    // The loop stops at the shorter list. For example, source [a] and dest [a, b] give an add of b
    // at index 1, and the kept pass only visits index 0.
    for (std::size_t i = 0; i < values.size() && i < oldValues.size(); ++i) {
      // A value new to the destination was already reported as added, so it is skipped here.
      if (!source->hasEnumValue(values[i].get())) continue;
      auto const guard = context.enterScope(source, dest, key, i);
      context.maybeEmitPropertyModify(key, dest, oldValues[i].get(), values[i].get());
    }
  }
}

// Required names are matched by count on the other side's required() collection. The index is the
// name's position in its own collection's iteration order.
void compareRequired(Schema const* source, Schema const* dest, Context& context) {
  constexpr ConfigKey key = ConfigKey::schema_required;
  auto const outer = context.enterScope(source, dest, key);
  if (dest != nullptr) {
    std::size_t i = 0;
    for (std::string const& name : dest->required()) {
      if (source == nullptr || source->required().count(name) == 0) {
        auto const guard = context.enterScope(source, dest, key, i);
        context.maybeEmitPropertyAdd(key, dest, name);
      }
      // The counter advances for every name, including matched ones, so indexes stay true
      // positions.
      ++i;
    }
  }
  if (source != nullptr) {
    std::size_t i = 0;
    for (std::string const& name : source->required()) {
      if (dest == nullptr || dest->required().count(name) == 0) {
        auto const guard = context.enterScope(source, dest, key, i);
        context.maybeEmitPropertyRemove(key, source, name);
      }
      ++i;
    }
  }
}

// Examples are keyed by name, so scopes are named rather than indexed. Add and remove record only
// the name, while the modify pass passes both JV values.
void compareExamples(Schema const* source, Schema const* dest, Context& context) {
  constexpr ConfigKey key = ConfigKey::schema_examples;
  auto const outer = context.enterScope(source, dest, key);
  if (dest != nullptr) {
    for (auto const& [name, value] : dest->examples()) {
      if (source != nullptr && source->example(name) != nullptr) continue;
      auto const guard = context.enterScope(source, dest, key, name);
      context.maybeEmitPropertyAdd(key, dest, name);
    }
  }
  if (source != nullptr) {
    for (auto const& [name, value] : source->examples()) {
      if (dest != nullptr && dest->example(name) != nullptr) continue;
      auto const guard = context.enterScope(source, dest, key, name);
      context.maybeEmitPropertyRemove(key, source, name);
    }
  }
  if (source != nullptr && dest != nullptr) {
    for (auto const& [name, value] : dest->examples()) {
      // Names missing from the source were already reported as added, so they get no modify.
      jv::JV const* old = source->example(name);
      if (old == nullptr) continue;
      auto const guard = context.enterScope(source, dest, key, name);
      context.maybeEmitPropertyModify(key, dest, old, value.get());
    }
  }
}

}  // namespace

SchemaDiff::~SchemaDiff() = default;

void SchemaDiff::process(Schema const* source, Schema const* dest, Context& context) {
  // The whole keyword walk runs inside compareOnce for this pair, tagged as a schema pair.
  compareOnce(context, source, dest, PairKind::schema, [&] { compare(source, dest, context); });
}

void SchemaDiff::compare(Schema const* source, Schema const* dest, Context& context) {
  // These helpers bind source and dest once, so each keyword line names only its key and accessor.
  auto const text = [&](ConfigKey key, auto get) {
    diffs::compareProperty(context, key, source, dest, get);
  };
  auto const flag = [&](ConfigKey key, auto get) {
    diffs::compareFlag(context, key, source, dest, get);
  };
  // A subschema is compared in its keyword's scope by a child SchemaDiff whose parent is this
  // comparer. A null schema, or a missing subschema, passes null down.
  auto const descend = [&](ConfigKey key, SubSchema sub) {
    auto const guard = context.enterScope(source, dest, key);
    SchemaDiff(this).process(source != nullptr ? (source->*sub)() : nullptr,
                             dest != nullptr ? (dest->*sub)() : nullptr, context);
  };
  auto const positional = [&](ConfigKey key, ListOf list, ListEntry entry) {
    // The count is the longer list's length, so every index on either side is visited. With two
    // source entries and three destination entries, index 2 compares null against destination
    // entry 2.
    std::size_t const count = std::max(listSize(source, list), listSize(dest, list));
    for (std::size_t i = 0; i < count; ++i) {
      // Each position gets its own indexed scope, which closes before the next position opens.
      auto const guard = context.enterScope(source, dest, key, i);
      SchemaDiff(this).process(listEntry(source, list, entry, i), listEntry(dest, list, entry, i),
                               context);
    }
  };

  text(ConfigKey::schema_id, [](Schema const& schema) { return schema.id(); });
  text(ConfigKey::schema_dialect, [](Schema const& schema) { return schema.dialect(); });
  text(ConfigKey::schema_title, [](Schema const& schema) { return schema.title(); });
  text(ConfigKey::schema_description, [](Schema const& schema) { return schema.description(); });
  text(ConfigKey::schema_anchor, [](Schema const& schema) { return schema.anchor(); });
  text(ConfigKey::schema_dynamicAnchor,
       [](Schema const& schema) { return schema.dynamicAnchor(); });
  text(ConfigKey::schema_dynamicRef, [](Schema const& schema) { return schema.dynamicRef(); });
  text(ConfigKey::schema_vocabulary, [](Schema const& schema) { return schema.vocabulary(); });
  text(ConfigKey::schema_default, [](Schema const& schema) { return schema.defaultValue(); });
  // Types are compared after the scalar annotations and before format.
  compareTypes(source, dest, context);
  // Formats have only the modify form: the absent side is null.
  context.maybeEmitPropertyModify(ConfigKey::schema_format, dest != nullptr ? dest : source,
                                  source != nullptr ? source->format() : nullptr,
                                  dest != nullptr ? dest->format() : nullptr);
  // Enum values are compared right after format.
  compareEnums(source, dest, context);
  flag(ConfigKey::schema_deprecated, [](Schema const& schema) { return schema.deprecated(); });
  flag(ConfigKey::schema_readOnly, [](Schema const& schema) { return schema.readOnly(); });
  flag(ConfigKey::schema_writeOnly, [](Schema const& schema) { return schema.writeOnly(); });
  text(ConfigKey::schema_multipleOf, [](Schema const& schema) { return schema.multipleOf(); });
  // The minimum key is compared through effectiveMinimum, and the maximum key through
  // effectiveMaximum below.
  text(ConfigKey::schema_minimum, [](Schema const& schema) { return schema.effectiveMinimum(); });
  text(ConfigKey::schema_maximum, [](Schema const& schema) { return schema.effectiveMaximum(); });
  text(ConfigKey::schema_minLength, [](Schema const& schema) { return schema.minLength(); });
  text(ConfigKey::schema_maxLength, [](Schema const& schema) { return schema.maxLength(); });
  text(ConfigKey::schema_pattern, [](Schema const& schema) { return schema.pattern(); });
  text(ConfigKey::schema_contentEncoding,
       [](Schema const& schema) { return schema.contentEncoding(); });
  text(ConfigKey::schema_contentMediaType,
       [](Schema const& schema) { return schema.contentMediaType(); });
  descend(ConfigKey::schema_contentSchema, &Schema::contentSchema);
  text(ConfigKey::schema_minItems, [](Schema const& schema) { return schema.minItems(); });
  text(ConfigKey::schema_maxItems, [](Schema const& schema) { return schema.maxItems(); });
  flag(ConfigKey::schema_uniqueItems, [](Schema const& schema) { return schema.uniqueItems(); });
  {
    // Unlike allOf, oneOf and anyOf below, prefixItems is first wrapped in a plain keyword scope,
    // so its indexed scopes nest inside it.
    auto const guard = context.enterScope(source, dest, ConfigKey::schema_prefixItems);
    positional(ConfigKey::schema_prefixItems, &Schema::prefixItems, &Schema::prefixItem);
  }
  descend(ConfigKey::schema_items, &Schema::items);
  descend(ConfigKey::schema_contains, &Schema::contains);
  text(ConfigKey::schema_minContains, [](Schema const& schema) { return schema.minContains(); });
  text(ConfigKey::schema_maxContains, [](Schema const& schema) { return schema.maxContains(); });
  descend(ConfigKey::schema_unevaluatedItems, &Schema::unevaluatedItems);
  text(ConfigKey::schema_minProperties,
       [](Schema const& schema) { return schema.minProperties(); });
  text(ConfigKey::schema_maxProperties,
       [](Schema const& schema) { return schema.maxProperties(); });
  // Required names are compared between the property-count limits and the property subschemas.
  compareRequired(source, dest, context);
  descend(ConfigKey::schema_additionalProperties, &Schema::additionalProperties);
  descend(ConfigKey::schema_propertyNames, &Schema::propertyNames);
  descend(ConfigKey::schema_unevaluatedProperties, &Schema::unevaluatedProperties);
  // &Schema::allOf serves as both arguments. The parameter types ListOf and ListEntry select the
  // list overload and the indexed overload.
  positional(ConfigKey::schema_allOf, &Schema::allOf, &Schema::allOf);
  positional(ConfigKey::schema_oneOf, &Schema::oneOf, &Schema::oneOf);
  positional(ConfigKey::schema_anyOf, &Schema::anyOf, &Schema::anyOf);
  descend(ConfigKey::schema_not, &Schema::notSchema);
  descend(ConfigKey::schema_if, &Schema::ifSchema);
  descend(ConfigKey::schema_then, &Schema::thenSchema);
  descend(ConfigKey::schema_else, &Schema::elseSchema);
  // Named examples follow the conditional subschemas.
  compareExamples(source, dest, context);
  {
    // A missing schema or discriminator passes null to the child comparer, and the same applies to
    // xml and externalDocs below.
    auto const guard = context.enterScope(source, dest, ConfigKey::schema_discriminator);
    DiscriminatorDiff(this).process(source != nullptr ? source->discriminator() : nullptr,
                                    dest != nullptr ? dest->discriminator() : nullptr, context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::schema_xml);
    XMLDiff(this).process(source != nullptr ? source->xml() : nullptr,
                          dest != nullptr ? dest->xml() : nullptr, context);
  }
  {
    auto const guard = context.enterScope(source, dest, ConfigKey::schema_externalDocs);
    ExternalDocumentationDiff(this).process(source != nullptr ? source->externalDocs() : nullptr,
                                            dest != nullptr ? dest->externalDocs() : nullptr,
                                            context);
  }
  // The inherited pass runs after every keyword and child.
  NodeDiff::process(source, dest, context);
}

}  // namespace corvane::openapi_diff
