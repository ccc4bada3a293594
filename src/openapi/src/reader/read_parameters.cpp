// The readers of what operations exchange: parameters of the four locations, headers, the
// schema-or-content part they share, request bodies, responses, media types, encodings, examples
// and links.

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/cookie_parameter.h"
#include "corvane/openapi/encoding.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/examples.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/header_parameter.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/query_parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema_or_media_type.h"
#include "reader/parser.h"
#include "reader/parser_templates.h"
#include "reader/prefetch.h"
#include "reader/value_kind.h"

namespace corvane::openapi {
namespace {

// The location named by "in" (read before); an unknown text is an issue at that text.
Parameter::Location locationOf(jv::JV const* object, std::string_view in) {
  // The conversion runs inside atValue with the "in" member itself rather than the whole parameter
  // object, so a failure from parameterLocationFromString points at that member. readParameters
  // then places the issue at that node.
  return reader::atValue(object->property("in"), [&] { return parameterLocationFromString(in); });
}

// Without an explicit "explode", a value is exploded exactly when its style is "form".
template <typename T>
void applyExplodeDefault(jv::JV const* object, T* node, bool formStyle) {
  // Only a missing or non-boolean "explode" falls back to the style. For example, "style": "form"
  // with no "explode" sets true, and "style": "deepObject" sets false. An explicit boolean read
  // elsewhere is left as it is.
  jv::JV const* const explode = object->property("explode");
  if (explode == nullptr || !explode->isBoolean()) node->setExplode(formStyle);
}

}  // namespace

// Component parameters are stored under two texts: the component key, and the parameter's own
// "name" member. Both are passed to the add call of the location that "in" names. "in" is read
// first so that the switch can pick the location.
void Parser::readParameter(jv::JV const* object, Components* components, std::string const& key) {
  std::string_view const in = object->stringPropertyValue("in");
  std::string const name(object->stringPropertyValue("name"));
  switch (locationOf(object, in)) {
    case Parameter::Location::path:
      readPathParameter(object, components->addPathParameter(key, name));
      return;
    case Parameter::Location::query:
      readQueryParameter(object, components->addQueryParameter(key, name));
      return;
    case Parameter::Location::header:
      readHeaderParameter(object, components->addHeaderParameter(key, name));
      return;
    case Parameter::Location::cookie:
      readCookieParameter(object, components->addCookieParameter(key, name));
      return;
  }
}

// This is the list form of the dispatch, for path items and operations, where the owner needs only
// the name. Each case hands readPathParameter and the others exactly what the matching add call
// returned, which is what makes their static_casts hold.
template <typename Owner>
void Parser::readParameter(jv::JV const* object, Owner* owner) {
  std::string_view const in = object->stringPropertyValue("in");
  std::string const name(object->stringPropertyValue("name"));
  switch (locationOf(object, in)) {
    case Parameter::Location::path:
      readPathParameter(object, owner->addPathParameter(name));
      return;
    case Parameter::Location::query:
      readQueryParameter(object, owner->addQueryParameter(name));
      return;
    case Parameter::Location::header:
      readHeaderParameter(object, owner->addHeaderParameter(name));
      return;
    case Parameter::Location::cookie:
      readCookieParameter(object, owner->addCookieParameter(name));
      return;
  }
}

// Since the template is defined in this file, these instantiations provide the PathItem and
// Operation versions that readParameters in the path readers calls.
template void Parser::readParameter<PathItem>(jv::JV const* object, PathItem* owner);
template void Parser::readParameter<Operation>(jv::JV const* object, Operation* owner);

// "explode" is read here only when it is an explicit value. Each location reader calls
// applyExplodeDefault after this, because the default depends on the location and, for queries, on
// the style.
void Parser::readParameterCommon(jv::JV const* object, Parameter* parameter) {
  readOptionalStringProperty(object, "description", parameter, &Parameter::setDescription);
  readOptionalBooleanProperty(object, "deprecated", parameter, &Parameter::setDeprecated);
  readOptionalBooleanProperty(object, "explode", parameter, &Parameter::setExplode);
  readExamples(object, parameter, parameter->examples());
  readSchemaOrMediaTypes(object, parameter, parameter->schemaOrMediaType());
  readExtensions(object, parameter);
}

void Parser::readPathParameter(jv::JV const* object, Parameter* parameter) {
  auto* const path = static_cast<PathParameter*>(parameter);
  // The mapping from node to source value is recorded first. Besides locating issues,
  // parameterSlot finds a list entry's array position through result.sourceValue, so a parameter
  // without this mapping would count as read from elsewhere.
  result_->addMapping(path, object);
  readParameterCommon(object, path);
  // The model holds every path parameter as required; only an explicit false is wrong.
  if (jv::JV const* required = object->optionalBooleanProperty("required")) {
    if (!required->booleanValue()) addIssue(path, required, "Path parameters must be required");
  }
  // The style is read inside guarded. atValue ties a failure of setStyle to the "style" text
  // rather than to the parameter object.
  guarded(path, object, [&] {
    if (jv::JV const* style = object->optionalStringProperty("style")) {
      reader::atValue(style, [&] { path->setStyle(style->stringValue()); });
    }
  });
  // Path parameters get false whatever style was read.
  applyExplodeDefault(object, path, false);
}

void Parser::readQueryParameter(jv::JV const* object, Parameter* parameter) {
  auto* const query = static_cast<QueryParameter*>(parameter);
  result_->addMapping(query, object);
  // "required", "allowEmptyValue" and "allowReserved" are read before the style. The style must be
  // set before the explode default below, which asks query->style().
  readOptionalBooleanProperty(object, "required", query, &QueryParameter::setRequired);
  readOptionalBooleanProperty(object, "allowEmptyValue", query,
                              &QueryParameter::setAllowEmptyValue);
  readOptionalBooleanProperty(object, "allowReserved", query, &QueryParameter::setAllowReserved);
  guarded(query, object, [&] {
    if (jv::JV const* style = object->optionalStringProperty("style")) {
      reader::atValue(style, [&] { query->setStyle(style->stringValue()); });
    }
  });
  readParameterCommon(object, query);
  // For example, "style": "form" without "explode" gives explode true, and "style":
  // "spaceDelimited" without it gives false.
  applyExplodeDefault(object, query, query->style() == QueryParameter::Style::form);
}

void Parser::readHeaderParameter(jv::JV const* object, Parameter* parameter) {
  auto* const header = static_cast<HeaderParameter*>(parameter);
  result_->addMapping(header, object);
  readOptionalBooleanProperty(object, "required", header, &HeaderParameter::setRequired);
  readParameterCommon(object, header);
  // Header parameters default to false, like path parameters.
  applyExplodeDefault(object, header, false);
}

// Cookies are always in the "form" style.
void Parser::readCookieParameter(jv::JV const* object, Parameter* parameter) {
  auto* const cookie = static_cast<CookieParameter*>(parameter);
  result_->addMapping(cookie, object);
  readOptionalBooleanProperty(object, "required", cookie, &CookieParameter::setRequired);
  readParameterCommon(object, cookie);
  // The default is true, matching the form style.
  applyExplodeDefault(object, cookie, true);
}

// "schema" wins. When it is present, the function returns before "content" is looked at, so a
// value with both keeps only the schema. A plain reference becomes a schema reference, and any
// other schema object is read in full into the holder.
void Parser::readSchemaOrMediaTypes(jv::JV const* object, Node* owner, SchemaOrMediaType& holder) {
  if (jv::JV const* schema = object->optionalObjectProperty("schema")) {
    if (reader::isPlainSchemaReference(schema, is30_)) {
      referenceSchema(schema, schema->stringPropertyValue("$ref"),
                      [&](Schema* target) { return holder.setSchemaRef(target); });
    } else {
      readSchema(schema, holder.setSchema());
    }
    return;
  }
  jv::JV const* const content = object->optionalObjectProperty("content");
  if (content == nullptr) return;
  // Keeping one entry of several silently would hide the others from every engine.
  if (content->size() != 1) addIssue(owner, content, "content must have exactly one entry");
  if (content->size() == 0) return;
  auto const& [contentType, value] = *content->objectValue().begin();
  // The entry is read as a media type only if its value is an object. memberOfKind decides this,
  // with the object as owner of any issue.
  if (memberOfKind(owner, content, contentType, value, reader::ValueKind::object)) {
    readMediaType(value, holder.setMediaType(std::string(contentType)));
  }
}

// Unlike the parameter readers, no explode default is applied here. A header without a boolean
// "explode" keeps whatever the model starts with.
void Parser::readHeader(jv::JV const* object, Header* header) {
  result_->addMapping(header, object);
  readOptionalStringProperty(object, "description", header, &Header::setDescription);
  readOptionalBooleanProperty(object, "required", header, &Header::setRequired);
  readOptionalBooleanProperty(object, "deprecated", header, &Header::setDeprecated);
  readOptionalBooleanProperty(object, "explode", header, &Header::setExplode);
  readExamples(object, header, header->examples());
  readSchemaOrMediaTypes(object, header, header->schemaOrMediaType());
  readExtensions(object, header);
}

// Owner is a Response or an Encoding. The "$ref" test runs before the member's own fields are
// read, so a reference member never gets an inline header as well.
template <typename Owner>
void Parser::readHeaders(jv::JV const* object, Owner* owner) {
  readMembers(owner, object, reader::ValueKind::object,
              [&](std::string_view name, jv::JV const* value) {
                if (value->hasProperty("$ref")) {
                  referenceComponent(value, owner, findHeader(value->stringPropertyValue("$ref")),
                                     [owner, name = std::string(name)](Header* target) {
                                       return owner->addHeaderRef(name, target);
                                     });
                  return;
                }
                readHeader(value, owner->addHeader(setterText(name)));
              });
  // The mapping for the "headers" member as a whole is added after its members are read.
  result_->addMapping(owner, "headers", object);
}

void Parser::readRequestBody(jv::JV const* object, RequestBody* requestBody) {
  result_->addMapping(requestBody, object);
  // This hints every member of the body before the first is read. No read below depends on it.
  reader::prefetchValues(object);
  readOptionalStringProperty(object, "description", requestBody, &RequestBody::setDescription);
  readOptionalBooleanProperty(object, "required", requestBody, &RequestBody::setRequired);
  if (jv::JV const* content = object->optionalObjectProperty("content")) {
    // Each content member must be an object. Its key, copied as a string, becomes the media type's
    // name.
    readMembers(requestBody, content, reader::ValueKind::object,
                [&](std::string_view contentType, jv::JV const* value) {
                  readMediaType(value, requestBody->addMediaType(std::string(contentType)));
                });
    result_->addMapping(requestBody, "content", content);
  }
  readExtensions(object, requestBody);
}

void Parser::readResponse(jv::JV const* object, Response* response) {
  result_->addMapping(response, object);
  // Headers, content and links are each optional and read independently. A response may have any
  // combination, each with its own mapping.
  reader::prefetchValues(object);
  readOptionalStringProperty(object, "description", response, &Response::setDescription);
  if (jv::JV const* headers = object->optionalObjectProperty("headers")) {
    readHeaders(headers, response);
  }
  if (jv::JV const* content = object->optionalObjectProperty("content")) {
    readMembers(response, content, reader::ValueKind::object,
                [&](std::string_view contentType, jv::JV const* value) {
                  readMediaType(value, response->addMediaType(std::string(contentType)));
                });
    result_->addMapping(response, "content", content);
  }
  if (jv::JV const* links = object->optionalObjectProperty("links")) {
    readMembers(response, links, reader::ValueKind::object,
                [&](std::string_view name, jv::JV const* value) {
                  // A link member with "$ref" becomes a reference to a components link. Otherwise
                  // it is read as an inline link under the member name.
                  if (value->hasProperty("$ref")) {
                    referenceComponent(value, response,
                                       findLink(value->stringPropertyValue("$ref")),
                                       [response, name = std::string(name)](Link* target) {
                                         return response->addLinkRef(name, target);
                                       });
                    return;
                  }
                  readLink(value, response->addLink(setterText(name)));
                });
    result_->addMapping(response, "links", links);
  }
  readExtensions(object, response);
}

void Parser::readMediaType(jv::JV const* value, MediaType* mediaType) {
  result_->addMapping(mediaType, value);
  reader::prefetchValues(value);
  if (jv::JV const* schema = value->optionalObjectProperty("schema")) {
    // As in every other schema position: in 3.1 the keywords beside "$ref" apply, so such a
    // schema is read in full; only a reference object's own "summary" has no schema keyword.
    if (reader::isPlainSchemaReference(schema, is30_)) {
      Reference* const reference =
          referenceSchema(schema, schema->stringPropertyValue("$ref"),
                          [&](Schema* target) { return mediaType->setSchemaRef(target); });
      // readReference reads the reference object's own members into the Reference that
      // referenceSchema returned.
      readReference(schema, reference);
    } else {
      // The model's media type schema starts with a type; a read one has only what it says.
      Schema* const inlineSchema = mediaType->setSchema(SchemaType::Object);
      inlineSchema->clearTypes();
      readSchema(schema, inlineSchema);
    }
  }
  // Examples, encodings and extensions are read whether the schema was a reference, an inline
  // schema or absent.
  readExamples(value, mediaType, mediaType->examples());
  if (jv::JV const* encodings = value->optionalObjectProperty("encoding")) {
    readMembers(mediaType, encodings, reader::ValueKind::object,
                [&](std::string_view property, jv::JV const* encoding) {
                  // The member key is the name of the schema property the encoding applies to. It
                  // is copied into the encoding's key.
                  readEncoding(encoding, mediaType->addEncoding(std::string(property)));
                });
    result_->addMapping(mediaType, "encoding", encodings);
  }
  readExtensions(value, mediaType);
}

void Parser::readEncoding(jv::JV const* object, Encoding* encoding) {
  result_->addMapping(encoding, object);
  readOptionalStringProperty(object, "contentType", encoding, &Encoding::setContentType);
  if (jv::JV const* headers = object->optionalObjectProperty("headers")) {
    readHeaders(headers, encoding);
  }
  guarded(encoding, object, [&] {
    if (jv::JV const* style = object->optionalStringProperty("style")) {
      reader::atValue(style, [&] { encoding->setStyle(style->stringValue()); });
    }
  });
  readOptionalBooleanProperty(object, "explode", encoding, &Encoding::setExplode);
  readOptionalBooleanProperty(object, "allowReserved", encoding, &Encoding::setAllowReserved);
  applyExplodeDefault(object, encoding, encoding->style() == Encoding::Style::form);
  readExtensions(object, encoding);
}

void Parser::readExamples(jv::JV const* object, Node* owner, Examples& examples) {
  // "example" is looked up with property, so a value of any kind is taken and takes precedence.
  // Likewise, an "examples" member of any kind beside it yields the issue, not only an object.
  if (jv::JV const* example = object->property("example")) {
    examples.borrowEmbeddedExample(example);
    // The model holds one or the other; keeping "example" alone would drop the named ones on a
    // rewrite without a word.
    if (jv::JV const* named = object->property("examples")) {
      addIssue(owner, named, "example and examples are mutually exclusive");
    }
    return;
  }
  jv::JV const* const named = object->optionalObjectProperty("examples");
  if (named == nullptr) return;
  readMembers(owner, named, reader::ValueKind::object,
              [&](std::string_view name, jv::JV const* value) {
                if (value->hasProperty("$ref")) {
                  referenceComponent(value, owner, findExample(value->stringPropertyValue("$ref")),
                                     [held = &examples, name = std::string(name)](Example* target) {
                                       return held->addExternalExampleRef(name, target);
                                     });
                  return;
                }
                readExample(value, examples.addExternalExample(setterText(name)));
              });
}

void Parser::readExample(jv::JV const* object, Example* example) {
  result_->addMapping(example, object);
  readOptionalStringProperty(object, "summary", example, &Example::setSummary);
  readOptionalStringProperty(object, "description", example, &Example::setDescription);
  // "value" of any kind is kept. "externalValue" is read independently, and nothing here checks
  // whether both are present.
  if (jv::JV const* value = object->property("value")) example->borrowValue(value);
  readOptionalStringProperty(object, "externalValue", example, &Example::setExternalValue);
  readExtensions(object, example);
}

void Parser::readLink(jv::JV const* object, Link* link) {
  result_->addMapping(link, object);
  // A Link holds only its fixed fields and extensions. An unknown member is most likely a
  // misspelt one ("body" for "server"); dropping it quietly would change the link on a rewrite.
  static constexpr std::string_view kLinkFields[] = {"operationRef", "operationId", "parameters",
                                                     "requestBody",  "description", "server"};
  // Every member is checked before any field is read, so an unknown member yields one issue per
  // member, and the known fields are still read. For example, {"body": 1, "x-note": 2} yields one
  // issue, "Unknown link property: body", and none for "x-note".
  for (auto const& [key, value] : object->objectValue()) {
    if (startsWith(key, "x-") ||
        std::find(std::begin(kLinkFields), std::end(kLinkFields), key) != std::end(kLinkFields)) {
      continue;
    }
    addIssue(link, value, "Unknown link property: " + std::string(key));
  }
  readOptionalStringProperty(object, "description", link, &Link::setDescription);
  // When both "operationRef" and "operationId" are strings, only "operationRef" is kept, and this
  // reader reports nothing for the other.
  if (jv::JV const* operationRef = object->optionalStringProperty("operationRef")) {
    link->setOperationRef(std::string(operationRef->stringValue()));
  } else if (jv::JV const* operationId = object->optionalStringProperty("operationId")) {
    link->setOperationId(std::string(operationId->stringValue()));
  }
  if (jv::JV const* parameters = object->optionalObjectProperty("parameters")) {
    // Each parameter value of any kind is kept under its name. A "parameters" member that is not
    // an object is not read here.
    for (auto const& [name, value] : parameters->objectValue()) {
      link->borrowParameter(setterText(name), value);
    }
  }
  // "requestBody" is kept as given, whatever its kind.
  if (jv::JV const* body = object->property("requestBody")) link->borrowRequestBody(body);
  if (jv::JV const* server = object->optionalObjectProperty("server")) {
    // The server's "url" is passed to setServer when the server is created. readServer then reads
    // the rest of the server object into it.
    readServer(server, link->setServer(std::string(server->stringPropertyValue("url"))));
  }
  readExtensions(object, link);
}

}  // namespace corvane::openapi
