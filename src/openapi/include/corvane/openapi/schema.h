#pragma once

// The Schema Object of OpenAPI 3.0 and 3.1 in one class: the JSON Schema keywords both versions
// allow plus the OpenAPI additions. How the model holds what a document writes:
// - the boolean schema true is an empty Schema, false a Schema whose only content is an empty
// "not";
// - "nullable": true is the type null in the type set when a type came with it, and a flag of its
//   own either way, so that a rewrite gives back "nullable" rather than a type it never named;
// - "const" is an "enum" of one value;
// - "exclusiveMinimum"/"exclusiveMaximum" hold either the 3.0 bool or the 3.1 number;
// - "$defs" and "definitions" share one map; "examples" is a map of named values (OpenAPI's
//   object form) or a list of values (JSON Schema's array form), as the document wrote it;
// - "enum": [] is remembered, as it accepts no value at all.
//
// Sub-schemas live in places: a place owns either an inline Schema or a Reference to a shared one
// (both with this schema as parent). Read accessors answer the resolved schema (null when empty,
// or when the Reference's target is gone); the accessors with a Node suffix answer the stored node.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "corvane/jv/jv.h"
#include "corvane/number/number.h"
#include "corvane/openapi/model_changes.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/schema_type.h"

namespace corvane::openapi {

class Discriminator;
class ExternalDocumentation;
class Reference;
class SchemaDialect;
class SchemaFormat;
class XML;
struct SchemaMemo;

using SchemaPlace = std::unique_ptr<Node>;
using SchemaPlaceList = std::vector<SchemaPlace>;
// Ordered by the bytes of the key.
using SchemaPlaceMap = std::map<std::string, SchemaPlace>;
// Index 0: absent; 1: the 3.0 bool that makes "minimum"/"maximum" exclusive; 2: the 3.1 bound.
using ExclusiveBound = std::variant<std::monostate, bool, number::Number>;
// A bound and whether it is exclusive.
using EffectiveBound = std::optional<std::pair<number::Number, bool>>;

class Schema : public Node {
 public:
  using Examples = std::map<std::string, ModelValue>;
  using Enums = std::vector<ModelValue>;
  using ExampleValues = std::vector<ModelValue>;
  using DependentRequired = std::set<std::pair<std::string, std::string>>;

  explicit Schema(Node* parent);
  ~Schema() override;

  // --- Identifying and annotating keywords ---

  std::optional<std::string> const& id() const { return annotations().id; }
  // Points at a process-wide constant; null when "$schema" is absent.
  SchemaDialect const* dialect() const { return dialect_; }
  std::optional<std::string> const& title() const { return title_; }
  std::optional<std::string> const& description() const { return description_; }
  std::optional<std::string> const& comment() const { return annotations().comment; }
  std::optional<std::string> const& anchor() const { return annotations().anchor; }
  std::optional<std::string> const& dynamicAnchor() const { return annotations().dynamicAnchor; }
  std::optional<std::string> const& dynamicRef() const { return annotations().dynamicRef; }
  std::optional<std::string> const& vocabulary() const { return annotations().vocabulary; }

  void setId(std::string const& id) {
    noteModelChange();
    editAnnotations().id = id;
  }
  void removeId() {
    noteModelChange();
    if (annotations_) annotations_->id.reset();
  }
  void setTitle(std::string const& title) {
    noteModelChange();
    title_ = title;
  }
  void removeTitle() {
    noteModelChange();
    title_.reset();
  }
  void setDescription(std::string const& description) {
    noteModelChange();
    description_ = description;
  }
  void removeDescription() {
    noteModelChange();
    description_.reset();
  }
  void setComment(std::string const& comment) {
    noteModelChange();
    editAnnotations().comment = comment;
  }
  void removeComment() {
    noteModelChange();
    if (annotations_) annotations_->comment.reset();
  }
  void setAnchor(std::string const& anchor) {
    noteModelChange();
    editAnnotations().anchor = anchor;
  }
  void removeAnchor() {
    noteModelChange();
    if (annotations_) annotations_->anchor.reset();
  }
  void setDynamicAnchor(std::string const& dynamicAnchor) {
    noteModelChange();
    editAnnotations().dynamicAnchor = dynamicAnchor;
  }
  void removeDynamicAnchor() {
    noteModelChange();
    if (annotations_) annotations_->dynamicAnchor.reset();
  }
  void setDynamicRef(std::string const& dynamicRef) {
    noteModelChange();
    editAnnotations().dynamicRef = dynamicRef;
  }
  void removeDynamicRef() {
    noteModelChange();
    if (annotations_) annotations_->dynamicRef.reset();
  }
  void setVocabulary(std::string const& vocabulary) {
    noteModelChange();
    editAnnotations().vocabulary = vocabulary;
  }
  void removeVocabulary() {
    noteModelChange();
    if (annotations_) annotations_->vocabulary.reset();
  }

