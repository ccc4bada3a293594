/*
 * Compiles one draft-6 schema object into its keyword list. "$id" is read first so its base URL is
 * known before anything else compiles, and "$ref" is tried next. The annotation keywords are
 * always compiled, while the validating keywords are compiled only when no "$ref" keyword was
 * created. The finished list is handed to the schema, and the draft-06 meta-schema is loaded from
 * the built-in schemas by its URI.
 */
#include "draft6/draft6_dialect.h"

#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/dialect_registry.h"
#include "draft4/all_of_keyword.h"
#include "draft4/any_of_keyword.h"
#include "draft4/count_keywords.h"
#include "draft4/default_keyword.h"
#include "draft4/definitions_keyword.h"
#include "draft4/dependencies_keyword.h"
#include "draft4/description_keyword.h"
#include "draft4/draft4_dialect.h"
#include "draft4/enum_keyword.h"
#include "draft4/format_keyword.h"
#include "draft4/items_keyword_group.h"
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
#include "draft6/bound_keywords.h"
#include "draft6/const_keyword.h"
#include "draft6/contains_keyword_group.h"
#include "draft6/examples_keyword.h"
#include "draft6/id_keyword.h"
#include "draft6/property_names_keyword.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft6 {

void Draft6Dialect::process(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
                            jv::JV const* schemaObject) {
  using namespace draft4;  // NOLINT: most keywords are the draft-4 classes
  JVKeywordList keywords;
  IdKeyword::maybeCreate(context, keywords, schemaObject);
  // Built before "$ref" so that `identifier.pushed()` can be passed to it, and kept alive for the
  // rest of the function, so every keyword compiled below is compiled while it exists.
  draft4::IdentifierScope const identifier(context, schema, schemaObject->property(IdKeyword::Key));

  // A "$ref" is detected by the list growing, because maybeCreate appends only when the key is
  // present: for example, one entry after "$id" and two after "$ref" gives hasRef true.
  std::size_t const before = keywords.size();
  RefKeyword::maybeCreate(context, keywords, schemaObject, identifier.pushed());
  bool const hasRef = keywords.size() > before;
  SchemaKeyword::maybeCreate(context, keywords, schemaObject);
  TitleKeyword::maybeCreate(context, keywords, schemaObject);
  DescriptionKeyword::maybeCreate(context, keywords, schemaObject);
  DefaultKeyword::maybeCreate(context, keywords, schemaObject);
  DefinitionsKeyword::maybeCreate(context, keywords, schemaObject);
  ExamplesKeyword::maybeCreate(context, keywords, schemaObject);
  // Beside "$ref", everything in this block is never compiled, so those keywords are not checked
  // at compile time and never take part in validation.
  if (!hasRef) {
    AllOfKeyword::maybeCreate(context, keywords, schemaObject);
    AnyOfKeyword::maybeCreate(context, keywords, schemaObject);
    OneOfKeyword::maybeCreate(context, keywords, schemaObject);
    NotKeyword::maybeCreate(context, keywords, schemaObject);
    TypeKeyword::maybeCreate(context, keywords, schemaObject);
    // Only "format" receives the dialect's strictFormat setting given at construction.
    FormatKeyword::maybeCreate(context, keywords, schemaObject, strictFormat());
    ConstKeyword::maybeCreate(context, keywords, schemaObject);
    EnumKeyword::maybeCreate(context, keywords, schemaObject);
    MinimumKeyword::maybeCreate(context, keywords, schemaObject);
    MaximumKeyword::maybeCreate(context, keywords, schemaObject);
    ExclusiveMinimumKeyword::maybeCreate(context, keywords, schemaObject);
    ExclusiveMaximumKeyword::maybeCreate(context, keywords, schemaObject);
    MultipleOfKeyword::maybeCreate(context, keywords, schemaObject);
    MinLengthKeyword::maybeCreate(context, keywords, schemaObject);
    MaxLengthKeyword::maybeCreate(context, keywords, schemaObject);
    PatternKeyword::maybeCreate(context, keywords, schemaObject);
    MinItemsKeyword::maybeCreate(context, keywords, schemaObject);
    MaxItemsKeyword::maybeCreate(context, keywords, schemaObject);
    UniqueItemsKeyword::maybeCreate(context, keywords, schemaObject);
    // Called with the default marksEvaluated of false, so matching items are not counted as
    // evaluated.
    ContainsKeywordGroup::maybeCreate(context, keywords, schemaObject);
    ItemsKeywordGroup::maybeCreate(context, keywords, schemaObject);
    PropertiesKeywordGroup::maybeCreate(context, keywords, schemaObject);
    PropertyNamesKeyword::maybeCreate(context, keywords, schemaObject);
    MinPropertiesKeyword::maybeCreate(context, keywords, schemaObject);
    MaxPropertiesKeyword::maybeCreate(context, keywords, schemaObject);
    RequiredKeyword::maybeCreate(context, keywords, schemaObject);
    DependenciesKeyword::maybeCreate(context, keywords, schemaObject);
  }
  // The list is moved into the schema, so the schema owns the keywords from here on.
  setKeywords(schema, std::move(keywords));
}

// Each call goes through loadBuiltInSchema with the draft-06 URI.
JVSchema* Draft6Dialect::metaSchema() { return loadBuiltInSchema(kDraft6Uri); }

}  // namespace corvane::jv::schema::draft6
