#include "draft2019_09/draft2019_09_dialect.h"

#include "corvane/jv_schema/builtin_schemas.h"
#include "corvane/jv_schema/dialect_registry.h"
#include "draft2019_09/anchor_keyword.h"
#include "draft2019_09/content_keyword_group.h"
#include "draft2019_09/defs_keyword.h"
#include "draft2019_09/dependent_keywords.h"
#include "draft2019_09/items_keyword_group.h"
#include "draft2019_09/recursive_keywords.h"
#include "draft2019_09/simple_keywords.h"
#include "draft2019_09/unevaluated_keywords.h"
#include "draft2020_12/dynamic_keywords.h"
#include "draft2020_12/items_keyword_group.h"
#include "draft4/all_of_keyword.h"
#include "draft4/any_of_keyword.h"
#include "draft4/count_keywords.h"
#include "draft4/default_keyword.h"
#include "draft4/dependencies_keyword.h"
#include "draft4/description_keyword.h"
#include "draft4/draft4_dialect.h"
#include "draft4/enum_keyword.h"
#include "draft4/format_keyword.h"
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
#include "draft7/annotation_keywords.h"
#include "draft7/conditional_keyword_group.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft2019_09 {

void compileLaterDraft(LaterDraft draft, bool strictFormat,
                       std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
                       jv::JV const* schemaObject) {
  using namespace draft4;  // NOLINT: most keywords are classes of the earlier drafts
  using namespace draft6;  // NOLINT
  using namespace draft7;  // NOLINT
  bool const is202012 = draft == LaterDraft::Draft202012;
  JVKeywordList keywords;
  draft6::IdKeyword::maybeCreate(context, keywords, schemaObject);
  draft4::IdentifierScope const identifier(context, schema,
                                           schemaObject->property(draft6::IdKeyword::Key));
  // Beside its siblings, "$ref" resolves against the object's own "$id" like they do.
  RefKeyword::maybeCreate(context, keywords, schemaObject, false);
  SchemaKeyword::maybeCreate(context, keywords, schemaObject);
  TitleKeyword::maybeCreate(context, keywords, schemaObject);
  DescriptionKeyword::maybeCreate(context, keywords, schemaObject);
  CommentKeyword::maybeCreate(context, keywords, schemaObject);
  DefaultKeyword::maybeCreate(context, keywords, schemaObject);
  DefsKeyword::maybeCreate(context, keywords, schemaObject);
  if (is202012) {
    draft2020_12::DynamicAnchorKeyword::maybeCreate(context, keywords, schemaObject, schema);
    draft2020_12::DynamicRefKeyword::maybeCreate(context, keywords, schemaObject);
  } else {
    RecursiveAnchorKeyword::maybeCreate(context, keywords, schemaObject, schema);
    RecursiveRefKeyword::maybeCreate(context, keywords, schemaObject);
  }
  AnchorKeyword::maybeCreate(context, keywords, schemaObject, schema);
  VocabularyKeyword::maybeCreate(context, keywords, schemaObject);
  DeprecatedKeyword::maybeCreate(context, keywords, schemaObject);
  ExamplesKeyword::maybeCreate(context, keywords, schemaObject);
  ReadOnlyKeyword::maybeCreate(context, keywords, schemaObject);
  WriteOnlyKeyword::maybeCreate(context, keywords, schemaObject);
  AllOfKeyword::maybeCreate(context, keywords, schemaObject);
  AnyOfKeyword::maybeCreate(context, keywords, schemaObject, true);
  OneOfKeyword::maybeCreate(context, keywords, schemaObject);
  NotKeyword::maybeCreate(context, keywords, schemaObject);
  ConditionalKeywordGroup::maybeCreate(context, keywords, schemaObject);
  TypeKeyword::maybeCreate(context, keywords, schemaObject);
  FormatKeyword::maybeCreate(context, keywords, schemaObject, strictFormat);
  ConstKeyword::maybeCreate(context, keywords, schemaObject);
  EnumKeyword::maybeCreate(context, keywords, schemaObject);
  draft6::MinimumKeyword::maybeCreate(context, keywords, schemaObject);
  draft6::MaximumKeyword::maybeCreate(context, keywords, schemaObject);
  ExclusiveMinimumKeyword::maybeCreate(context, keywords, schemaObject);
  ExclusiveMaximumKeyword::maybeCreate(context, keywords, schemaObject);
  MultipleOfKeyword::maybeCreate(context, keywords, schemaObject);
  MinLengthKeyword::maybeCreate(context, keywords, schemaObject);
  MaxLengthKeyword::maybeCreate(context, keywords, schemaObject);
  PatternKeyword::maybeCreate(context, keywords, schemaObject);
  draft2019_09::ContentKeywordGroup::maybeCreate(context, keywords, schemaObject, true);
  if (is202012) draft2020_12::ItemsKeywordGroup::maybeCreate(context, keywords, schemaObject);
  MinItemsKeyword::maybeCreate(context, keywords, schemaObject);
  MaxItemsKeyword::maybeCreate(context, keywords, schemaObject);
  UniqueItemsKeyword::maybeCreate(context, keywords, schemaObject);
  if (!is202012) draft2019_09::ItemsKeywordGroup::maybeCreate(context, keywords, schemaObject);
  ContainsKeywordGroup::maybeCreate(context, keywords, schemaObject, is202012);
  PropertiesKeywordGroup::maybeCreate(context, keywords, schemaObject);
  MinPropertiesKeyword::maybeCreate(context, keywords, schemaObject);
  MaxPropertiesKeyword::maybeCreate(context, keywords, schemaObject);
  RequiredKeyword::maybeCreate(context, keywords, schemaObject);
  PropertyNamesKeyword::maybeCreate(context, keywords, schemaObject);
  DependentSchemasKeyword::maybeCreate(context, keywords, schemaObject);
  DependentRequiredKeyword::maybeCreate(context, keywords, schemaObject);
  DependenciesKeyword::maybeCreate(context, keywords, schemaObject);
  UnevaluatedItemsKeyword::maybeCreate(context, keywords, schemaObject);
  UnevaluatedPropertiesKeyword::maybeCreate(context, keywords, schemaObject);
  JVSchemaDialect::trackEvaluation(schema);
  JVSchemaDialect::setKeywords(schema, std::move(keywords));
}

void Draft201909Dialect::process(std::shared_ptr<SchemaContext> const& context, JVSchema* schema,
                                 jv::JV const* schemaObject) {
  compileLaterDraft(LaterDraft::Draft201909, strictFormat(), context, schema, schemaObject);
}

JVSchema* Draft201909Dialect::metaSchema() { return loadBuiltInSchema(kDraft201909Uri); }

}  // namespace corvane::jv::schema::draft2019_09