  // The dialect and the format are not owned: they must outlive the schema.
  void setDialect(SchemaDialect const* dialect) {
    noteModelChange();
    dialect_ = dialect;
  }
  void removeDialect() {
    noteModelChange();
    dialect_ = nullptr;
  }
  SchemaFormat const* format() const { return format_; }
  void setFormat(SchemaFormat const* format) {
    noteModelChange();
    format_ = format;
  }
  void removeFormat() {
    noteModelChange();
    format_ = nullptr;
  }

  // --- "default" ---

  jv::JV const* defaultValue() const { return defaultValue_.get(); }
  // Stores a deep copy; the caller keeps its value.
  void setDefaultValue(jv::JV const* value);
  void removeDefaultValue() {
    noteModelChange();
    defaultValue_.reset();
  }

  // --- "type" ---

  SchemaTypeSet types() const { return types_; }
  bool hasType(SchemaType type) const { return types_.has(type); }
  // Appends an absent type; a present one keeps its place.
  void addType(SchemaType type) {
    noteModelChange();
    types_.add(type);
  }
  // Throws std::invalid_argument "Invalid schema type: " + name for an unknown name.
  void addType(std::string_view name);
  void removeType(SchemaType type) {
    noteModelChange();
    types_.remove(type);
  }
  // "nullable": true as the document wrote it. With a type beside it the type null is in the type
  // set as well; alone it restricts nothing, so the type set stays as it is.
  bool nullable() const { return nullable_; }
  void setNullable(bool nullable) {
    noteModelChange();
    nullable_ = nullable;
  }
  // `index` must be below the number of types.
  void removeTypeAt(std::size_t index) {
    noteModelChange();
    types_.removeAt(index);
  }
  void clearTypes() {
    noteModelChange();
    types_.clear();
  }

  // --- "enum" and "const" ---

  Enums const& enums() const { return enums_; }
  // Each appends one value, without looking for an equal one already there.
  void addEnum(jv::JV const* value);  // a deep copy
  void addEnum(std::string const& value);
  void addEnum(char const* value);  // not null
  void addEnum(bool value);
  void addEnum(int value);
  void addEnum(long value);
  void addEnum(unsigned long value);
  void addEnum(double value);
  void addEnum(std::nullptr_t);
  bool hasEnumValue(jv::JV const* value) const;
  // `index` must be below the number of values.
  void removeEnum(std::size_t index);
  void clearEnums() {
    noteModelChange();
    enums_.clear();
    emptyEnum_ = false;
  }
  // "enum": [] as written: no value is accepted. Meaningful only while no value is added.
  bool hasEmptyEnum() const { return emptyEnum_ && enums_.empty(); }
  void setEmptyEnum() {
    noteModelChange();
    emptyEnum_ = true;
  }

  // --- Flags (false is the absent state) ---

  bool deprecated() const { return deprecated_; }
  bool readOnly() const { return readOnly_; }
  bool writeOnly() const { return writeOnly_; }
  void setDeprecated(bool deprecated) {
    noteModelChange();
    deprecated_ = deprecated;
  }
  void setReadOnly(bool readOnly) {
    noteModelChange();
    readOnly_ = readOnly;
  }
  void setWriteOnly(bool writeOnly) {
    noteModelChange();
    writeOnly_ = writeOnly;
  }

  // --- "examples" ---

