// The sub-schema places of Schema. Every operation forwards to the one shape in schema_places.h.

#include "corvane/openapi/schema.h"
#include "schema_places.h"

namespace corvane::openapi {

namespace places = schema_places;

Schema const* Schema::contentSchema() const {
  return places::resolved(bounds().contentSchema.get());
}
Schema* Schema::contentSchema() { return places::resolved(bounds().contentSchema.get()); }
Schema* Schema::setContentSchema() { return places::getOrCreate(editBounds().contentSchema, this); }
Reference* Schema::setContentSchemaRef(Schema* target) {
  return places::storeReference(editBounds().contentSchema, target, this);
}
Reference* Schema::setContentSchemaRef(Reference* target) {
  return places::storeReference(editBounds().contentSchema, target, this);
}
void Schema::removeContentSchema() { editBounds().contentSchema.reset(); }

Schema const* Schema::items() const { return places::resolved(items_.get()); }
Schema* Schema::items() { return places::resolved(items_.get()); }
Schema* Schema::setItems() { return places::getOrCreate(items_, this); }
Reference* Schema::setItemsRef(Schema* target) {
  return places::storeReference(items_, target, this);
}
Reference* Schema::setItemsRef(Reference* target) {
  return places::storeReference(items_, target, this);
}
void Schema::removeItems() { items_.reset(); }

Schema const* Schema::additionalItems() const {
  return places::resolved(applicators().additionalItems.get());
}
Schema* Schema::additionalItems() { return places::resolved(applicators().additionalItems.get()); }
Schema* Schema::setAdditionalItems() {
  return places::getOrCreate(editApplicators().additionalItems, this);
}
Reference* Schema::setAdditionalItemsRef(Schema* target) {
  return places::storeReference(editApplicators().additionalItems, target, this);
}
Reference* Schema::setAdditionalItemsRef(Reference* target) {
  return places::storeReference(editApplicators().additionalItems, target, this);
}
void Schema::removeAdditionalItems() { editApplicators().additionalItems.reset(); }

Schema const* Schema::contains() const { return places::resolved(applicators().contains.get()); }
Schema* Schema::contains() { return places::resolved(applicators().contains.get()); }
Schema* Schema::setContains() { return places::getOrCreate(editApplicators().contains, this); }
Reference* Schema::setContainsRef(Schema* target) {
  return places::storeReference(editApplicators().contains, target, this);
}
Reference* Schema::setContainsRef(Reference* target) {
  return places::storeReference(editApplicators().contains, target, this);
}
void Schema::removeContains() { editApplicators().contains.reset(); }

Schema const* Schema::unevaluatedItems() const {
  return places::resolved(applicators().unevaluatedItems.get());
}
Schema* Schema::unevaluatedItems() {
  return places::resolved(applicators().unevaluatedItems.get());
}
Schema* Schema::setUnevaluatedItems() {
  return places::getOrCreate(editApplicators().unevaluatedItems, this);
}
Reference* Schema::setUnevaluatedItemsRef(Schema* target) {
  return places::storeReference(editApplicators().unevaluatedItems, target, this);
}
Reference* Schema::setUnevaluatedItemsRef(Reference* target) {
  return places::storeReference(editApplicators().unevaluatedItems, target, this);
}
void Schema::removeUnevaluatedItems() { editApplicators().unevaluatedItems.reset(); }

Schema const* Schema::additionalProperties() const {
  return places::resolved(additionalProperties_.get());
}
Schema* Schema::additionalProperties() { return places::resolved(additionalProperties_.get()); }
Schema* Schema::setAdditionalProperties() {
  return places::getOrCreate(additionalProperties_, this);
}
Reference* Schema::setAdditionalPropertiesRef(Schema* target) {
  return places::storeReference(additionalProperties_, target, this);
}
Reference* Schema::setAdditionalPropertiesRef(Reference* target) {
  return places::storeReference(additionalProperties_, target, this);
}
void Schema::removeAdditionalProperties() { additionalProperties_.reset(); }

Schema const* Schema::propertyNames() const {
  return places::resolved(applicators().propertyNames.get());
}
Schema* Schema::propertyNames() { return places::resolved(applicators().propertyNames.get()); }
Schema* Schema::setPropertyNames() {
  return places::getOrCreate(editApplicators().propertyNames, this);
}
Reference* Schema::setPropertyNamesRef(Schema* target) {
  return places::storeReference(editApplicators().propertyNames, target, this);
}
Reference* Schema::setPropertyNamesRef(Reference* target) {
  return places::storeReference(editApplicators().propertyNames, target, this);
}
void Schema::removePropertyNames() { editApplicators().propertyNames.reset(); }

Schema const* Schema::unevaluatedProperties() const {
  return places::resolved(applicators().unevaluatedProperties.get());
}
Schema* Schema::unevaluatedProperties() {
  return places::resolved(applicators().unevaluatedProperties.get());
}
Schema* Schema::setUnevaluatedProperties() {
  return places::getOrCreate(editApplicators().unevaluatedProperties, this);
}
Reference* Schema::setUnevaluatedPropertiesRef(Schema* target) {
  return places::storeReference(editApplicators().unevaluatedProperties, target, this);
}
Reference* Schema::setUnevaluatedPropertiesRef(Reference* target) {
  return places::storeReference(editApplicators().unevaluatedProperties, target, this);
}
void Schema::removeUnevaluatedProperties() { editApplicators().unevaluatedProperties.reset(); }

Schema const* Schema::notSchema() const { return places::resolved(applicators().notSchema.get()); }
Schema* Schema::notSchema() { return places::resolved(applicators().notSchema.get()); }
Schema* Schema::setNot() { return places::getOrCreate(editApplicators().notSchema, this); }
Reference* Schema::setNotRef(Schema* target) {
  return places::storeReference(editApplicators().notSchema, target, this);
}
Reference* Schema::setNotRef(Reference* target) {
  return places::storeReference(editApplicators().notSchema, target, this);
}
void Schema::removeNot() { editApplicators().notSchema.reset(); }

Schema const* Schema::ifSchema() const { return places::resolved(applicators().ifSchema.get()); }
Schema* Schema::ifSchema() { return places::resolved(applicators().ifSchema.get()); }
Schema* Schema::setIfSchema() { return places::getOrCreate(editApplicators().ifSchema, this); }
Reference* Schema::setIfSchemaRef(Schema* target) {
  return places::storeReference(editApplicators().ifSchema, target, this);
}
Reference* Schema::setIfSchemaRef(Reference* target) {
  return places::storeReference(editApplicators().ifSchema, target, this);
}
void Schema::removeIfSchema() { editApplicators().ifSchema.reset(); }

Schema const* Schema::thenSchema() const {
  return places::resolved(applicators().thenSchema.get());
}
Schema* Schema::thenSchema() { return places::resolved(applicators().thenSchema.get()); }
Schema* Schema::setThenSchema() { return places::getOrCreate(editApplicators().thenSchema, this); }
Reference* Schema::setThenSchemaRef(Schema* target) {
  return places::storeReference(editApplicators().thenSchema, target, this);
}
Reference* Schema::setThenSchemaRef(Reference* target) {
  return places::storeReference(editApplicators().thenSchema, target, this);
}
void Schema::removeThenSchema() { editApplicators().thenSchema.reset(); }

Schema const* Schema::elseSchema() const {
  return places::resolved(applicators().elseSchema.get());
}
Schema* Schema::elseSchema() { return places::resolved(applicators().elseSchema.get()); }
Schema* Schema::setElseSchema() { return places::getOrCreate(editApplicators().elseSchema, this); }
Reference* Schema::setElseSchemaRef(Schema* target) {
  return places::storeReference(editApplicators().elseSchema, target, this);
}
Reference* Schema::setElseSchemaRef(Reference* target) {
  return places::storeReference(editApplicators().elseSchema, target, this);
}
void Schema::removeElseSchema() { editApplicators().elseSchema.reset(); }

Schema const* Schema::prefixItem(std::size_t index) const {
  return places::at(applicators().prefixItems, index);
}
Schema* Schema::prefixItem(std::size_t index) {
  return places::mutableAt(applicators().prefixItems, index);
}
Schema* Schema::addPrefixItem() { return places::append(editApplicators().prefixItems, this); }
Reference* Schema::addPrefixItemRef(Schema* target) {
  return places::appendReference(editApplicators().prefixItems, target, this);
}
Reference* Schema::addPrefixItemRef(Reference* target) {
  return places::appendReference(editApplicators().prefixItems, target, this);
}
void Schema::removePrefixItem(std::size_t index) {
  places::eraseAt(editApplicators().prefixItems, index);
}
void Schema::clearPrefixItems() { editApplicators().prefixItems.clear(); }

Schema const* Schema::allOf(std::size_t index) const {
  return places::at(applicators().allOf, index);
}
Schema* Schema::allOf(std::size_t index) { return places::mutableAt(applicators().allOf, index); }
Schema* Schema::addAllOf() { return places::append(editApplicators().allOf, this); }
Reference* Schema::addAllOfRef(Schema* target) {
  return places::appendReference(editApplicators().allOf, target, this);
}
Reference* Schema::addAllOfRef(Reference* target) {
  return places::appendReference(editApplicators().allOf, target, this);
}
void Schema::removeAllOf(std::size_t index) { places::eraseAt(editApplicators().allOf, index); }
void Schema::clearAllOf() { editApplicators().allOf.clear(); }

Schema const* Schema::anyOf(std::size_t index) const {
  return places::at(applicators().anyOf, index);
}
Schema* Schema::anyOf(std::size_t index) { return places::mutableAt(applicators().anyOf, index); }
Schema* Schema::addAnyOf() { return places::append(editApplicators().anyOf, this); }
Reference* Schema::addAnyOfRef(Schema* target) {
  return places::appendReference(editApplicators().anyOf, target, this);
}
Reference* Schema::addAnyOfRef(Reference* target) {
  return places::appendReference(editApplicators().anyOf, target, this);
}
void Schema::removeAnyOf(std::size_t index) { places::eraseAt(editApplicators().anyOf, index); }
void Schema::clearAnyOf() { editApplicators().anyOf.clear(); }

Schema const* Schema::oneOf(std::size_t index) const {
  return places::at(applicators().oneOf, index);
}
Schema* Schema::oneOf(std::size_t index) { return places::mutableAt(applicators().oneOf, index); }
Schema* Schema::addOneOf() { return places::append(editApplicators().oneOf, this); }
Reference* Schema::addOneOfRef(Schema* target) {
  return places::appendReference(editApplicators().oneOf, target, this);
}
Reference* Schema::addOneOfRef(Reference* target) {
  return places::appendReference(editApplicators().oneOf, target, this);
}
void Schema::removeOneOf(std::size_t index) { places::eraseAt(editApplicators().oneOf, index); }
void Schema::clearOneOf() { editApplicators().oneOf.clear(); }

Schema const* Schema::property(std::string const& name) const {
  return places::resolved(places::find(properties_, name));
}
Schema* Schema::property(std::string const& name) {
  return places::resolved(places::find(properties_, name));
}
Schema* Schema::addProperty(std::string const& name) {
  return places::getOrCreate(properties_, name, this);
}
Reference* Schema::addPropertyRef(std::string const& name, Schema* target) {
  return places::storeReference(properties_, name, target, this);
}
Reference* Schema::addPropertyRef(std::string const& name, Reference* target) {
  return places::storeReference(properties_, name, target, this);
}
void Schema::removeProperty(std::string const& name) { properties_.erase(name); }
void Schema::clearProperties() { properties_.clear(); }

Schema const* Schema::patternProperty(std::string const& pattern) const {
  return places::resolved(places::find(applicators().patternProperties, pattern));
}
Schema* Schema::patternProperty(std::string const& pattern) {
  return places::resolved(places::mutableFind(applicators().patternProperties, pattern));
}
Schema* Schema::addPatternProperty(std::string const& pattern) {
  return places::getOrCreate(editApplicators().patternProperties, pattern, this);
}
Reference* Schema::addPatternPropertyRef(std::string const& pattern, Schema* target) {
  return places::storeReference(editApplicators().patternProperties, pattern, target, this);
}
Reference* Schema::addPatternPropertyRef(std::string const& pattern, Reference* target) {
  return places::storeReference(editApplicators().patternProperties, pattern, target, this);
}
void Schema::removePatternProperty(std::string const& pattern) {
  editApplicators().patternProperties.erase(pattern);
}
void Schema::clearPatternProperties() { editApplicators().patternProperties.clear(); }

Schema const* Schema::dependentSchema(std::string const& name) const {
  return places::resolved(places::find(applicators().dependentSchemas, name));
}
Schema* Schema::dependentSchema(std::string const& name) {
  return places::resolved(places::mutableFind(applicators().dependentSchemas, name));
}
Schema* Schema::setDependentSchema(std::string const& name) {
  return places::getOrCreate(editApplicators().dependentSchemas, name, this);
}
Reference* Schema::setDependentSchemaRef(std::string const& name, Schema* target) {
  return places::storeReference(editApplicators().dependentSchemas, name, target, this);
}
Reference* Schema::setDependentSchemaRef(std::string const& name, Reference* target) {
  return places::storeReference(editApplicators().dependentSchemas, name, target, this);
}
void Schema::removeDependentSchema(std::string const& name) {
  editApplicators().dependentSchemas.erase(name);
}
void Schema::clearDependentSchemas() { editApplicators().dependentSchemas.clear(); }

Schema const* Schema::definition(std::string const& name) const {
  return places::resolved(places::find(applicators().definitions, name));
}
Schema* Schema::definition(std::string const& name) {
  return places::resolved(places::mutableFind(applicators().definitions, name));
}
Schema* Schema::addDefinition(std::string const& name) {
  return places::getOrCreate(editApplicators().definitions, name, this);
}
Reference* Schema::addDefinitionRef(std::string const& name, Schema* target) {
  return places::storeReference(editApplicators().definitions, name, target, this);
}
Reference* Schema::addDefinitionRef(std::string const& name, Reference* target) {
  return places::storeReference(editApplicators().definitions, name, target, this);
}
void Schema::removeDefinition(std::string const& name) {
  editApplicators().definitions.erase(name);
}
void Schema::clearDefinitions() { editApplicators().definitions.clear(); }
Node const* Schema::dependentSchemaNode(std::string const& name) const {
  return places::find(applicators().dependentSchemas, name);
}
Node* Schema::dependentSchemaNode(std::string const& name) {
  return places::mutableFind(applicators().dependentSchemas, name);
}

Schema* Schema::setUnevaluatedItems(bool allowed) {
  Schema* const schema = setUnevaluatedItems();
  if (schema != nullptr && !allowed) schema->setNot();
  return schema;
}

Schema* Schema::setUnevaluatedProperties(bool allowed) {
  Schema* const schema = setUnevaluatedProperties();
  if (schema != nullptr && !allowed) schema->setNot();
  return schema;
}

}  // namespace corvane::openapi
