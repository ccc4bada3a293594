// The sub-schema places of Schema. Every operation forwards to the one shape in schema_places.h.

#include "corvane/openapi/schema.h"
#include "schema_places.h"

namespace corvane::openapi {

namespace places = schema_places;

Schema const* Schema::contentSchema() const { return places::resolved(contentSchema_.get()); }
Schema* Schema::contentSchema() { return places::resolved(contentSchema_.get()); }
Schema* Schema::setContentSchema() { return places::getOrCreate(contentSchema_, this); }
Reference* Schema::setContentSchemaRef(Schema* target) {
  return places::storeReference(contentSchema_, target, this);
}
Reference* Schema::setContentSchemaRef(Reference* target) {
  return places::storeReference(contentSchema_, target, this);
}
void Schema::removeContentSchema() { contentSchema_.reset(); }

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

Schema const* Schema::additionalItems() const { return places::resolved(additionalItems_.get()); }
Schema* Schema::additionalItems() { return places::resolved(additionalItems_.get()); }
Schema* Schema::setAdditionalItems() { return places::getOrCreate(additionalItems_, this); }
Reference* Schema::setAdditionalItemsRef(Schema* target) {
  return places::storeReference(additionalItems_, target, this);
}
Reference* Schema::setAdditionalItemsRef(Reference* target) {
  return places::storeReference(additionalItems_, target, this);
}
void Schema::removeAdditionalItems() { additionalItems_.reset(); }

Schema const* Schema::contains() const { return places::resolved(contains_.get()); }
Schema* Schema::contains() { return places::resolved(contains_.get()); }
Schema* Schema::setContains() { return places::getOrCreate(contains_, this); }
Reference* Schema::setContainsRef(Schema* target) {
  return places::storeReference(contains_, target, this);
}
Reference* Schema::setContainsRef(Reference* target) {
  return places::storeReference(contains_, target, this);
}
void Schema::removeContains() { contains_.reset(); }

Schema const* Schema::unevaluatedItems() const { return places::resolved(unevaluatedItems_.get()); }
Schema* Schema::unevaluatedItems() { return places::resolved(unevaluatedItems_.get()); }
Schema* Schema::setUnevaluatedItems() { return places::getOrCreate(unevaluatedItems_, this); }
Reference* Schema::setUnevaluatedItemsRef(Schema* target) {
  return places::storeReference(unevaluatedItems_, target, this);
}
Reference* Schema::setUnevaluatedItemsRef(Reference* target) {
  return places::storeReference(unevaluatedItems_, target, this);
}
void Schema::removeUnevaluatedItems() { unevaluatedItems_.reset(); }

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

Schema const* Schema::propertyNames() const { return places::resolved(propertyNames_.get()); }
Schema* Schema::propertyNames() { return places::resolved(propertyNames_.get()); }
Schema* Schema::setPropertyNames() { return places::getOrCreate(propertyNames_, this); }
Reference* Schema::setPropertyNamesRef(Schema* target) {
  return places::storeReference(propertyNames_, target, this);
}
Reference* Schema::setPropertyNamesRef(Reference* target) {
  return places::storeReference(propertyNames_, target, this);
}
void Schema::removePropertyNames() { propertyNames_.reset(); }

Schema const* Schema::unevaluatedProperties() const {
  return places::resolved(unevaluatedProperties_.get());
}
Schema* Schema::unevaluatedProperties() { return places::resolved(unevaluatedProperties_.get()); }
Schema* Schema::setUnevaluatedProperties() {
  return places::getOrCreate(unevaluatedProperties_, this);
}
Reference* Schema::setUnevaluatedPropertiesRef(Schema* target) {
  return places::storeReference(unevaluatedProperties_, target, this);
}
Reference* Schema::setUnevaluatedPropertiesRef(Reference* target) {
  return places::storeReference(unevaluatedProperties_, target, this);
}
void Schema::removeUnevaluatedProperties() { unevaluatedProperties_.reset(); }

Schema const* Schema::notSchema() const { return places::resolved(notSchema_.get()); }
Schema* Schema::notSchema() { return places::resolved(notSchema_.get()); }
Schema* Schema::setNot() { return places::getOrCreate(notSchema_, this); }
Reference* Schema::setNotRef(Schema* target) {
  return places::storeReference(notSchema_, target, this);
}
Reference* Schema::setNotRef(Reference* target) {
  return places::storeReference(notSchema_, target, this);
}
void Schema::removeNot() { notSchema_.reset(); }

Schema const* Schema::ifSchema() const { return places::resolved(ifSchema_.get()); }
Schema* Schema::ifSchema() { return places::resolved(ifSchema_.get()); }
Schema* Schema::setIfSchema() { return places::getOrCreate(ifSchema_, this); }
Reference* Schema::setIfSchemaRef(Schema* target) {
  return places::storeReference(ifSchema_, target, this);
}
Reference* Schema::setIfSchemaRef(Reference* target) {
  return places::storeReference(ifSchema_, target, this);
}
void Schema::removeIfSchema() { ifSchema_.reset(); }

Schema const* Schema::thenSchema() const { return places::resolved(thenSchema_.get()); }
Schema* Schema::thenSchema() { return places::resolved(thenSchema_.get()); }
Schema* Schema::setThenSchema() { return places::getOrCreate(thenSchema_, this); }
Reference* Schema::setThenSchemaRef(Schema* target) {
  return places::storeReference(thenSchema_, target, this);
}
Reference* Schema::setThenSchemaRef(Reference* target) {
  return places::storeReference(thenSchema_, target, this);
}
void Schema::removeThenSchema() { thenSchema_.reset(); }

Schema const* Schema::elseSchema() const { return places::resolved(elseSchema_.get()); }
Schema* Schema::elseSchema() { return places::resolved(elseSchema_.get()); }
Schema* Schema::setElseSchema() { return places::getOrCreate(elseSchema_, this); }
Reference* Schema::setElseSchemaRef(Schema* target) {
  return places::storeReference(elseSchema_, target, this);
}
Reference* Schema::setElseSchemaRef(Reference* target) {
  return places::storeReference(elseSchema_, target, this);
}
void Schema::removeElseSchema() { elseSchema_.reset(); }

Schema const* Schema::prefixItem(std::size_t index) const {
  return places::at(prefixItems_, index);
}
Schema* Schema::prefixItem(std::size_t index) { return places::at(prefixItems_, index); }
Schema* Schema::addPrefixItem() { return places::append(prefixItems_, this); }
Reference* Schema::addPrefixItemRef(Schema* target) {
  return places::appendReference(prefixItems_, target, this);
}
Reference* Schema::addPrefixItemRef(Reference* target) {
  return places::appendReference(prefixItems_, target, this);
}
void Schema::removePrefixItem(std::size_t index) { places::eraseAt(prefixItems_, index); }
void Schema::clearPrefixItems() { prefixItems_.clear(); }

Schema const* Schema::allOf(std::size_t index) const { return places::at(allOf_, index); }
Schema* Schema::allOf(std::size_t index) { return places::at(allOf_, index); }
Schema* Schema::addAllOf() { return places::append(allOf_, this); }
Reference* Schema::addAllOfRef(Schema* target) {
  return places::appendReference(allOf_, target, this);
}
Reference* Schema::addAllOfRef(Reference* target) {
  return places::appendReference(allOf_, target, this);
}
void Schema::removeAllOf(std::size_t index) { places::eraseAt(allOf_, index); }
void Schema::clearAllOf() { allOf_.clear(); }

Schema const* Schema::anyOf(std::size_t index) const { return places::at(anyOf_, index); }
Schema* Schema::anyOf(std::size_t index) { return places::at(anyOf_, index); }
Schema* Schema::addAnyOf() { return places::append(anyOf_, this); }
Reference* Schema::addAnyOfRef(Schema* target) {
  return places::appendReference(anyOf_, target, this);
}
Reference* Schema::addAnyOfRef(Reference* target) {
  return places::appendReference(anyOf_, target, this);
}
void Schema::removeAnyOf(std::size_t index) { places::eraseAt(anyOf_, index); }
void Schema::clearAnyOf() { anyOf_.clear(); }

Schema const* Schema::oneOf(std::size_t index) const { return places::at(oneOf_, index); }
Schema* Schema::oneOf(std::size_t index) { return places::at(oneOf_, index); }
Schema* Schema::addOneOf() { return places::append(oneOf_, this); }
Reference* Schema::addOneOfRef(Schema* target) {
  return places::appendReference(oneOf_, target, this);
}
Reference* Schema::addOneOfRef(Reference* target) {
  return places::appendReference(oneOf_, target, this);
}
void Schema::removeOneOf(std::size_t index) { places::eraseAt(oneOf_, index); }
void Schema::clearOneOf() { oneOf_.clear(); }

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
  return places::resolved(places::find(patternProperties_, pattern));
}
Schema* Schema::patternProperty(std::string const& pattern) {
  return places::resolved(places::find(patternProperties_, pattern));
}
Schema* Schema::addPatternProperty(std::string const& pattern) {
  return places::getOrCreate(patternProperties_, pattern, this);
}
Reference* Schema::addPatternPropertyRef(std::string const& pattern, Schema* target) {
  return places::storeReference(patternProperties_, pattern, target, this);
}
Reference* Schema::addPatternPropertyRef(std::string const& pattern, Reference* target) {
  return places::storeReference(patternProperties_, pattern, target, this);
}
void Schema::removePatternProperty(std::string const& pattern) {
  patternProperties_.erase(pattern);
}
void Schema::clearPatternProperties() { patternProperties_.clear(); }