  Examples const& examples() const { return annotations().examples; }
  jv::JV const* example(std::string const& name) const;
  // A new null value under a free name, for the caller to fill; the schema keeps it. A taken name
  // throws std::runtime_error "Example already exists".
  jv::JV* addExample(std::string const& name);
  // Stores a deep copy, replacing a value already under the name.
  void setExample(std::string const& name, jv::JV const* value);
  void removeExample(std::string const& name) {
    noteModelChange();
    editAnnotations().examples.erase(name);
  }
  void clearExamples() {
    noteModelChange();
    if (annotations_) annotations_->examples.clear();
  }

  // "examples" as an array of values, kept in order; apart from the named form so that each is
  // written back in the form it was read.
  ExampleValues const& exampleValues() const { return annotations().exampleValues; }
  void addExampleValue(jv::JV const* value);  // a deep copy
  void clearExampleValues() {
    noteModelChange();
    if (annotations_) annotations_->exampleValues.clear();
  }

  // The single "example" (OpenAPI 3.0's keyword), kept apart from the named examples so that a
  // rewrite gives it back as written; null when absent.
  jv::JV const* singleExample() const { return singleExample_.get(); }
  // Stores a deep copy; the caller keeps its value.
  void setSingleExample(jv::JV const* value);
  void removeSingleExample() {
    noteModelChange();
    singleExample_.reset();
  }

  // The reader's way with source values: each stores `value` itself, which must outlive the
  // schema, where the operations above store a copy.
  void borrowDefaultValue(jv::JV const* value) {
    noteModelChange();
    defaultValue_ = borrowed(value);
  }
  void borrowEnum(jv::JV const* value) {
    noteModelChange();
    enums_.push_back(borrowed(value));
  }
  void borrowExample(std::string const& name, jv::JV const* value);
  void borrowExampleValue(jv::JV const* value);
  void borrowSingleExample(jv::JV const* value) {
    noteModelChange();
    singleExample_ = borrowed(value);
  }

  // --- Owned objects ---

  Discriminator const* discriminator() const { return annotations().discriminator.get(); }
  Discriminator* discriminator() { return annotations().discriminator.get(); }
  XML const* xml() const { return annotations().xml.get(); }
  XML* xml() { return annotations().xml.get(); }
  ExternalDocumentation const* externalDocs() const { return annotations().externalDocs.get(); }
  ExternalDocumentation* externalDocs() { return annotations().externalDocs.get(); }
  // Each throws std::runtime_error when the object is already there ("Discriminator already set",
  // "XML already set", "ExternalDocs already set") and keeps the existing one.
  Discriminator* setDiscriminator(std::string const& propertyName);
  XML* setXml();
  ExternalDocumentation* addExternalDocs(std::string const& url);
  void removeDiscriminator();
  void removeXml();
  void removeExternalDocs();

  // --- Version checks ---

  // Throw std::runtime_error "This operation is only supported in OpenAPI 3.0" (or "3.1") unless
  // the document root's "openapi" text starts with that version. A schema outside a document
  // has no version and fails both.
  void assertIs30() const;
  void assertIs31() const;

  // --- Numeric keywords ---

  std::optional<number::Number> const& multipleOf() const { return bounds().multipleOf; }
  std::optional<number::Number> const& maximum() const { return bounds().maximum; }
  std::optional<number::Number> const& minimum() const { return bounds().minimum; }
  ExclusiveBound const& exclusiveMaximum() const { return bounds().exclusiveMaximum; }
  ExclusiveBound const& exclusiveMinimum() const { return bounds().exclusiveMinimum; }

  void setMultipleOf(int value);
  void setMultipleOf(long value);
  void setMultipleOf(double value);
  void setMultipleOf(number::Number const& value);
  void removeMultipleOf() {
    noteModelChange();
    if (bounds_) bounds_->multipleOf.reset();
  }
  void setMaximum(int value);
  void setMaximum(long value);
  void setMaximum(double value);
  void setMaximum(number::Number const& value);
  void removeMaximum() {
    noteModelChange();
    if (bounds_) bounds_->maximum.reset();
  }
  void setMinimum(int value);
  void setMinimum(long value);
  void setMinimum(double value);
  void setMinimum(number::Number const& value);
  void removeMinimum() {
    noteModelChange();
    if (bounds_) bounds_->minimum.reset();
  }

