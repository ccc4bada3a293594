// Writing the document object, its metadata, servers, tags, security requirements, components,
// paths, path items and callbacks, and the Discriminator and XML objects of schemas. Every object
// writer sets its keys, then the node's extensions, then the node's recorded key order.

#include <string>

#include "corvane/jv/jv.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/discriminator.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/reference.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/security_requirement.h"
#include "corvane/openapi/security_scheme.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi/xml.h"
#include "writer/write_slot.h"
#include "writer/writer.h"

namespace corvane::openapi {

// Writes the top-level keys. Servers, components, webhooks, security and tags are left out when
// empty, but info and paths are always written, even when paths has no entries.
void Writer::writeOpenAPI(OpenAPI const* document, jv::JV* object) {
  writeString(document->specVersion(), object, "openapi");
  writeInfo(document->info(), object->setObjectProperty("info"));
  writeOptionalString(document->jsonSchemaDialect(), object, "jsonSchemaDialect");
  if (!document->servers().empty()) writeServerList(document, object->setArrayProperty("servers"));
  // components() is dereferenced without a null check, so the document must always hold a
  // Components object.
  if (!document->components()->isEmpty()) {
    writeComponents(document->components(), object->setObjectProperty("components"));
  }
  writePaths(document->paths(), object->setObjectProperty("paths"));
  if (!document->webhooks().empty()) {
    // No key list: webhook names come out in byte order.
    jv::JV* const webhooks = object->setObjectProperty("webhooks");
    for (auto const& [name, node] : document->webhooks()) {
      // Each webhook's path item is handed to writeSlot under its name, in the same way as the
      // entries of paths and callbacks.
      writeSlot(node.get(), webhooks, name, &Writer::writePathItem);
    }
  }
  if (!document->securityRequirements().empty()) {
    jv::JV* const security = object->setArrayProperty("security");
    for (auto const& requirement : document->securityRequirements()) {
      // Each requirement gets its own object in the array, in the document's list order.
      writeSecurityRequirement(requirement.get(), security->addObject());
    }
  }
  if (!document->tags().empty()) writeTags(document, object->setArrayProperty("tags"));
  writeOptionalObject(document->externalDocs(), object, "externalDocs", &Writer::writeExternalDocs);
  writeExtensions(document, object);
  copyPropertyOrder(document, object);
}

void Writer::writeInfo(Info const* info, jv::JV* object) {
  // title and version are plain strings in the model, so they go through writeString rather than
  // the optional form that skips unset values.
  writeString(info->title(), object, "title");
  writeOptionalString(info->summary(), object, "summary");
  writeOptionalString(info->description(), object, "description");
  writeOptionalString(info->termsOfService(), object, "termsOfService");
  // contact and license are written only when present, each by its own member writer.
  writeOptionalObject(info->contact(), object, "contact", &Writer::writeContact);
  writeOptionalObject(info->license(), object, "license", &Writer::writeLicense);
  writeString(info->version(), object, "version");
  writeExtensions(info, object);
  copyPropertyOrder(info, object);
}

void Writer::writeContact(Contact const* contact, jv::JV* object) {
  writeOptionalString(contact->name(), object, "name");
  writeOptionalString(contact->url(), object, "url");
  writeOptionalString(contact->email(), object, "email");
  writeExtensions(contact, object);
  copyPropertyOrder(contact, object);
}

void Writer::writeLicense(License const* license, jv::JV* object) {
  writeString(license->name(), object, "name");
  writeOptionalString(license->identifier(), object, "identifier");
  writeOptionalString(license->url(), object, "url");
  writeExtensions(license, object);
  copyPropertyOrder(license, object);
}

void Writer::writeServer(Server const* server, jv::JV* object) {
  writeString(server->url(), object, "url");
  writeOptionalString(server->description(), object, "description");
  if (!server->variables().empty()) {
    jv::JV* const variables = object->setObjectProperty("variables");
    // Each variable gets its own object under its placeholder name, in the map's iteration order.
    for (auto const& [name, variable] : server->variables()) {
      writeServerVariable(variable.get(), variables->setObjectProperty(name));
    }
    // The keyed overload is applied to the "variables" object, and only when that object has been
    // created; the call at the end applies to the server's own keys.
    copyPropertyOrder(server, "variables", object);
  }
  writeExtensions(server, object);
  copyPropertyOrder(server, object);
}

void Writer::writeServerVariable(ServerVariable const* variable, jv::JV* object) {
  // default is always written, while enum appears only when the variable has values.
  writeString(variable->defaultValue(), object, "default");
  writeOptionalString(variable->description(), object, "description");
  if (!variable->enumValues().empty()) {
    jv::JV* const values = object->setArrayProperty("enum");
    for (std::string const& value : variable->enumValues()) values->addString(value);
  }
  writeExtensions(variable, object);
  copyPropertyOrder(variable, object);
}

void Writer::writeServerList(OpenAPI const* document, jv::JV* array) {
  // Servers keep their list order, and each one is appended as a fresh object.
  for (auto const& server : document->servers()) writeServer(server.get(), array->addObject());
}

void Writer::writeTags(OpenAPI const* document, jv::JV* array) {
  // Tags are written inline here, with the same steps as the other objects: fields, then
  // externalDocs, then extensions, then key order.
  for (auto const& tag : document->tags()) {
    jv::JV* const object = array->addObject();
    writeString(tag->name(), object, "name");
    writeOptionalString(tag->description(), object, "description");
    writeOptionalObject(tag->externalDocs(), object, "externalDocs", &Writer::writeExternalDocs);
    writeExtensions(tag.get(), object);
    copyPropertyOrder(tag.get(), object);
  }
}

void Writer::writeExternalDocs(ExternalDocumentation const* docs, jv::JV* object) {
  writeString(docs->url(), object, "url");
  writeOptionalString(docs->description(), object, "description");
  writeExtensions(docs, object);
  copyPropertyOrder(docs, object);
}

void Writer::writeDiscriminator(Discriminator const* discriminator, jv::JV* object) {
  writeString(discriminator->propertyName(), object, "propertyName");
  if (!discriminator->mapping().empty()) {
    // No key list: mapping keys come out in byte order.
    jv::JV* const mapping = object->setObjectProperty("mapping");
    // Each mapping value is set as a string under its key.
    for (auto const& [key, value] : discriminator->mapping()) writeString(value, mapping, key);
  }
  writeExtensions(discriminator, object);
  copyPropertyOrder(discriminator, object);
}

void Writer::writeXml(XML const* xml, jv::JV* object) {
  writeOptionalString(xml->name(), object, "name");
  writeOptionalString(xml->xmlNamespace(), object, "namespace");
  writeOptionalString(xml->prefix(), object, "prefix");
  // attribute and wrapped are written only when true, since their default is false.
  writeOptionalBoolean(xml->attribute(), object, "attribute", false);
  writeOptionalBoolean(xml->wrapped(), object, "wrapped", false);
  writeExtensions(xml, object);
  copyPropertyOrder(xml, object);
}

void Writer::writeSecurityRequirement(SecurityRequirement const* requirement, jv::JV* object) {
  // Each scheme name becomes an array of its scopes. A name without scopes gives an empty array
  // rather than being left out.
  for (auto const& [name, scopes] : requirement->items()) {
    jv::JV* const list = object->setArrayProperty(name);
    for (std::string const& scope : scopes) list->addString(scope);
  }
  // No extensions are written for a requirement, only its names and the recorded key order.
  copyPropertyOrder(requirement, object);
}

namespace {

// One section of "components": the objects themselves, then the entries written as references.
template <typename Map, typename Write>
void writeSection(Writer& writer, Components const* components, Map const& map, char const* key,
                  jv::JV* object, Write write) {
  // Aliases are looked up by the section's key. A section is written when it has either components
  // or aliases, and skipped only when both are empty.
  auto const aliases = components->aliases().find(key);
  bool const hasAliases = aliases != components->aliases().end() && !aliases->second.empty();
  if (map.empty() && !hasAliases) return;
  jv::JV* const section = object->setObjectProperty(key);
  for (auto const& [name, node] : map)
    (writer.*write)(node.get(), section->setObjectProperty(name));
  if (hasAliases) {
    for (auto const& [name, reference] : aliases->second) {
      // Aliased entries come after the components. writeReference is given the section and the
      // name to set.
      writer.writeReference(reference.get(), section, name);
    }
  }
  // Applies the components' recorded order for this section's key to the section just written.
  writer.copyPropertyOrder(components, key, object);
}

}  // namespace

// Sections are written in this fixed order. Each is skipped when it has neither components nor
// aliases, and the key order recorded at the end can rearrange them.
void Writer::writeComponents(Components const* components, jv::JV* object) {
  writeSection(*this, components, components->schemas(), "schemas", object, &Writer::writeSchema);
  writeSection(*this, components, components->responses(), "responses", object,
               &Writer::writeResponse);
  writeSection(*this, components, components->parameters(), "parameters", object,
               &Writer::writeParameter);
  writeSection(*this, components, components->examples(), "examples", object,
               &Writer::writeExample);
  writeSection(*this, components, components->requestBodies(), "requestBodies", object,
               &Writer::writeRequestBody);
  writeSection(*this, components, components->headers(), "headers", object, &Writer::writeHeader);
  writeSection(*this, components, components->securitySchemes(), "securitySchemes", object,
               &Writer::writeSecurityScheme);
  writeSection(*this, components, components->links(), "links", object, &Writer::writeLink);
  writeSection(*this, components, components->callbacks(), "callbacks", object,
               &Writer::writeCallback);
  writeSection(*this, components, components->pathItems(), "pathItems", object,
               &Writer::writePathItem);
  writeExtensions(components, object);
  copyPropertyOrder(components, object);
}

void Writer::writePaths(Paths const* paths, jv::JV* object) {
  for (auto const& [url, node] : paths->items()) {
    // Each path URL goes through writeSlot, with writePathItem as the writer for a path item.
    writeSlot(node.get(), object, url, &Writer::writePathItem);
  }
  writeExtensions(paths, object);
  copyPropertyOrder(paths, object);
}

void Writer::writePathItem(PathItem const* pathItem, jv::JV* object) {
  writeOptionalString(pathItem->summary(), object, "summary");
  writeOptionalString(pathItem->description(), object, "description");
  // operationMethods pairs each method with its key. Only methods that have an operation get a
  // key, and they follow that list's order.
  for (auto const& [method, key] : operationMethods) {
    if (Operation const* operation = pathItem->operation(method)) {
      writeOperation(operation, object->setObjectProperty(std::string(key)));
    }
  }
  if (!pathItem->parameters().empty()) {
    jv::JV* const parameters = object->setArrayProperty("parameters");
    for (auto const& node : pathItem->parameters()) {
      // An entry is either a Reference or a Parameter, and isReference decides which static_cast
      // applies. The reference overload here takes only the array, with no name.
      if (isReference(node.get())) {
        writeReference(static_cast<Reference const*>(node.get()), parameters);
      } else {
        writeParameter(static_cast<Parameter const*>(node.get()), parameters->addObject());
      }
    }
  }
  if (!pathItem->servers().empty()) {
    jv::JV* const servers = object->setArrayProperty("servers");
    // A path item's own servers are written the same way as the document's, one object each.
    for (auto const& server : pathItem->servers()) writeServer(server.get(), servers->addObject());
  }
  writeExtensions(pathItem, object);
  copyPropertyOrder(pathItem, object);
}

void Writer::writeCallback(Callback const* callback, jv::JV* object) {
  for (auto const& [expression, node] : callback->items()) {
    // Each expression of the callback keys a path item, which is written the same way as the
    // entries of paths and webhooks.
    writeSlot(node.get(), object, expression, &Writer::writePathItem);
  }
  writeExtensions(callback, object);
  copyPropertyOrder(callback, object);
}

}  // namespace corvane::openapi