Schema const* Schema::dependentSchema(std::string const& name) const {
  return places::resolved(places::find(dependentSchemas_, name));
}
Schema* Schema::dependentSchema(std::string const& name) {
  return places::resolved(places::find(dependentSchemas_, name));
}
Schema* Schema::setDependentSchema(std::string const& name) {
  return places::getOrCreate(dependentSchemas_, name, this);
}
Reference* Schema::setDependentSchemaRef(std::string const& name, Schema* target) {
  return places::storeReference(dependentSchemas_, name, target, this);
}
Reference* Schema::setDependentSchemaRef(std::string const& name, Reference* target) {
  return places::storeReference(dependentSchemas_, name, target, this);
}
void Schema::removeDependentSchema(std::string const& name) { dependentSchemas_.erase(name); }
void Schema::clearDependentSchemas() { dependentSchemas_.clear(); }

Schema const* Schema::definition(std::string const& name) const {
  return places::resolved(places::find(definitions_, name));
}
Schema* Schema::definition(std::string const& name) {
  return places::resolved(places::find(definitions_, name));
}
Schema* Schema::addDefinition(std::string const& name) {
  return places::getOrCreate(definitions_, name, this);
}
Reference* Schema::addDefinitionRef(std::string const& name, Schema* target) {
  return places::storeReference(definitions_, name, target, this);
}
Reference* Schema::addDefinitionRef(std::string const& name, Reference* target) {
  return places::storeReference(definitions_, name, target, this);
}
void Schema::removeDefinition(std::string const& name) { definitions_.erase(name); }
void Schema::clearDefinitions() { definitions_.clear(); }
Node const* Schema::dependentSchemaNode(std::string const& name) const {
  return places::find(dependentSchemas_, name);
}
Node* Schema::dependentSchemaNode(std::string const& name) {
  return places::find(dependentSchemas_, name);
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