  // The bool form is OpenAPI 3.0's, the number form 3.1's; each throws the version check's error
  // in a document of the other version and then leaves the field as it was.
  void setExclusiveMaximum(bool exclusive);
  void setExclusiveMaximum(int value);
  void setExclusiveMaximum(long value);
  void setExclusiveMaximum(double value);
  void setExclusiveMaximum(number::Number const& value);
  void removeExclusiveMaximum() {
    noteModelChange();
    if (bounds_) bounds_->exclusiveMaximum = std::monostate{};
  }
  void setExclusiveMinimum(bool exclusive);
  void setExclusiveMinimum(int value);
  void setExclusiveMinimum(long value);
  void setExclusiveMinimum(double value);
  void setExclusiveMinimum(number::Number const& value);
  void removeExclusiveMinimum() {
    noteModelChange();
    if (bounds_) bounds_->exclusiveMinimum = std::monostate{};
  }

  // The bounds that "minimum"/"maximum" and their exclusive keywords give together, in either
  // version's form. On equal values the exclusive bound wins.
  EffectiveBound effectiveMinimum() const;
  EffectiveBound effectiveMaximum() const;

  // --- String keywords ---

  std::optional<std::size_t> const& maxLength() const { return bounds().maxLength; }
  std::optional<std::size_t> const& minLength() const { return bounds().minLength; }
  // Stored as written, not compiled.
  std::optional<std::string> const& pattern() const { return bounds().pattern; }
  std::optional<std::string> const& contentEncoding() const { return bounds().contentEncoding; }
  std::optional<std::string> const& contentMediaType() const { return bounds().contentMediaType; }

  void setMaxLength(std::size_t value) {
    noteModelChange();
    editBounds().maxLength = value;
  }
  void removeMaxLength() {
    noteModelChange();
    if (bounds_) bounds_->maxLength.reset();
  }
  void setMinLength(std::size_t value) {
    noteModelChange();
    editBounds().minLength = value;
  }
  void removeMinLength() {
    noteModelChange();
    if (bounds_) bounds_->minLength.reset();
  }
  void setPattern(std::string const& pattern) {
    noteModelChange();
    editBounds().pattern = pattern;
  }
  void removePattern() {
    noteModelChange();
    if (bounds_) bounds_->pattern.reset();
  }
  // Throws std::runtime_error "Invalid content encoding" for an encoding the validator refuses.
  void setContentEncoding(std::string const& encoding);
  void removeContentEncoding() {
    noteModelChange();
    if (bounds_) bounds_->contentEncoding.reset();
  }
  // Throws std::runtime_error "Invalid content media type" for a refused media type.
  void setContentMediaType(std::string const& mediaType);
  void removeContentMediaType() {
    noteModelChange();
    if (bounds_) bounds_->contentMediaType.reset();
  }

  // --- Array keywords ---

  std::optional<std::size_t> const& maxItems() const { return bounds().maxItems; }
  std::optional<std::size_t> const& minItems() const { return bounds().minItems; }
  bool uniqueItems() const { return uniqueItems_; }
  std::optional<std::size_t> const& maxContains() const { return bounds().maxContains; }
  std::optional<std::size_t> const& minContains() const { return bounds().minContains; }

  void setMaxItems(std::size_t value) {
    noteModelChange();
    editBounds().maxItems = value;
  }
  void removeMaxItems() {
    noteModelChange();
    if (bounds_) bounds_->maxItems.reset();
  }
  void setMinItems(std::size_t value) {
    noteModelChange();
    editBounds().minItems = value;
  }
  void removeMinItems() {
    noteModelChange();
    if (bounds_) bounds_->minItems.reset();
  }
  void setUniqueItems(bool unique) {
    noteModelChange();
    uniqueItems_ = unique;
  }
  void setMaxContains(std::size_t value) {
    noteModelChange();
    editBounds().maxContains = value;
  }
  void removeMaxContains() {
    noteModelChange();
    if (bounds_) bounds_->maxContains.reset();
  }
  void setMinContains(std::size_t value) {
    noteModelChange();
    editBounds().minContains = value;
  }
  void removeMinContains() {
    noteModelChange();
    if (bounds_) bounds_->minContains.reset();
  }

