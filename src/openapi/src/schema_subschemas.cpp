// The sub-schema places of Schema. Every operation forwards to the one shape in schema_places.h.

#include "corvane/openapi/schema.h"
#include "schema_places.h"

namespace corvane::openapi {

namespace places = schema_places;

// contentSchema is the one sub-schema place kept in the bounds group rather than the applicators
// group. Like every getter here, it answers the schema resolved from the stored node, or null when
// the place is empty.
Schema const* Schema::contentSchema() const {
  return places::resolved(bounds().contentSchema.get());
}
Schema* Schema::contentSchema() { return places::resolved(bounds().contentSchema.get()); }
// Gives back the inline schema already in the place, unchanged, or a new empty one when the place
// is empty. When the place holds a Reference, the dynamic_cast yields null and the Reference
// stays, so callers must check for null.
Schema* Schema::setContentSchema() {
  noteModelChange();
  return places::getOrCreate(editBounds().contentSchema, this);
}
// Unlike setContentSchema, this always replaces the current node, inline schema or Reference, and
// the old node is destroyed once the new Reference is stored. The Reference itself is made by the
// target's addReference, with this schema as owner.
Reference* Schema::setContentSchemaRef(Schema* target) {
  noteModelChange();
  return places::storeReference(editBounds().contentSchema, target, this);
}
// Accepting a Reference as the target lets one Reference stand for another. Where the new one ends
// up pointing is decided inside the target's addReference.
Reference* Schema::setContentSchemaRef(Reference* target) {
  noteModelChange();
  return places::storeReference(editBounds().contentSchema, target, this);
}
// Resetting an empty place only notes the change. An inline schema removed here is destroyed
// together with the nodes it owns.
void Schema::removeContentSchema() {
  noteModelChange();
  editBounds().contentSchema.reset();
}

// items_ and additionalProperties_ are direct members of Schema, so their setters reach them
// without editApplicators() or editBounds(). They still call noteModelChange first, like every
// edit in this file.
Schema const* Schema::items() const { return places::resolved(items_.get()); }
Schema* Schema::items() { return places::resolved(items_.get()); }
Schema* Schema::setItems() {
  noteModelChange();
  return places::getOrCreate(items_, this);
}
Reference* Schema::setItemsRef(Schema* target) {
  noteModelChange();
  return places::storeReference(items_, target, this);
}
Reference* Schema::setItemsRef(Reference* target) {
  noteModelChange();
  return places::storeReference(items_, target, this);
}
void Schema::removeItems() {
  noteModelChange();
  items_.reset();
}

// The remaining single places live in the applicators group: reads go through the const
// applicators() view, and writes go through editApplicators() after noteModelChange.
Schema const* Schema::additionalItems() const {
  return places::resolved(applicators().additionalItems.get());
}
Schema* Schema::additionalItems() { return places::resolved(applicators().additionalItems.get()); }
Schema* Schema::setAdditionalItems() {
  noteModelChange();
  return places::getOrCreate(editApplicators().additionalItems, this);
}
Reference* Schema::setAdditionalItemsRef(Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().additionalItems, target, this);
}
Reference* Schema::setAdditionalItemsRef(Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().additionalItems, target, this);
}
void Schema::removeAdditionalItems() {
  noteModelChange();
  editApplicators().additionalItems.reset();
}

// contains follows the same four-part shape: resolved read, get-or-create, replacing Reference,
// reset.
Schema const* Schema::contains() const { return places::resolved(applicators().contains.get()); }
Schema* Schema::contains() { return places::resolved(applicators().contains.get()); }
Schema* Schema::setContains() {
  noteModelChange();
  return places::getOrCreate(editApplicators().contains, this);
}
Reference* Schema::setContainsRef(Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().contains, target, this);
}
Reference* Schema::setContainsRef(Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().contains, target, this);
}
void Schema::removeContains() {
  noteModelChange();
  editApplicators().contains.reset();
}

