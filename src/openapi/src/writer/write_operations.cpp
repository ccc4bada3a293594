// Writing operations and their parts: parameters, request bodies, responses, media types,
// encodings, headers, examples and links.

#include <string>

#include "corvane/foundation/assert.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/cookie_parameter.h"
#include "corvane/openapi/encoding.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/examples.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/security_requirement.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"
#include "writer/write_slot.h"
#include "writer/writer.h"

namespace corvane::openapi {

// Keys are added in a fixed order: the optional ones are left out when empty or at their default,
// and extensions come after the standard keys. The final copyPropertyOrder call therefore sees
// every key the object will have.
void Writer::writeOperation(Operation const* operation, jv::JV* object) {
  // Tags are written by name only, as strings. An operation without tags gets no "tags" key rather
  // than an empty array.
  if (!operation->tags().empty()) {
    jv::JV* const tags = object->setArrayProperty("tags");
    for (Tag const* tag : operation->tags()) tags->addString(tag->name());
  }
  writeOptionalString(operation->summary(), object, "summary");
  writeOptionalString(operation->description(), object, "description");
  writeOptionalObject(operation->externalDocs(), object, "externalDocs",
                      &Writer::writeExternalDocs);
  writeOptionalString(operation->operationId(), object, "operationId");
  if (!operation->parameters().empty()) {
    jv::JV* const parameters = object->setArrayProperty("parameters");
    // Each entry is either a reference or a parameter, checked one by one. References become
    // reference objects appended straight to the array, and parameters get a fresh object each, so
    // list order is kept.
    for (auto const& node : operation->parameters()) {
      if (isReference(node.get())) {
        writeReference(static_cast<Reference const*>(node.get()), parameters);
      } else {
        writeParameter(static_cast<Parameter const*>(node.get()), parameters->addObject());
      }
    }
  }
  // With no request body node the key is left out. writeSlot is handed the node as it is, and the
  // callbacks and response entries below go through writeSlot in the same way.
  if (Node const* body = operation->requestBodyNode()) {
    writeSlot(body, object, "requestBody", &Writer::writeRequestBody);
  }
  // The Responses object is dereferenced without a check, so every operation is expected to carry
  // one. When its map is empty, neither "responses" nor the extensions on the Responses object are
  // written.
  Responses const* const responses = operation->responses();
  if (!responses->responses().empty()) {
    jv::JV* const items = object->setObjectProperty("responses");
    // Status codes stay the map keys as they are, for example "200" or "default"; each value may
    // be a reference or a response.
    for (auto const& [code, node] : responses->responses()) {
      writeSlot(node.get(), items, code, &Writer::writeResponse);
    }
    writeExtensions(responses, items);
    copyPropertyOrder(responses, items);
  }
  if (!operation->callbacks().empty()) {
    // No key list: callback names come out in byte order.
    jv::JV* const callbacks = object->setObjectProperty("callbacks");
    for (auto const& [name, node] : operation->callbacks()) {
      writeSlot(node.get(), callbacks, name, &Writer::writeCallback);
    }
  }
  // The last argument is the default: "deprecated" appears only when it is true.
  writeOptionalBoolean(operation->deprecated(), object, "deprecated", false);
  // Three cases: inherited (no key), an own list, and an explicit empty list that turns the
  // document's security off for this operation.
  if (!operation->inheritsSecurity()) {
    // Each requirement becomes its own object in list order. An empty list still leaves the empty
    // array in place.
    jv::JV* const security = object->setArrayProperty("security");
    for (auto const& requirement : operation->securityRequirements()) {
      writeSecurityRequirement(requirement.get(), security->addObject());
    }
  }
  if (!operation->servers().empty()) {
    jv::JV* const servers = object->setArrayProperty("servers");
    for (auto const& server : operation->servers()) writeServer(server.get(), servers->addObject());
  }
  writeExtensions(operation, object);
  copyPropertyOrder(operation, object);
}

namespace {

// OpenAPI explodes values by default exactly in the "form" style; "explode" is written whenever
// the flag differs from that default, so that reading the output gives the same flag.
void writeExplode(Writer& writer, bool explode, bool formStyle, jv::JV* object) {
  // For example, a query parameter in the "form" style with explode true matches the default and
  // writes nothing. The same flag in the "deepObject" style writes "explode": true.
  writer.writeOptionalBoolean(explode, object, "explode", formStyle);
}

}  // namespace

// Keys shared by all locations are written first, then the switch adds the keys that depend on the
// location.
void Writer::writeParameter(Parameter const* parameter, jv::JV* object) {
  writeString(parameter->name(), object, "name");
  writeString(parameterLocationToString(parameter->location()), object, "in");
  writeOptionalString(parameter->description(), object, "description");
  writeOptionalBoolean(parameter->deprecated(), object, "deprecated", false);
  writeSchemaOrMediaType(parameter->schemaOrMediaType(), object);
  writeExamples(parameter->examples(), object);
  // Each case casts to the class that belongs to the location, so a parameter's location must
  // match its concrete class.
  switch (parameter->location()) {
    case Parameter::Location::path: {
      auto const* const path = static_cast<PathParameter const*>(parameter);
      // A path parameter is required whatever the model or the source said.
      writeBoolean(true, object, "required");
      // "simple" is the default path style and is left out. The explode default passed next is
      // false, since only "form" explodes by default.
      if (path->style() != PathParameter::Style::simple) {
        writeString(pathParameterStyleToString(path->style()), object, "style");
      }
      writeExplode(*this, path->explode(), false, object);
      break;
    }
    case Parameter::Location::query: {
      auto const* const query = static_cast<QueryParameter const*>(parameter);
      // Query is the only location with "allowEmptyValue" and "allowReserved"; both are written
      // only when true.
      writeOptionalBoolean(query->required(), object, "required", false);
      writeOptionalBoolean(query->allowEmptyValue(), object, "allowEmptyValue", false);
      // Here the style decides the explode default: "form" is left out and gets default true,
      // while any other style is written and gets default false.
      bool const form = query->style() == QueryParameter::Style::form;
      if (!form) writeString(queryParameterStyleToString(query->style()), object, "style");
      writeExplode(*this, query->explode(), form, object);
      writeOptionalBoolean(query->allowReserved(), object, "allowReserved", false);
      break;
    }
    case Parameter::Location::header:
      // No style is written for header parameters, and explode is compared with false, as for the
      // "simple" style.
      writeOptionalBoolean(parameter->required(), object, "required", false);
      writeExplode(*this, parameter->explode(), false, object);
      break;
    case Parameter::Location::cookie:
      // Cookies are always in the "form" style.
      writeOptionalBoolean(parameter->required(), object, "required", false);
      writeExplode(*this, parameter->explode(), true, object);
      break;
    default:
      // Reached only for a location outside the four handled above.
      corvane::unreachable(nullptr, "src/openapi/src/writer", __LINE__);
  }
  writeExtensions(parameter, object);
  copyPropertyOrder(parameter, object);
}

namespace {

// Writes "content" even for an empty map; the callers decide whether an empty map is worth
// writing. Each media type is written under its media type name.
template <typename Owner>
void writeContent(Writer& writer, Owner const* owner, jv::JV* object) {
  jv::JV* const content = object->setObjectProperty("content");
  for (auto const& [name, mediaType] : owner->mediaTypes()) {
    writer.writeMediaType(mediaType.get(), content->setObjectProperty(name));
  }
  // The form that names a key is used for each nested map in this file ("content", "headers",
  // "links", "encoding"). The two-argument form is left for the owner's own keys.
  writer.copyPropertyOrder(owner, "content", object);
}

}  // namespace

void Writer::writeRequestBody(RequestBody const* requestBody, jv::JV* object) {
  writeOptionalString(requestBody->description(), object, "description");
  // "content" is required in a request body, so an empty one is still written.
  writeContent(*this, requestBody, object);
  writeOptionalBoolean(requestBody->required(), object, "required", false);
  writeExtensions(requestBody, object);
  copyPropertyOrder(requestBody, object);
}

void Writer::writeResponse(Response const* response, jv::JV* object) {
  // The description is always written, empty or not, through writeString rather than
  // writeOptionalString.
  writeString(response->description(), object, "description");
  if (!response->headers().empty()) {
    jv::JV* const headers = object->setObjectProperty("headers");
    for (auto const& [name, node] : response->headers()) {
      writeSlot(node.get(), headers, name, &Writer::writeHeader);
    }
    copyPropertyOrder(response, "headers", object);
  }
  // Unlike a request body, a response with no media types gets no "content" key.
  if (!response->mediaTypes().empty()) writeContent(*this, response, object);
  if (!response->links().empty()) {
    jv::JV* const links = object->setObjectProperty("links");
    for (auto const& [name, node] : response->links()) {
      writeSlot(node.get(), links, name, &Writer::writeLink);
    }
    copyPropertyOrder(response, "links", object);
  }
  writeExtensions(response, object);
  copyPropertyOrder(response, object);
}

void Writer::writeMediaType(MediaType const* mediaType, jv::JV* object) {
  // schemaNode() decides whether there is a schema and whether it is a reference. Only the
  // non-reference branch goes through schema().
  if (Node const* schema = mediaType->schemaNode()) {
    if (isReference(schema)) {
      writeReference(static_cast<Reference const*>(schema), object, "schema");
    } else {
      writeSchema(mediaType->schema(), object->setObjectProperty("schema"));
    }
  }
  writeExamples(mediaType->examples(), object);
  // Encoding entries are keyed by property name, and each entry is always a full object: there is
  // no reference branch here.
  if (!mediaType->encoding().empty()) {
    jv::JV* const encodings = object->setObjectProperty("encoding");
    for (auto const& [property, encoding] : mediaType->encoding()) {
      writeEncoding(encoding.get(), encodings->setObjectProperty(property));
    }
    copyPropertyOrder(mediaType, "encoding", object);
  }
  writeExtensions(mediaType, object);
  copyPropertyOrder(mediaType, object);
}

void Writer::writeEncoding(Encoding const* encoding, jv::JV* object) {
  writeOptionalString(encoding->contentType(), object, "contentType");
  if (!encoding->headers().empty()) {
    jv::JV* const headers = object->setObjectProperty("headers");
    for (auto const& [name, node] : encoding->headers()) {
      writeSlot(node.get(), headers, name, &Writer::writeHeader);
    }
    copyPropertyOrder(encoding, "headers", object);
  }
  // As with query parameters, "form" is the unwritten default style, and it also makes explode
  // default to true.
  bool const form = encoding->style() == Encoding::Style::form;
  if (!form) writeString(encodingStyleToString(encoding->style()), object, "style");
  writeExplode(*this, encoding->explode(), form, object);
  writeOptionalBoolean(encoding->allowReserved(), object, "allowReserved", false);
  writeExtensions(encoding, object);
  copyPropertyOrder(encoding, object);
}

// A header has no "style" key of its own; its schema or content comes through
// writeSchemaOrMediaType, as for parameters.
void Writer::writeHeader(Header const* header, jv::JV* object) {
  writeOptionalString(header->description(), object, "description");
  writeOptionalBoolean(header->required(), object, "required", false);
  writeOptionalBoolean(header->deprecated(), object, "deprecated", false);
  // Headers are always in the "simple" style, which does not explode by default.
  writeOptionalBoolean(header->explode(), object, "explode", false);
  writeSchemaOrMediaType(header->schemaOrMediaType(), object);
  writeExamples(header->examples(), object);
  writeExtensions(header, object);
  copyPropertyOrder(header, object);
}

void Writer::writeExamples(Examples const& examples, jv::JV* owner) {
  // Only one of "example" and "examples" can ever be written, chosen by the mode.
  switch (examples.exampleMode()) {
    case Examples::ExampleMode::none:
      return;
    case Examples::ExampleMode::embedded:
      // Embedded mode writes the single value under "example", cloned.
      owner->setProperty("example", examples.embeddedExample()->clone());
      return;
    case Examples::ExampleMode::external: {
      // Written even when empty; no key list: names come out in byte order.
      jv::JV* const named = owner->setObjectProperty("examples");
      // Each named entry may be a reference or an example, and writeSlot decides which writer
      // applies.
      for (auto it = examples.externalExampleNodesBegin(); it != examples.externalExampleNodesEnd();
           ++it) {
        auto const& [name, node] = *it;
        writeSlot(node, named, name, &Writer::writeExample);
      }
      return;
    }
  }
  // Reached only when the mode is none of the three handled values.
  corvane::unreachable("Unsupported example mode", "src/openapi/src/writer", __LINE__);
}

void Writer::writeExample(Example const* example, jv::JV* object) {
  writeOptionalString(example->summary(), object, "summary");
  writeOptionalString(example->description(), object, "description");
  // A missing value leaves the key out, unlike a JSON null value, which is a non-null pointer and
  // is written.
  if (jv::JV const* value = example->value()) object->setProperty("value", value->clone());
  writeOptionalString(example->externalValue(), object, "externalValue");
  writeExtensions(example, object);
  copyPropertyOrder(example, object);
}

void Writer::writeLink(Link const* link, jv::JV* object) {
  writeOptionalString(link->operationRef(), object, "operationRef");
  writeOptionalString(link->operationId(), object, "operationId");
  if (!link->parameters().empty()) {
    // Parameter values are raw values cloned under their names. Unlike headers and links, no
    // recorded order is copied for this map.
    jv::JV* const parameters = object->setObjectProperty("parameters");
    for (auto const& [name, value] : link->parameters())
      parameters->setProperty(name, value->clone());
  }
  // The link's request body is a raw value, not a RequestBody node, so it is cloned and not passed
  // through writeRequestBody.
  if (jv::JV const* body = link->requestBody()) object->setProperty("requestBody", body->clone());
  writeOptionalString(link->description(), object, "description");
  // The server is nested as a full object through writeServer, and only when the link has one.
  writeOptionalObject(link->server(), object, "server", &Writer::writeServer);
  writeExtensions(link, object);
  copyPropertyOrder(link, object);
}

}  // namespace corvane::openapi