  // --- Object keywords ---

  std::optional<std::size_t> const& maxProperties() const { return bounds().maxProperties; }
  std::optional<std::size_t> const& minProperties() const { return bounds().minProperties; }
  void setMaxProperties(std::size_t value) {
    noteModelChange();
    editBounds().maxProperties = value;
  }
  void removeMaxProperties() {
    noteModelChange();
    if (bounds_) bounds_->maxProperties.reset();
  }
  void setMinProperties(std::size_t value) {
    noteModelChange();
    editBounds().minProperties = value;
  }
  void removeMinProperties() {
    noteModelChange();
    if (bounds_) bounds_->minProperties.reset();
  }

  // Each name once, in byte order.
  std::set<std::string> const& required() const { return required_; }
  void addRequired(std::string const& name) {
    noteModelChange();
    required_.insert(name);
  }
  void removeRequired(std::string const& name) {
    noteModelChange();
    required_.erase(name);
  }
  void clearRequired() {
    noteModelChange();
    required_.clear();
  }

  // Pairs of (property name, required property name): {"a": ["b", "c"]} is (a, b) and (a, c).
  DependentRequired const& dependentRequired() const { return applicators().dependentRequired; }
  void addDependentRequired(std::string const& property, std::string const& required);
  void removeDependentRequired(std::string const& property, std::string const& required);
  bool isDependentRequired(std::string const& property, std::string const& required) const;
  bool hasDependentRequired() const { return !applicators().dependentRequired.empty(); }
  std::size_t dependentRequiredCount(std::string const& property) const;
  // Removes every pair of the property.
  void clearDependentRequired(std::string const& property);
  void clearDependentRequired() {
    noteModelChange();
    if (applicators_) applicators_->dependentRequired.clear();
  }

  // --- Single sub-schema places ---
  //
  // setX(): the inline schema of the place, created empty when the place is empty; null (and
  // nothing changed) when the place holds a Reference.
  // setXRef(target): a Reference to the target (to its own target when given a Reference), which
  // replaces whatever the place held.
  // removeX(): destroys what the place holds.

  Schema const* contentSchema() const;
  Schema* contentSchema();
  Node const* contentSchemaNode() const { return bounds().contentSchema.get(); }
  Node* contentSchemaNode() { return bounds().contentSchema.get(); }
  Schema* setContentSchema();
  Reference* setContentSchemaRef(Schema* target);
  Reference* setContentSchemaRef(Reference* target);
  void removeContentSchema();

  Schema const* items() const;
  Schema* items();
  Node const* itemsNode() const { return items_.get(); }
  Node* itemsNode() { return items_.get(); }
  Schema* setItems();
  Reference* setItemsRef(Schema* target);
  Reference* setItemsRef(Reference* target);
  void removeItems();

  Schema const* additionalItems() const;
  Schema* additionalItems();
  Node const* additionalItemsNode() const { return applicators().additionalItems.get(); }
  Node* additionalItemsNode() { return applicators().additionalItems.get(); }
  Schema* setAdditionalItems();
  Reference* setAdditionalItemsRef(Schema* target);
  Reference* setAdditionalItemsRef(Reference* target);
  void removeAdditionalItems();

  Schema const* contains() const;
  Schema* contains();
  Node const* containsNode() const { return applicators().contains.get(); }
  Node* containsNode() { return applicators().contains.get(); }
  Schema* setContains();
  Reference* setContainsRef(Schema* target);
  Reference* setContainsRef(Reference* target);
  void removeContains();

  Schema const* unevaluatedItems() const;
  Schema* unevaluatedItems();
  Node const* unevaluatedItemsNode() const { return applicators().unevaluatedItems.get(); }
  Node* unevaluatedItemsNode() { return applicators().unevaluatedItems.get(); }
  Schema* setUnevaluatedItems();
  // With false the sub-schema becomes the boolean schema false (an empty "not" is added).
  Schema* setUnevaluatedItems(bool allowed);
  Reference* setUnevaluatedItemsRef(Schema* target);
  Reference* setUnevaluatedItemsRef(Reference* target);
  void removeUnevaluatedItems();