Schema const* Schema::unevaluatedItems() const {
  return places::resolved(applicators().unevaluatedItems.get());
}
Schema* Schema::unevaluatedItems() {
  return places::resolved(applicators().unevaluatedItems.get());
}
Schema* Schema::setUnevaluatedItems() {
  noteModelChange();
  return places::getOrCreate(editApplicators().unevaluatedItems, this);
}
Reference* Schema::setUnevaluatedItemsRef(Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().unevaluatedItems, target, this);
}
Reference* Schema::setUnevaluatedItemsRef(Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().unevaluatedItems, target, this);
}
void Schema::removeUnevaluatedItems() {
  noteModelChange();
  editApplicators().unevaluatedItems.reset();
}

Schema const* Schema::additionalProperties() const {
  return places::resolved(additionalProperties_.get());
}
Schema* Schema::additionalProperties() { return places::resolved(additionalProperties_.get()); }
Schema* Schema::setAdditionalProperties() {
  noteModelChange();
  return places::getOrCreate(additionalProperties_, this);
}
Reference* Schema::setAdditionalPropertiesRef(Schema* target) {
  noteModelChange();
  return places::storeReference(additionalProperties_, target, this);
}
Reference* Schema::setAdditionalPropertiesRef(Reference* target) {
  noteModelChange();
  return places::storeReference(additionalProperties_, target, this);
}
void Schema::removeAdditionalProperties() {
  noteModelChange();
  additionalProperties_.reset();
}

Schema const* Schema::propertyNames() const {
  return places::resolved(applicators().propertyNames.get());
}
Schema* Schema::propertyNames() { return places::resolved(applicators().propertyNames.get()); }
Schema* Schema::setPropertyNames() {
  noteModelChange();
  return places::getOrCreate(editApplicators().propertyNames, this);
}
Reference* Schema::setPropertyNamesRef(Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().propertyNames, target, this);
}
Reference* Schema::setPropertyNamesRef(Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().propertyNames, target, this);
}
void Schema::removePropertyNames() {
  noteModelChange();
  editApplicators().propertyNames.reset();
}

Schema const* Schema::unevaluatedProperties() const {
  return places::resolved(applicators().unevaluatedProperties.get());
}
Schema* Schema::unevaluatedProperties() {
  return places::resolved(applicators().unevaluatedProperties.get());
}
Schema* Schema::setUnevaluatedProperties() {
  noteModelChange();
  return places::getOrCreate(editApplicators().unevaluatedProperties, this);
}
Reference* Schema::setUnevaluatedPropertiesRef(Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().unevaluatedProperties, target, this);
}
Reference* Schema::setUnevaluatedPropertiesRef(Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().unevaluatedProperties, target, this);
}
void Schema::removeUnevaluatedProperties() {
  noteModelChange();
  editApplicators().unevaluatedProperties.reset();
}

// The names are notSchema and setNot because 'not' is an alternative operator token in C++ and
// cannot be used as an identifier.
Schema const* Schema::notSchema() const { return places::resolved(applicators().notSchema.get()); }
Schema* Schema::notSchema() { return places::resolved(applicators().notSchema.get()); }
Schema* Schema::setNot() {
  noteModelChange();
  return places::getOrCreate(editApplicators().notSchema, this);
}
Reference* Schema::setNotRef(Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().notSchema, target, this);
}
Reference* Schema::setNotRef(Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().notSchema, target, this);
}
void Schema::removeNot() {
  noteModelChange();
  editApplicators().notSchema.reset();
}

// 'if' and 'else' are C++ keywords, which is why this trio is named ifSchema, thenSchema and
// elseSchema.
Schema const* Schema::ifSchema() const { return places::resolved(applicators().ifSchema.get()); }
Schema* Schema::ifSchema() { return places::resolved(applicators().ifSchema.get()); }
Schema* Schema::setIfSchema() {
  noteModelChange();
  return places::getOrCreate(editApplicators().ifSchema, this);
}
Reference* Schema::setIfSchemaRef(Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().ifSchema, target, this);
}
Reference* Schema::setIfSchemaRef(Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().ifSchema, target, this);
}
void Schema::removeIfSchema() {
  noteModelChange();
  editApplicators().ifSchema.reset();
}

