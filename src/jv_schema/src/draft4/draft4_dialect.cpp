/*
 * Compiles one draft-4 schema object into its ordered keyword list. process first reads "id" and
 * keeps an IdentifierScope alive for the rest of the call. That scope pushes the id as base URL
 * and registers the schema, so every sibling keyword compiles against that base. "$ref" is tried
 * next, and only when it added nothing are the remaining keywords created in a fixed order. The
 * finished list is handed to setKeywords, and the scope's destructor pops the base URL whether
 * process returns or throws.
 */
#include "draft4/draft4_dialect.h"

#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/dialect_registry.h"
#include "draft4/all_of_keyword.h"
#include "draft4/any_of_keyword.h"
#include "draft4/count_keywords.h"
#include "draft4/default_keyword.h"
#include "draft4/definitions_keyword.h"
#include "draft4/dependencies_keyword.h"
#include "draft4/description_keyword.h"
#include "draft4/enum_keyword.h"
#include "draft4/format_keyword.h"
#include "draft4/id_keyword.h"
#include "draft4/items_keyword_group.h"
#include "draft4/maximum_keyword.h"
#include "draft4/minimum_keyword.h"
#include "draft4/multiple_of_keyword.h"
#include "draft4/not_keyword.h"
#include "draft4/one_of_keyword.h"
#include "draft4/pattern_keyword.h"
#include "draft4/properties_keyword_group.h"
#include "draft4/ref_keyword.h"
#include "draft4/required_keyword.h"
#include "draft4/schema_keyword.h"
#include "draft4/title_keyword.h"
#include "draft4/type_keyword.h"
#include "draft4/unique_items_keyword.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {
namespace {

// "minimum"/"maximum" read their "exclusive" flag beside them (absent means false).
template <typename Keyword>
void maybeCreateLimit(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                      jv::JV const* schemaObject, char const* key, char const* exclusiveKey) {
  // The limit decides everything: with no "minimum"/"maximum" property the exclusive flag is never
  // read, so an "exclusiveMaximum" alone creates no keyword.
  jv::JV const* limit = schemaObject->property(key);
  if (limit == nullptr) return;
  // Kept alive until the function returns, so the key is on the context's path while the keyword
  // is built.
  PathSegment const segment(*context, key);
  jv::JV const* exclusive = schemaObject->property(exclusiveKey);
  // A flag present with the value false behaves like an absent one: both give an inclusive limit.
  bool const isExclusive = exclusive != nullptr && exclusive->booleanValue();
  keywords.push_back(std::make_unique<Keyword>(limit, isExclusive));
}

}  // namespace

// The context is held by reference, so the SchemaContext must outlive the scope.
IdentifierScope::IdentifierScope(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
                                 jv::JV const* identifier)
    : context_(*context) {
  // No identifier: nothing is pushed, pushed_ stays false and the destructor does nothing.
  if (identifier == nullptr) return;
  try {
    context_.pushBaseUrl(identifier->stringValue());
  } catch (jv::JVError const& error) {
    // Rethrown with the same message but attached to the "id" value, so the error points at the
    // offending identifier.
    throw jv::JVError(error.what(), identifier);
  }
  // Set only after pushBaseUrl succeeded, so a throw above leaves nothing for the destructor to
  // pop.
  pushed_ = true;
  context_.setCurrentResource(schema);
  context_.addSchema(schema);
  // Runs after the push, so the schema is marked with the base URL that now includes its own id.
  JVSchemaDialect::markResource(schema, context_.currentBaseUrl());
}

IdentifierScope::~IdentifierScope() {
  // Balances the push in the constructor; it runs when process returns or unwinds from an
  // exception.
  if (pushed_) context_.popBaseUrl();
}