  Schema const* additionalProperties() const;
  Schema* additionalProperties();
  Node const* additionalPropertiesNode() const { return additionalProperties_.get(); }
  Node* additionalPropertiesNode() { return additionalProperties_.get(); }
  Schema* setAdditionalProperties();
  Reference* setAdditionalPropertiesRef(Schema* target);
  Reference* setAdditionalPropertiesRef(Reference* target);
  void removeAdditionalProperties();

  Schema const* propertyNames() const;
  Schema* propertyNames();
  Node const* propertyNamesNode() const { return applicators().propertyNames.get(); }
  Node* propertyNamesNode() { return applicators().propertyNames.get(); }
  Schema* setPropertyNames();
  Reference* setPropertyNamesRef(Schema* target);
  Reference* setPropertyNamesRef(Reference* target);
  void removePropertyNames();

  Schema const* unevaluatedProperties() const;
  Schema* unevaluatedProperties();
  Node const* unevaluatedPropertiesNode() const {
    return applicators().unevaluatedProperties.get();
  }
  Node* unevaluatedPropertiesNode() { return applicators().unevaluatedProperties.get(); }
  Schema* setUnevaluatedProperties();
  // With false the sub-schema becomes the boolean schema false (an empty "not" is added).
  Schema* setUnevaluatedProperties(bool allowed);
  Reference* setUnevaluatedPropertiesRef(Schema* target);
  Reference* setUnevaluatedPropertiesRef(Reference* target);
  void removeUnevaluatedProperties();

  Schema const* notSchema() const;
  Schema* notSchema();
  Node const* notSchemaNode() const { return applicators().notSchema.get(); }
  Node* notSchemaNode() { return applicators().notSchema.get(); }
  Schema* setNot();
  Reference* setNotRef(Schema* target);
  Reference* setNotRef(Reference* target);
  void removeNot();

  Schema const* ifSchema() const;
  Schema* ifSchema();
  Node const* ifSchemaNode() const { return applicators().ifSchema.get(); }
  Node* ifSchemaNode() { return applicators().ifSchema.get(); }
  Schema* setIfSchema();
  Reference* setIfSchemaRef(Schema* target);
  Reference* setIfSchemaRef(Reference* target);
  void removeIfSchema();

  Schema const* thenSchema() const;
  Schema* thenSchema();
  Node const* thenSchemaNode() const { return applicators().thenSchema.get(); }
  Node* thenSchemaNode() { return applicators().thenSchema.get(); }
  Schema* setThenSchema();
  Reference* setThenSchemaRef(Schema* target);
  Reference* setThenSchemaRef(Reference* target);
  void removeThenSchema();

  Schema const* elseSchema() const;
  Schema* elseSchema();
  Node const* elseSchemaNode() const { return applicators().elseSchema.get(); }
  Node* elseSchemaNode() { return applicators().elseSchema.get(); }
  Schema* setElseSchema();
  Reference* setElseSchemaRef(Schema* target);
  Reference* setElseSchemaRef(Reference* target);
  void removeElseSchema();

  // --- Sub-schema lists ---
  //
  // X(index): the resolved entry; an index at or past the end throws std::out_of_range.
  // addX() appends a new inline schema, addXRef(target) a Reference. removeX(index) needs an index
  // below the size of the list.

  SchemaPlaceList const& prefixItems() const { return applicators().prefixItems; }
  Schema const* prefixItem(std::size_t index) const;
  Schema* prefixItem(std::size_t index);
  Schema* addPrefixItem();
  Reference* addPrefixItemRef(Schema* target);
  Reference* addPrefixItemRef(Reference* target);
  void removePrefixItem(std::size_t index);
  void clearPrefixItems();

  SchemaPlaceList const& allOf() const { return applicators().allOf; }
  Schema const* allOf(std::size_t index) const;
  Schema* allOf(std::size_t index);
  Schema* addAllOf();
  Reference* addAllOfRef(Schema* target);
  Reference* addAllOfRef(Reference* target);
  void removeAllOf(std::size_t index);
  void clearAllOf();