Schema const* Schema::thenSchema() const {
  return places::resolved(applicators().thenSchema.get());
}
Schema* Schema::thenSchema() { return places::resolved(applicators().thenSchema.get()); }
Schema* Schema::setThenSchema() {
  noteModelChange();
  return places::getOrCreate(editApplicators().thenSchema, this);
}
Reference* Schema::setThenSchemaRef(Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().thenSchema, target, this);
}
Reference* Schema::setThenSchemaRef(Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().thenSchema, target, this);
}
void Schema::removeThenSchema() {
  noteModelChange();
  editApplicators().thenSchema.reset();
}

Schema const* Schema::elseSchema() const {
  return places::resolved(applicators().elseSchema.get());
}
Schema* Schema::elseSchema() { return places::resolved(applicators().elseSchema.get()); }
Schema* Schema::setElseSchema() {
  noteModelChange();
  return places::getOrCreate(editApplicators().elseSchema, this);
}
Reference* Schema::setElseSchemaRef(Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().elseSchema, target, this);
}
Reference* Schema::setElseSchemaRef(Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().elseSchema, target, this);
}
void Schema::removeElseSchema() {
  noteModelChange();
  editApplicators().elseSchema.reset();
}

// List reads go through the list's at(), so an index past the end throws std::out_of_range. An
// entry that is a Reference is answered as the schema it resolves to.
Schema const* Schema::prefixItem(std::size_t index) const {
  return places::at(applicators().prefixItems, index);
}
// The list is reached through the const applicators() view, so mutableAt is what returns a
// non-const schema from this schema's own entries.
Schema* Schema::prefixItem(std::size_t index) {
  return places::mutableAt(applicators().prefixItems, index);
}
// Always appends a new empty inline schema and returns it, even when equal entries exist. Its
// index is the list size before the call.
Schema* Schema::addPrefixItem() {
  noteModelChange();
  return places::append(editApplicators().prefixItems, this);
}
// Appends a Reference at the end without replacing anything, so the list can hold inline schemas
// and References side by side.
Reference* Schema::addPrefixItemRef(Schema* target) {
  noteModelChange();
  return places::appendReference(editApplicators().prefixItems, target, this);
}
Reference* Schema::addPrefixItemRef(Reference* target) {
  noteModelChange();
  return places::appendReference(editApplicators().prefixItems, target, this);
}
// The index must be below the current count, because this path erases directly with no range
// check, unlike prefixItem(index). Later entries shift down: removing index 1 from [A, B, C]
// leaves [A, C], with C now at index 1.
void Schema::removePrefixItem(std::size_t index) {
  noteModelChange();
  places::eraseAt(editApplicators().prefixItems, index);
}
// Destroys every entry, inline schemas and References alike.
void Schema::clearPrefixItems() {
  noteModelChange();
  editApplicators().prefixItems.clear();
}

// allOf, anyOf and oneOf share the prefixItems shape exactly: indexed reads that throw past the
// end, append, erase at an index, and clear.
Schema const* Schema::allOf(std::size_t index) const {
  return places::at(applicators().allOf, index);
}
Schema* Schema::allOf(std::size_t index) { return places::mutableAt(applicators().allOf, index); }
Schema* Schema::addAllOf() {
  noteModelChange();
  return places::append(editApplicators().allOf, this);
}
Reference* Schema::addAllOfRef(Schema* target) {
  noteModelChange();
  return places::appendReference(editApplicators().allOf, target, this);
}
Reference* Schema::addAllOfRef(Reference* target) {
  noteModelChange();
  return places::appendReference(editApplicators().allOf, target, this);
}
// This has the same precondition as removePrefixItem: the index must be below the count, and later
// entries shift down by one.
void Schema::removeAllOf(std::size_t index) {
  noteModelChange();
  places::eraseAt(editApplicators().allOf, index);
}
void Schema::clearAllOf() {
  noteModelChange();
  editApplicators().allOf.clear();
}

