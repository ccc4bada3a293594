/*
 * Holds the editable keywords of a schema. The less common keywords sit in three groups,
 * Annotations, Bounds and Applicators, each allocated only when first reached through its edit
 * method; the static kNoAnnotations, kNoBounds and kNoApplicators are defined here. Every setter
 * and remover below calls noteModelChange before changing anything. JSON values passed in are
 * stored through ownedCopy, or kept through borrowed by the borrow methods. The version checks
 * read the "openapi" text of the enclosing document.
 */
#include "corvane/openapi/schema.h"

#include <algorithm>
#include <stdexcept>

#include "corvane/foundation/strings.h"
#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/xml.h"
#include "schema_memo.h"

namespace corvane::openapi {

namespace {

ModelValue deepCopy(jv::JV const* value) { return ownedCopy(value); }

// The "openapi" text of the document the schema sits in; null outside a document.
std::string const* documentVersion(Schema const& schema) {
  // Only a schema whose root is an OpenAPI node has a version; for a detached schema this returns
  // null, so both version asserts throw.
  auto const* document = dynamic_cast<OpenAPI const*>(schema.root());
  return document == nullptr ? nullptr : &document->specVersion();
}

bool documentVersionStartsWith(Schema const& schema, char const* prefix) {
  std::string const* version = documentVersion(schema);
  // For example, a specVersion of "3.0.3" with the prefix "3.0" passes, and "3.1.0" does not.
  return version != nullptr && startsWith(*version, prefix);
}

}  // namespace

Schema::Schema(Node* parent) : Node(parent, NodeType::Schema) {}

Schema::~Schema() = default;

Schema::Annotations::Annotations() = default;
Schema::Annotations::~Annotations() = default;

// Schemas are made only once the program runs: no static initializer asks for these.
Schema::Annotations const Schema::kNoAnnotations;
Schema::Bounds const Schema::kNoBounds;
Schema::Applicators const Schema::kNoApplicators;

Schema::Annotations& Schema::editAnnotations() {
  // Allocated on first edit only; a schema that never edits these keywords keeps the pointer null.
  if (!annotations_) annotations_ = std::make_unique<Annotations>();
  return *annotations_;
}

Schema::Bounds& Schema::editBounds() {
  if (!bounds_) bounds_ = std::make_unique<Bounds>();
  return *bounds_;
}

Schema::Applicators& Schema::editApplicators() {
  if (!applicators_) applicators_ = std::make_unique<Applicators>();
  return *applicators_;
}

void Schema::setDefaultValue(jv::JV const* value) {
  noteModelChange();
  // Stored through ownedCopy, unlike the borrow methods below, which keep the given pointer
  // through borrowed.
  defaultValue_ = deepCopy(value);
}

void Schema::addType(std::string_view name) {
  noteModelChange();
  // The name is converted by schemaTypeFromString before it goes into the set.
  types_.add(schemaTypeFromString(name));
}

void Schema::addEnum(jv::JV const* value) {
  noteModelChange();
  enums_.push_back(deepCopy(value));
}
void Schema::addEnum(std::string const& value) {
  noteModelChange();
  enums_.push_back(owned(new jv::JV(value)));
}
void Schema::addEnum(char const* value) {
  noteModelChange();
  enums_.push_back(owned(new jv::JV(value)));
}
void Schema::addEnum(bool value) {
  noteModelChange();
  enums_.push_back(owned(new jv::JV(value)));
}
void Schema::addEnum(int value) {
  noteModelChange();
  // Widened to long and handed to the long overload, so one int records the change twice.
  addEnum(static_cast<long>(value));
}
void Schema::addEnum(long value) {
  noteModelChange();
  enums_.push_back(owned(new jv::JV(value)));
}
void Schema::addEnum(unsigned long value) {
  noteModelChange();
  enums_.push_back(owned(new jv::JV(value)));
}
void Schema::addEnum(double value) {
  noteModelChange();
  enums_.push_back(owned(new jv::JV(value)));
}
void Schema::addEnum(std::nullptr_t) {
  noteModelChange();
  enums_.push_back(owned(new jv::JV()));
}

bool Schema::hasEnumValue(jv::JV const* value) const {
  // Matching uses each stored value's equal, not pointer identity; with no enums the result is
  // false.
  return std::any_of(enums_.begin(), enums_.end(),
                     [value](auto const& stored) { return stored->equal(value); });
}

void Schema::removeEnum(std::size_t index) {
  noteModelChange();
  // The index must be below the number of enums; erase shifts the later ones down by one.
  enums_.erase(enums_.begin() + static_cast<std::ptrdiff_t>(index));
}

jv::JV const* Schema::example(std::string const& name) const {
  auto const found = annotations().examples.find(name);
  // An unknown name gives null.
  return found == annotations().examples.end() ? nullptr : found->second.get();
}

jv::JV* Schema::addExample(std::string const& name) {
  noteModelChange();
  // try_emplace inserts an empty slot only when the name is free. A taken name throws and leaves
  // the existing example untouched, though the change has already been noted and the annotations
  // allocated.
  auto const [entry, inserted] = editAnnotations().examples.try_emplace(name);
  if (!inserted) throw std::runtime_error("Example already exists");
  // The new example starts as a default-constructed JV, which the caller fills through the
  // returned pointer.
  entry->second = owned(new jv::JV());
  return entry->second.get();
}

void Schema::setExample(std::string const& name, jv::JV const* value) {
  noteModelChange();
  // Unlike addExample, an existing name is overwritten instead of throwing.
  editAnnotations().examples.insert_or_assign(name, deepCopy(value));
}

void Schema::addExampleValue(jv::JV const* value) {
  noteModelChange();
  editAnnotations().exampleValues.push_back(deepCopy(value));
}

void Schema::setSingleExample(jv::JV const* value) {
  noteModelChange();
  singleExample_ = deepCopy(value);
}

void Schema::borrowExample(std::string const& name, jv::JV const* value) {
  noteModelChange();
  // Same as setExample, except that the given pointer is kept through borrowed instead of being
  // copied.
  editAnnotations().examples.insert_or_assign(name, borrowed(value));
}

void Schema::borrowExampleValue(jv::JV const* value) {
  noteModelChange();
  editAnnotations().exampleValues.push_back(borrowed(value));
}

Discriminator* Schema::setDiscriminator(std::string const& propertyName) {
  noteModelChange();
  // Once allocated, editAnnotations returns the same group each time, so the check, the creation
  // and the return all see one discriminator. To replace it, remove it first.
  if (editAnnotations().discriminator) throw std::runtime_error("Discriminator already set");
  editAnnotations().discriminator = std::make_unique<Discriminator>(this, propertyName);
  return editAnnotations().discriminator.get();
}

XML* Schema::setXml() {
  noteModelChange();
  if (editAnnotations().xml) throw std::runtime_error("XML already set");
  editAnnotations().xml = std::make_unique<XML>(this);
  return editAnnotations().xml.get();
}

ExternalDocumentation* Schema::addExternalDocs(std::string const& url) {
  noteModelChange();
  // Throws if external docs are already set, as with the discriminator and xml.
  if (editAnnotations().externalDocs) throw std::runtime_error("ExternalDocs already set");
  editAnnotations().externalDocs = std::make_unique<ExternalDocumentation>(this, url);
  return editAnnotations().externalDocs.get();
}

void Schema::removeDiscriminator() {
  noteModelChange();
  // Destroys the owned Discriminator, or does nothing if there is none; editAnnotations still
  // allocates the group if it was null.
  editAnnotations().discriminator.reset();
}
void Schema::removeXml() {
  noteModelChange();
  editAnnotations().xml.reset();
}
void Schema::removeExternalDocs() {
  noteModelChange();
  editAnnotations().externalDocs.reset();
}

void Schema::assertIs30() const {
  // Throws both for another version and for a schema outside an OpenAPI document.
  if (!documentVersionStartsWith(*this, "3.0")) {
    throw std::runtime_error("This operation is only supported in OpenAPI 3.0");
  }
}

void Schema::assertIs31() const {
  if (!documentVersionStartsWith(*this, "3.1")) {
    throw std::runtime_error("This operation is only supported in OpenAPI 3.1");
  }
}

}  // namespace corvane::openapi
