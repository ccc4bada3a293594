// The readers of the operation part of a document: paths, path items, operations, their
// parameter lists, responses and callbacks.

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "reader/parser.h"
#include "reader/parser_templates.h"
#include "reader/prefetch.h"
#include "reader/value_kind.h"

namespace corvane::openapi {

void Parser::readPaths(jv::JV const* object, Paths* paths) {
  result_->addMapping(paths, object);
  reader::prefetchValues(object);
  for (auto const& [key, value] : object->objectValue()) {
    reader::prefetchMembers(value);
    if (value->hasProperty("$ref")) {
      referenceComponent(value, paths, findPathItem(value->stringPropertyValue("$ref")),
                         [paths, key = std::string(key)](PathItem* target) {
                           return paths->addItemRef(key, target);
                         });
      continue;
    }
    if (!startsWith(key, "x-")) {
      readPathItem(value, paths->addItem(setterText(key)));
    }
  }
  readExtensions(object, paths);
}

void Parser::readPathItem(jv::JV const* value, PathItem* pathItem) {
  if (!value->isObject()) {
    addIssue(pathItem, value, "Expected an object" + placeName(value));
    return;
  }
  result_->addMapping(pathItem, value);
  reader::prefetchValues(value);
  readOptionalStringProperty(value, "summary", pathItem, &PathItem::setSummary);
  readOptionalStringProperty(value, "description", pathItem, &PathItem::setDescription);
  for (auto const& [method, key] : operationMethods) {
    if (jv::JV const* operation = value->optionalObjectProperty(key.data())) {
      readOperation(operation, pathItem->addOperation(method));
    }
  }
  guarded(pathItem, value, [&] {
    if (jv::JV const* servers = value->optionalArrayProperty("servers")) {
      readServers(servers, pathItem);
    }
  });
  if (jv::JV const* parameters = value->optionalArrayProperty("parameters")) {
    readParameters(parameters, pathItem);
  }
  readExtensions(value, pathItem);
}

namespace {

// The position in `array` of the item that an entry of a parameter list was read from; past the
// end for an entry read from elsewhere.
std::size_t itemIndex(OpenAPIReadResult const& result, jv::JV const* array, Node const* entry) {
  auto const& items = array->arrayValue();
  return static_cast<std::size_t>(std::find(items.begin(), items.end(), result.sourceValue(entry)) -
                                  items.begin());
}

}  // namespace

// Where the entry read from the item at `index` belongs in the owner's list: after every entry
// read from an earlier item. A reference whose target is read later than the list is stored only
// then, and must not move to the end: pointers such as ".../parameters/1" name entries by place.
template <typename Owner>
std::size_t Parser::parameterSlot(Owner const* owner, jv::JV const* array,
                                  std::size_t index) const {
  auto const& entries = owner->parameters();
  std::size_t slot = entries.size();
  while (slot > 0 && itemIndex(*result_, array, entries[slot - 1].get()) > index) --slot;
  return slot;
}

// Stores a reference at its place in the list. A parameter whose name and location the list
// holds already is an issue at the second of the two items, in the order the document lists them.
template <typename Owner>
Reference* Parser::storeParameterRef(Owner* owner, jv::JV const* array, std::size_t index,
                                     Parameter* target) {
  try {
    return owner->insertParameterRef(parameterSlot(owner, array, index), target);
  } catch (std::runtime_error const& error) {
    Node const* const held = owner->parameter(target->name(), target->location());
    std::size_t second = index;
    for (auto const& entry : owner->parameters()) {
      std::size_t const other = itemIndex(*result_, array, entry.get());
      if (entry->resolveNode() == held && other > index && other < array->size()) second = other;
    }
    addIssue(owner, array->arrayValue()[second], error.what());
    return nullptr;
  }
}

// One bad plain parameter is one issue, placed where its value error points (the parameter item
// for a missing member, the "in" text for an unknown location); the others are still read.
template <typename Owner>
void Parser::readParameters(jv::JV const* array, Owner* owner) {
  auto const& items = array->arrayValue();
  for (std::size_t index = 0; index < items.size(); ++index) {
    jv::JV const* const item = items[index];
    if (!itemOfKind(owner, array, "parameters", item, reader::ValueKind::object)) continue;
    if (item->hasProperty("$ref")) {
      referenceComponent(item, owner, findParameter(item->stringPropertyValue("$ref")),
                         [this, owner, array, index](Parameter* target) {
                           return storeParameterRef(owner, array, index, target);
                         });
      continue;
    }
    try {
      readParameter(item, owner);
    } catch (jv::JVError const& error) {
      addIssue(owner, error.node != nullptr ? error.node : item, error.what());
    } catch (std::runtime_error const& error) {
      addIssue(owner, item, error.what());
    }
  }
}

void Parser::readOperation(jv::JV const* object, Operation* operation) {
  result_->addMapping(operation, object);
  reader::prefetchValues(object);
  readExtensions(object, operation);
  if (jv::JV const* tags = object->optionalArrayProperty("tags")) {
    for (jv::JV const* tag : tags->arrayValue()) {
      if (tag->isString() && !tag->stringValue().empty()) {
        operation->addTag(std::string(tag->stringValue()));
      }
    }
  }
  readOptionalStringProperty(object, "summary", operation, &Operation::setSummary);
  readOptionalStringProperty(object, "description", operation, &Operation::setDescription);
  guarded(operation, object, [&] {
    if (jv::JV const* docs = object->optionalObjectProperty("externalDocs")) {
      readExternalDocs(docs, operation);
    }
  });
  readOptionalStringProperty(object, "operationId", operation, &Operation::setOperationId);
  readOptionalBooleanProperty(object, "deprecated", operation, &Operation::setDeprecated);
  if (jv::JV const* parameters = object->optionalArrayProperty("parameters")) {
    readParameters(parameters, operation);
  }
  if (jv::JV const* body = object->optionalObjectProperty("requestBody")) {
    if (body->hasProperty("$ref")) {
      referenceComponent(
          body, operation, findRequestBody(body->stringPropertyValue("$ref")),
          [operation](RequestBody* target) { return operation->setRequestBodyRef(target); });
    } else {
      readRequestBody(body, operation->setRequestBody());
    }
  }
  if (jv::JV const* responses = object->optionalObjectProperty("responses")) {
    readResponses(responses, operation);
  }
  if (jv::JV const* callbacks = object->optionalObjectProperty("callbacks")) {
    readCallbacks(callbacks, operation);
  }
  guarded(operation, object, [&] {
    if (jv::JV const* security = object->optionalArrayProperty("security")) {
      readItems(operation, security, "security", reader::ValueKind::object,
                [&](jv::JV const* item) { readSecurityRequirement(item, operation); });
    }
  });
  // "security": [] is a statement of its own: no requirement at all, not the document's.
  jv::JV const* const security = object->property("security");
  if (security != nullptr && security->isArray()) operation->setInheritsSecurity(false);
  guarded(operation, object, [&] {
    if (jv::JV const* servers = object->optionalArrayProperty("servers")) {
      readServers(servers, operation);
    }
  });
}

void Parser::readResponses(jv::JV const* object, Operation* operation) {
  Responses* const responses = operation->responses();
  result_->addMapping(responses, object);
  reader::prefetchValues(object);
  for (auto const& [key, value] : object->objectValue()) {
    reader::prefetchMembers(value);
    if (value->hasProperty("$ref")) {
      referenceComponent(value, responses, findResponse(value->stringPropertyValue("$ref")),
                         [responses, key = std::string(key)](Response* target) {
                           return responses->addResponseRef(key, target);
                         });
      continue;
    }
    // Extensions are read apart, whatever their kind.
    if (startsWith(key, "x-")) continue;
    if (memberOfKind(responses, object, key, value, reader::ValueKind::object)) {
      readResponse(value, responses->addResponse(setterText(key)));
    }
  }
  readExtensions(object, responses);
}

void Parser::readCallbacks(jv::JV const* object, Operation* operation) {
  readMembers(operation, object, reader::ValueKind::object,
              [&](std::string_view name, jv::JV const* value) {
                if (value->hasProperty("$ref")) {
                  referenceComponent(value, operation,
                                     findCallback(value->stringPropertyValue("$ref")),
                                     [operation, name = std::string(name)](Callback* target) {
                                       return operation->addCallbackRef(name, target);
                                     });
                  return;
                }
                readCallback(value, operation->addCallback(setterText(name)));
              });
}

void Parser::readCallback(jv::JV const* object, Callback* callback) {
  result_->addMapping(callback, object);
  for (auto const& [expression, value] : object->objectValue()) {
    if (startsWith(expression, "x-")) continue;
    if (value->hasProperty("$ref")) {
      referenceComponent(value, callback, findPathItem(value->stringPropertyValue("$ref")),
                         [callback, expression = std::string(expression)](PathItem* target) {
                           return callback->addItemRef(expression, target);
                         });
      continue;
    }
    readPathItem(value, callback->addItem(std::string(expression)));
  }
  readExtensions(object, callback);
}

}  // namespace corvane::openapi