Schema const* Schema::anyOf(std::size_t index) const {
  return places::at(applicators().anyOf, index);
}
Schema* Schema::anyOf(std::size_t index) { return places::mutableAt(applicators().anyOf, index); }
Schema* Schema::addAnyOf() {
  noteModelChange();
  return places::append(editApplicators().anyOf, this);
}
Reference* Schema::addAnyOfRef(Schema* target) {
  noteModelChange();
  return places::appendReference(editApplicators().anyOf, target, this);
}
Reference* Schema::addAnyOfRef(Reference* target) {
  noteModelChange();
  return places::appendReference(editApplicators().anyOf, target, this);
}
void Schema::removeAnyOf(std::size_t index) {
  noteModelChange();
  places::eraseAt(editApplicators().anyOf, index);
}
void Schema::clearAnyOf() {
  noteModelChange();
  editApplicators().anyOf.clear();
}

Schema const* Schema::oneOf(std::size_t index) const {
  return places::at(applicators().oneOf, index);
}
Schema* Schema::oneOf(std::size_t index) { return places::mutableAt(applicators().oneOf, index); }
Schema* Schema::addOneOf() {
  noteModelChange();
  return places::append(editApplicators().oneOf, this);
}
Reference* Schema::addOneOfRef(Schema* target) {
  noteModelChange();
  return places::appendReference(editApplicators().oneOf, target, this);
}
Reference* Schema::addOneOfRef(Reference* target) {
  noteModelChange();
  return places::appendReference(editApplicators().oneOf, target, this);
}
void Schema::removeOneOf(std::size_t index) {
  noteModelChange();
  places::eraseAt(editApplicators().oneOf, index);
}
void Schema::clearOneOf() {
  noteModelChange();
  editApplicators().oneOf.clear();
}

// properties_ is a direct member, so even the non-const read can use the plain non-const find.
Schema const* Schema::property(std::string const& name) const {
  return places::resolved(places::find(properties_, name));
}
Schema* Schema::property(std::string const& name) {
  return places::resolved(places::find(properties_, name));
}
// Adding a name that is already present is not an error. An inline schema there is returned as it
// stands, and a Reference there gives null and stays. Only a free name gets a new empty schema.
Schema* Schema::addProperty(std::string const& name) {
  noteModelChange();
  return places::getOrCreate(properties_, name, this);
}
// Unlike the single-place setters, this never overwrites a taken name. The existing entry stays,
// the target's addReference is not called, and the answer is the Reference already there, or null
// if the name holds an inline schema. Remove the name first to replace it.
Reference* Schema::addPropertyRef(std::string const& name, Schema* target) {
  noteModelChange();
  return places::storeReference(properties_, name, target, this);
}
Reference* Schema::addPropertyRef(std::string const& name, Reference* target) {
  noteModelChange();
  return places::storeReference(properties_, name, target, this);
}
// Erasing an absent name only notes the change.
void Schema::removeProperty(std::string const& name) {
  noteModelChange();
  properties_.erase(name);
}
void Schema::clearProperties() {
  noteModelChange();
  properties_.clear();
}

// Keys are the pattern text exactly as given; nothing here compiles or checks it.
Schema const* Schema::patternProperty(std::string const& pattern) const {
  return places::resolved(places::find(applicators().patternProperties, pattern));
}
// patternProperties sits behind the const applicators() view, hence mutableFind for the non-const
// answer.
Schema* Schema::patternProperty(std::string const& pattern) {
  return places::resolved(places::mutableFind(applicators().patternProperties, pattern));
}
Schema* Schema::addPatternProperty(std::string const& pattern) {
  noteModelChange();
  return places::getOrCreate(editApplicators().patternProperties, pattern, this);
}
Reference* Schema::addPatternPropertyRef(std::string const& pattern, Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().patternProperties, pattern, target, this);
}
Reference* Schema::addPatternPropertyRef(std::string const& pattern, Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().patternProperties, pattern, target, this);
}
void Schema::removePatternProperty(std::string const& pattern) {
  noteModelChange();
  editApplicators().patternProperties.erase(pattern);
}
void Schema::clearPatternProperties() {
  noteModelChange();
  editApplicators().patternProperties.clear();
}