  SchemaPlaceList const& anyOf() const { return applicators().anyOf; }
  Schema const* anyOf(std::size_t index) const;
  Schema* anyOf(std::size_t index);
  Schema* addAnyOf();
  Reference* addAnyOfRef(Schema* target);
  Reference* addAnyOfRef(Reference* target);
  void removeAnyOf(std::size_t index);
  void clearAnyOf();

  SchemaPlaceList const& oneOf() const { return applicators().oneOf; }
  Schema const* oneOf(std::size_t index) const;
  Schema* oneOf(std::size_t index);
  Schema* addOneOf();
  Reference* addOneOfRef(Schema* target);
  Reference* addOneOfRef(Reference* target);
  void removeOneOf(std::size_t index);
  void clearOneOf();

  // --- Sub-schema maps ---
  //
  // X(key): the resolved entry, or null. The creating operation answers the inline schema under
  // the key, created when the key is free, or null when a Reference is stored there. The reference
  // operation stores a Reference under a free key and answers the Reference under the key, or null
  // when an inline schema is stored there; a taken key is left as it was.

  SchemaPlaceMap const& properties() const { return properties_; }
  Schema const* property(std::string const& name) const;
  Schema* property(std::string const& name);
  Schema* addProperty(std::string const& name);
  Reference* addPropertyRef(std::string const& name, Schema* target);
  Reference* addPropertyRef(std::string const& name, Reference* target);
  void removeProperty(std::string const& name);
  void clearProperties();

  SchemaPlaceMap const& patternProperties() const { return applicators().patternProperties; }
  Schema const* patternProperty(std::string const& pattern) const;
  Schema* patternProperty(std::string const& pattern);
  Schema* addPatternProperty(std::string const& pattern);
  Reference* addPatternPropertyRef(std::string const& pattern, Schema* target);
  Reference* addPatternPropertyRef(std::string const& pattern, Reference* target);
  void removePatternProperty(std::string const& pattern);
  void clearPatternProperties();

  SchemaPlaceMap const& dependentSchemas() const { return applicators().dependentSchemas; }
  Schema const* dependentSchema(std::string const& name) const;
  Schema* dependentSchema(std::string const& name);
  Node const* dependentSchemaNode(std::string const& name) const;
  Node* dependentSchemaNode(std::string const& name);
  std::size_t dependentSchemaCount() const { return applicators().dependentSchemas.size(); }
  Schema* setDependentSchema(std::string const& name);
  Reference* setDependentSchemaRef(std::string const& name, Schema* target);
  Reference* setDependentSchemaRef(std::string const& name, Reference* target);
  void removeDependentSchema(std::string const& name);
  void clearDependentSchemas();

  // "$defs" and "definitions".
  SchemaPlaceMap const& definitions() const { return applicators().definitions; }
  Schema const* definition(std::string const& name) const;
  Schema* definition(std::string const& name);
  Schema* addDefinition(std::string const& name);
  Reference* addDefinitionRef(std::string const& name, Schema* target);
  Reference* addDefinitionRef(std::string const& name, Reference* target);
  void removeDefinition(std::string const& name);
  void clearDefinitions();

  // --- Truthiness ---
  //
  // isTruthy: nothing is restricted, so the schema can be written as true.
  // isFalsy: a contradiction shows that no value is accepted, so it can be written as false.
  // Both are cautious: a schema may be neither. Sub-schemas are read through their References; a
  // schema met again while it is being examined (a recursive structure), and a Reference whose
  // target is gone, count as neither truthy nor falsy, so both tests end on cyclic documents.
  // Neither nests a call per sub-schema, and answers are kept in the schemas until the model
  // changes (model_changes.h): asking every schema of a chain or of shared schemas costs as much
  // as the schemas, not the paths through them.
  bool isTruthy() const;
  bool isFalsy() const;