void Draft4Dialect::process(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
                            jv::JV const* schemaObject) {
  JVKeywordList keywords;
  jv::JV const* id = schemaObject->property(IdKeyword::Key);
  // The IdKeyword is added before "$ref" is tried, so it stays in the list even when "$ref" hides
  // the other siblings.
  if (id != nullptr) keywords.push_back(std::make_unique<IdKeyword>(context, id));
  // Declared before any other keyword is compiled, so all of them resolve against this object's
  // base URL.
  IdentifierScope const identifier(context, schema, id);
  // pushed() is true exactly when an "id" was present, because a bad id throws out of the
  // constructor.
  bool const ownBase = identifier.pushed();

  RefKeyword::maybeCreate(context, keywords, schemaObject, ownBase);
  // Entries before the "$ref" attempt number one when an id was pushed and none otherwise, so any
  // extra entry is the RefKeyword. Example: "id" plus "$ref" gives size 2 > 1, so hasRef is true;
  // "id" alone gives 1 > 1, false.
  bool const hasRef = keywords.size() > (ownBase ? 1u : 0u);
  // With a "$ref", every keyword below is skipped, whatever else the object contains.
  if (!hasRef) {
    SchemaKeyword::maybeCreate(context, keywords, schemaObject);
    TitleKeyword::maybeCreate(context, keywords, schemaObject);
    DescriptionKeyword::maybeCreate(context, keywords, schemaObject);
    DefaultKeyword::maybeCreate(context, keywords, schemaObject);
    DefinitionsKeyword::maybeCreate(context, keywords, schemaObject);
    AllOfKeyword::maybeCreate(context, keywords, schemaObject);
    AnyOfKeyword::maybeCreate(context, keywords, schemaObject);
    OneOfKeyword::maybeCreate(context, keywords, schemaObject);
    NotKeyword::maybeCreate(context, keywords, schemaObject);
    TypeKeyword::maybeCreate(context, keywords, schemaObject);
    // The dialect's strictFormat flag decides whether format checks run at validation time.
    FormatKeyword::maybeCreate(context, keywords, schemaObject, strictFormat());
    EnumKeyword::maybeCreate(context, keywords, schemaObject);
    // Draft 4 pairs each limit with a boolean sibling, so these two are read by maybeCreateLimit
    // instead of a per-keyword maybeCreate.
    maybeCreateLimit<MinimumKeyword>(context, keywords, schemaObject, "minimum",
                                     "exclusiveMinimum");
    maybeCreateLimit<MaximumKeyword>(context, keywords, schemaObject, "maximum",
                                     "exclusiveMaximum");
    MultipleOfKeyword::maybeCreate(context, keywords, schemaObject);
    MinLengthKeyword::maybeCreate(context, keywords, schemaObject);
    MaxLengthKeyword::maybeCreate(context, keywords, schemaObject);
    PatternKeyword::maybeCreate(context, keywords, schemaObject);
    MinItemsKeyword::maybeCreate(context, keywords, schemaObject);
    MaxItemsKeyword::maybeCreate(context, keywords, schemaObject);
    UniqueItemsKeyword::maybeCreate(context, keywords, schemaObject);
    // Built as one keyword because "additionalItems" depends on the count that "items" records.
    ItemsKeywordGroup::maybeCreate(context, keywords, schemaObject);
    // One keyword for "properties", "patternProperties" and "additionalProperties", since the last
    // one needs to know which names the first two cover.
    PropertiesKeywordGroup::maybeCreate(context, keywords, schemaObject);
    MinPropertiesKeyword::maybeCreate(context, keywords, schemaObject);
    MaxPropertiesKeyword::maybeCreate(context, keywords, schemaObject);
    RequiredKeyword::maybeCreate(context, keywords, schemaObject);
    DependenciesKeyword::maybeCreate(context, keywords, schemaObject);
  }

  // The list is moved into the schema; the local is empty afterwards.
  setKeywords(schema, std::move(keywords));
}

// Returns the built-in schema loaded for kDraft4Uri.
JVSchema* Draft4Dialect::metaSchema() { return loadBuiltInSchema(kDraft4Uri); }

}  // namespace corvane::jv::schema::draft4