Schema const* Schema::dependentSchema(std::string const& name) const {
  return places::resolved(places::find(applicators().dependentSchemas, name));
}
Schema* Schema::dependentSchema(std::string const& name) {
  return places::resolved(places::mutableFind(applicators().dependentSchemas, name));
}
// This has the same map shape as properties. setDependentSchemaRef likewise keeps a taken name
// rather than replacing it.
Schema* Schema::setDependentSchema(std::string const& name) {
  noteModelChange();
  return places::getOrCreate(editApplicators().dependentSchemas, name, this);
}
Reference* Schema::setDependentSchemaRef(std::string const& name, Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().dependentSchemas, name, target, this);
}
Reference* Schema::setDependentSchemaRef(std::string const& name, Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().dependentSchemas, name, target, this);
}
void Schema::removeDependentSchema(std::string const& name) {
  noteModelChange();
  editApplicators().dependentSchemas.erase(name);
}
void Schema::clearDependentSchemas() {
  noteModelChange();
  editApplicators().dependentSchemas.clear();
}

Schema const* Schema::definition(std::string const& name) const {
  return places::resolved(places::find(applicators().definitions, name));
}
Schema* Schema::definition(std::string const& name) {
  return places::resolved(places::mutableFind(applicators().definitions, name));
}
// Definitions follow the same map rules: add returns an existing inline schema or null for a
// Reference, and the Ref form leaves a taken name alone.
Schema* Schema::addDefinition(std::string const& name) {
  noteModelChange();
  return places::getOrCreate(editApplicators().definitions, name, this);
}
Reference* Schema::addDefinitionRef(std::string const& name, Schema* target) {
  noteModelChange();
  return places::storeReference(editApplicators().definitions, name, target, this);
}
Reference* Schema::addDefinitionRef(std::string const& name, Reference* target) {
  noteModelChange();
  return places::storeReference(editApplicators().definitions, name, target, this);
}
void Schema::removeDefinition(std::string const& name) {
  noteModelChange();
  editApplicators().definitions.erase(name);
}
void Schema::clearDefinitions() {
  noteModelChange();
  editApplicators().definitions.clear();
}
// Unlike dependentSchema(name), this returns the stored node without resolving it, so a caller can
// tell a Reference from an inline schema. It gives null when the name is absent.
Node const* Schema::dependentSchemaNode(std::string const& name) const {
  return places::find(applicators().dependentSchemas, name);
}
Node* Schema::dependentSchemaNode(std::string const& name) {
  return places::mutableFind(applicators().dependentSchemas, name);
}

// On a free place, true leaves a new empty schema, which matches anything. False also gives that
// schema an empty 'not', which under JSON Schema rejects every instance. An inline schema already
// there is reused as is, so true keeps any 'not' set on it earlier. When the place holds a
// Reference, nothing is added and null comes back.
Schema* Schema::setUnevaluatedItems(bool allowed) {
  noteModelChange();
  Schema* const schema = setUnevaluatedItems();
  if (schema != nullptr && !allowed) schema->setNot();
  return schema;
}

// Same as setUnevaluatedItems(bool), applied to the unevaluatedProperties place.
Schema* Schema::setUnevaluatedProperties(bool allowed) {
  noteModelChange();
  Schema* const schema = setUnevaluatedProperties();
  if (schema != nullptr && !allowed) schema->setNot();
  return schema;
}

}  // namespace corvane::openapi