 private:
  // Keywords are stored by how often documents use them. The common ones are members; the rest
  // come in three groups, each allocated when one of its keywords is first set, so that a schema
  // of a type and a description carries no storage for the other fifty keywords.
  struct Annotations {
    Annotations();
    ~Annotations();
    std::optional<std::string> id;
    std::optional<std::string> comment;
    std::optional<std::string> anchor;
    std::optional<std::string> dynamicAnchor;
    std::optional<std::string> dynamicRef;
    std::optional<std::string> vocabulary;
    Examples examples;
    ExampleValues exampleValues;
    std::unique_ptr<Discriminator> discriminator;
    std::unique_ptr<XML> xml;
    std::unique_ptr<ExternalDocumentation> externalDocs;
  };
  struct Bounds {
    std::optional<number::Number> multipleOf;
    std::optional<number::Number> maximum;
    ExclusiveBound exclusiveMaximum;
    std::optional<number::Number> minimum;
    ExclusiveBound exclusiveMinimum;
    std::optional<std::size_t> maxLength;
    std::optional<std::size_t> minLength;
    std::optional<std::string> pattern;
    std::optional<std::string> contentEncoding;
    std::optional<std::string> contentMediaType;
    SchemaPlace contentSchema;
    std::optional<std::size_t> maxItems;
    std::optional<std::size_t> minItems;
    std::optional<std::size_t> maxContains;
    std::optional<std::size_t> minContains;
    std::optional<std::size_t> maxProperties;
    std::optional<std::size_t> minProperties;
  };
  struct Applicators {
    SchemaPlaceList prefixItems;
    SchemaPlace additionalItems;
    SchemaPlace contains;
    SchemaPlace unevaluatedItems;
    SchemaPlaceMap patternProperties;
    SchemaPlace propertyNames;
    DependentRequired dependentRequired;
    SchemaPlaceMap dependentSchemas;
    SchemaPlace unevaluatedProperties;
    SchemaPlaceList allOf;
    SchemaPlaceList anyOf;
    SchemaPlaceList oneOf;
    SchemaPlace notSchema;
    SchemaPlace ifSchema;
    SchemaPlace thenSchema;
    SchemaPlace elseSchema;
    SchemaPlaceMap definitions;
  };

  // The group, or a shared empty one while the schema has none. Inline: checks of sample values
  // ask for them millions of times.
  Annotations const& annotations() const { return annotations_ ? *annotations_ : kNoAnnotations; }
  Bounds const& bounds() const { return bounds_ ? *bounds_ : kNoBounds; }
  Applicators const& applicators() const { return applicators_ ? *applicators_ : kNoApplicators; }
  static Annotations const kNoAnnotations;
  static Bounds const kNoBounds;
  static Applicators const kNoApplicators;
  // The group, created empty when the schema has none.
  Annotations& editAnnotations();
  Bounds& editBounds();
  Applicators& editApplicators();

  SchemaDialect const* dialect_ = nullptr;
  SchemaFormat const* format_ = nullptr;
  SchemaTypeSet types_;
  bool emptyEnum_ = false;
  bool nullable_ = false;
  bool deprecated_ = false;
  bool readOnly_ = false;
  bool writeOnly_ = false;
  bool uniqueItems_ = false;
  std::optional<std::string> title_;
  std::optional<std::string> description_;
  ModelValue defaultValue_;
  ModelValue singleExample_;
  Enums enums_;
  std::set<std::string> required_;
  SchemaPlaceMap properties_;
  SchemaPlace items_;
  SchemaPlace additionalProperties_;
  std::unique_ptr<Annotations> annotations_;
  std::unique_ptr<Bounds> bounds_;
  std::unique_ptr<Applicators> applicators_;
  // What the truth tests and collectConstraints worked out for this schema (schema_memo.h); made
  // when first asked.
  friend SchemaMemo& memoOf(Schema const& schema);
  mutable std::unique_ptr<SchemaMemo> memo_;
};

// The schema a place holds or refers to, its references followed; null for none (an empty place,
// a reference to another kind of node or to nothing). Only schemas are of the schema node type, so
// this takes no run-time type search: checks of sample values ask it millions of times.
inline Schema const* resolvedSchema(Node const* place) {
  Node const* const node = place == nullptr ? nullptr : place->resolveNode();
  return node != nullptr && node->nodeType() == NodeType::Schema ? static_cast<Schema const*>(node)
                                                                 : nullptr;
}
inline Schema* resolvedSchema(Node* place) {
  Node* const node = place == nullptr ? nullptr : place->resolveNode();
  return node != nullptr && node->nodeType() == NodeType::Schema ? static_cast<Schema*>(node)
                                                                 : nullptr;
}

}  // namespace corvane::openapi
