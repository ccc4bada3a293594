#pragma once

// The parser's member templates that several reader sources share: the guarded step, the optional
// property helpers, the readers of servers, external documentation and security requirements
// (for each of their owners), and the sub-schema place filler.

#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "corvane/jv/jv.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/security_requirement.h"
#include "corvane/openapi/server.h"
#include "reader/parser.h"
#include "reader/schema_keys.h"
#include "reader/value_kind.h"

namespace corvane::openapi {

namespace reader {

// Whether a schema written with "$ref" is only a reference. 3.0 ignores the keywords next to
// "$ref"; in 3.1 they apply alongside it, so such a schema is read in full (as an alias of the
// target) to keep them.
inline bool isPlainSchemaReference(jv::JV const* value, bool siblingsIgnored) {
  return value->hasProperty("$ref") && (siblingsIgnored || value->size() == 1);
}

// Runs `step`, placing a model error about a text of the document (an unknown style, location or
// scheme name) at that text's value.
template <typename Step>
auto atValue(jv::JV const* value, Step&& step) -> decltype(step()) {
  try {
    return step();
  } catch (jv::JVError const&) {
    throw;
  } catch (std::runtime_error const& error) {
    throw jv::JVError(error.what(), value);
  }
}

// The count an integer value gives; a negative one, or one past 64 bits, throws at the value.
inline unsigned long countValue(jv::JV const* value, std::string_view key) {
  if (value->numberValue().compare(0L) < 0) {
    throw jv::JVError(std::string(key) + " must be a non-negative integer", value);
  }
  // Said here: past 64 bits the number's own conversion would only complain about its kind.
  if (value->numberValue().compare(std::numeric_limits<unsigned long>::max()) > 0) {
    throw jv::JVError("Value too large for " + std::string(key), value);
  }
  return value->numberValue().toULong();
}

}  // namespace reader

// A value error names the value that locates it; any other error is placed at the object read.
template <typename Step>
void Parser::guarded(Node const* node, jv::JV const* object, Step&& step) {
  try {
    step();
  } catch (jv::JVError const& error) {
    addIssue(node, error);
  } catch (std::exception const& error) {
    addIssue(node, object, error.what());
  }
}

template <typename Read>
void Parser::readMembers(Node const* owner, jv::JV const* map, reader::ValueKind kind,
                         Read&& read) {
  for (auto const& [key, value] : map->objectValue()) {
    if (memberOfKind(owner, map, key, value, kind)) read(key, value);
  }
}

template <typename Read>
void Parser::readItems(Node const* owner, jv::JV const* array, std::string_view name,
                       reader::ValueKind kind, Read&& read) {
  for (jv::JV const* item : array->arrayValue()) {
    if (itemOfKind(owner, array, name, item, kind)) read(item);
  }
}

template <typename T>
void Parser::readOptionalStringProperty(jv::JV const* object, char const* key, T* node,
                                        void (T::*setter)(std::string const&)) {
  guarded(node, object, [&] {
    if (jv::JV const* value = object->optionalStringProperty(key)) {
      (node->*setter)(setterText(value->stringValue()));
    }
  });
}

template <typename T>
void Parser::readOptionalBooleanProperty(jv::JV const* object, char const* key, T* node,
                                         void (T::*setter)(bool)) {
  guarded(node, object, [&] {
    if (jv::JV const* value = object->optionalBooleanProperty(key)) {
      (node->*setter)(value->booleanValue());
    }
  });
}

// Counts are unsigned: a negative one is refused here rather than wrapped to a huge count that a
// rewrite would then write back.
template <typename T>
void Parser::readOptionalUIntProperty(jv::JV const* object, char const* key, T* node,
                                      void (T::*setter)(unsigned long)) {
  guarded(node, object, [&] {
    jv::JV const* const value = object->optionalIntegerProperty(key);
    if (value != nullptr) (node->*setter)(reader::countValue(value, key));
  });
}

template <typename Owner>
void Parser::readServers(jv::JV const* array, Owner* owner) {
  readItems(owner, array, "servers", reader::ValueKind::object, [&](jv::JV const* object) {
    readServer(object, owner->addServer(std::string(object->stringPropertyValue("url"))));
  });
}

template <typename Owner>
void Parser::readExternalDocs(jv::JV const* object, Owner* owner) {
  ExternalDocumentation* const docs =
      owner->addExternalDocs(setterText(object->stringPropertyValue("url")));
  result_->addMapping(docs, object);
  readOptionalStringProperty(object, "description", docs, &ExternalDocumentation::setDescription);
  readExtensions(object, docs);
}

template <typename Owner>
void Parser::readSecurityRequirement(jv::JV const* value, Owner* owner) {
  SecurityRequirement* const requirement = owner->addSecurityRequirement();
  readMembers(requirement, value, reader::ValueKind::array,
              [&](std::string_view key, jv::JV const* scopes) {
                std::string const name(key);
                try {
                  requirement->addItem(name);
                } catch (std::runtime_error const&) {
                  addIssue(requirement, scopes, "Invalid security scheme name: " + name);
                  return;
                }
                readItems(requirement, scopes, name, reader::ValueKind::string,
                          [&](jv::JV const* scope) {
                            requirement->addItem(name, std::string(scope->stringValue()));
                          });
              });
  result_->addMapping(requirement, value);
}

// A reference whose target is not read yet points at the placeholder until the end of the read.
template <typename MakeReference>
Reference* Parser::referenceSchema(jv::JV const* refObject, std::string_view ref,
                                   MakeReference&& makeReference) {
  if (Schema* const target = findSchema(ref)) return makeReference(target);
  Reference* const reference = makeReference(placeholderSchema_.get());
  if (reference != nullptr) pendingSchemaRefs_.push_back({std::string(ref), reference, refObject});
  return reference;
}

template <typename MakeInline, typename MakeReference>
void Parser::readSubSchema(jv::JV const* value, MakeInline&& inlineSchema,
                           MakeReference&& makeReference) {
  if (!value->isObject()) {
    if (Schema* const schema = inlineSchema()) readSchema(value, schema);
    return;
  }
  // The members are looked at once: the same pass tells a reference from an inline schema and
  // finds the inline schema's keywords.
  reader::SchemaKeys const keys(value);
  if (keys.has(reader::Keyword::ref) && (is30_ || value->size() == 1)) {
    referenceSchema(value, keys.requiredString(reader::Keyword::ref)->stringValue(), makeReference);
    return;
  }
  if (Schema* const schema = inlineSchema()) readSchemaObject(keys, schema);
}

// A reference to a component is stored at once. One to another place of the document is stored
// as soon as that place has been read (at once, when it was read before, so that a list keeps its
// order), else at the end of the read; `makeReference` is kept until then, so it captures by
// value.
template <typename Target, typename MakeReference>
void Parser::referenceComponent(jv::JV const* refObject, Node const* owner, Target* found,
                                MakeReference makeReference) {
  std::string_view const ref = refObject->stringPropertyValue("$ref");
  if (found != nullptr) {
    readReference(refObject, makeReference(found));
    return;
  }
  auto attach = [this, refObject, ref = std::string(ref), makeReference](Node* node) {
    auto* const target = dynamic_cast<Target*>(node);
    if (target == nullptr) return false;
    Reference* const reference = makeReference(target);
    readReference(refObject, reference);
    if (reference != nullptr) reference->setPointerText(ref);
    return true;
  };
  if (ref.rfind("#/", 0) != 0) {
    addUnresolvedReference(owner, refObject, ref);
    return;
  }
  PointerTarget const now = followPointer(ref);
  if (now.node != nullptr && attach(now.node)) return;
  pendingReferences_.push_back({std::string(ref), refObject, owner, std::move(attach)});
}

}  // namespace corvane::openapi
