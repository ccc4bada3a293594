// The readers of the document root and of the objects it holds directly: info, servers, tags,
// external documentation, security requirements, webhooks and the components.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi/callback.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/header.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/link.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/paths.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/tag.h"
#include "reader/parser.h"
#include "reader/parser_templates.h"
#include "reader/prefetch.h"
#include "reader/value_kind.h"

namespace corvane::openapi {
namespace {

// "3.0" or "3.1", a dot, and the patch number with an optional suffix ("3.1.0", "3.0.3-rc1").
bool isSupportedVersion(std::string_view version) {
  // Only the prefixes "3.0." and "3.1." pass this test, so "2.0", "3.2.0" and a bare "3.1" all
  // fail here.
  if (!startsWith(version, "3.0.") && !startsWith(version, "3.1.")) return false;
  // The character after the second dot must be a digit, and the size test makes index 4 readable:
  // "3.1.0" and "3.0.3-rc1" pass, while "3.1." (size 4) and "3.1.x" fail.
  return version.size() > 4 && version[4] >= '0' && version[4] <= '9';
}

}  // namespace

// Returns the accepted version text or throws std::runtime_error, with no issue recorded, so an
// unsupported or missing version ends readOpenAPI before any section is read.
std::string Parser::supportedVersion(jv::JV const* version) const {
  // Named with the file, where there is one: commands print this message as it is.
  std::string const file = result_->fileName ? *result_->fileName + ": " : std::string();
  // A missing "openapi" member gets its own message, since there is neither a value nor a position
  // to report.
  if (version == nullptr) {
    throw std::runtime_error(file +
                             "Unsupported document: no \"openapi\" version (only OpenAPI 3.0.x "
                             "and 3.1.x are supported)");
  }
  if (version->isString() && isSupportedVersion(version->stringValue())) {
    return std::string(version->stringValue());
  }
  // Booleans, objects, arrays and null keep this wording, and only strings and numbers are shown
  // as written.
  std::string found = "of the wrong kind";
  if (version->isString()) {
    found = "\"" + escapeControlCharacters(version->stringValue()) + "\"";
  } else if (version->isNumber()) {
    // An unquoted number such as 3.1 in YAML arrives as a number, not a string, and is reported
    // through its numeric text.
    found = version->numberValue().string(0);
  }
  // The position is added only when the value carries one, giving text such as " at (1, 10)".
  std::string const at = version->pos().isSet() ? fmt::format(" at ({}, {})", version->pos().line,
                                                              version->pos().column)
                                                : std::string();
  throw std::runtime_error(fmt::format(
      "{}Unsupported OpenAPI version {}{} (only 3.0.x and 3.1.x are supported)", file, found, at));
}

// Sections are read in a fixed order because later ones look up what earlier ones put into the
// model. Each section between the version check and the extensions runs in its own guarded step,
// which is given the model node that an issue from that step belongs to.
void Parser::readOpenAPI(jv::JV const* root, OpenAPI* openapi) {
  // A YAML file without a document (empty, or only comments) gives no root value at all.
  if (root == nullptr) {
    // The root is null here, so this issue carries no position.
    addIssue(openapi, root, "The document is empty");
    return;
  }
  if (!root->isObject()) {
    addIssue(openapi, root, "OpenAPI object must be an object");
    return;
  }
  // The mapping is recorded before the version check, which can still throw.
  result_->addMapping(openapi, root);
  // Only 3.0.x and 3.1.x are read: read as 3.1, a Swagger 2.0 or a later document would come
  // out as a model of something it does not say, so nothing is read at all.
  openapi->setSpecVersion(supportedVersion(root->property("openapi")));
  // is30_ must be set before any section is read, because the schema reader consults it for
  // "const" and for the exclusive bounds.
  is30_ = startsWith(openapi->specVersion(), "3.0");
  // Every section is optional at this level: an absent member yields null and the step does
  // nothing.
  guarded(openapi, root, [&] {
    if (jv::JV const* info = root->optionalObjectProperty("info")) readInfo(info, openapi);
  });
  guarded(openapi, root, [&] {
    if (jv::JV const* dialect = root->optionalStringProperty("jsonSchemaDialect")) {
      openapi->setJsonSchemaDialect(std::string(dialect->stringValue()));
    }
  });
  guarded(openapi, root, [&] {
    if (jv::JV const* servers = root->optionalArrayProperty("servers")) {
      readServers(servers, openapi);
    }
  });
  // Tags first: operations link them by name.
  guarded(openapi, root, [&] {
    if (jv::JV const* tags = root->optionalArrayProperty("tags")) {
      readItems(openapi, tags, "tags", reader::ValueKind::object,
                [&](jv::JV const* tag) { readTag(tag, openapi); });
    }
  });
  // Components before everything that references them or names their security schemes.
  guarded(openapi->components(), root, [&] {
    // A failure inside the components is charged to the components node, just as one inside the
    // paths is charged to the paths node below.
    if (jv::JV const* components = root->optionalObjectProperty("components")) {
      readComponents(components, openapi->components());
    }
  });
  guarded(openapi->paths(), root, [&] {
    if (jv::JV const* paths = root->optionalObjectProperty("paths")) {
      readPaths(paths, openapi->paths());
    }
  });
  guarded(openapi, root, [&] {
    if (jv::JV const* webhooks = root->optionalObjectProperty("webhooks")) {
      readWebhooks(webhooks, openapi);
    }
  });
  guarded(openapi, root, [&] {
    if (jv::JV const* security = root->optionalArrayProperty("security")) {
      readItems(openapi, security, "security", reader::ValueKind::object,
                [&](jv::JV const* item) { readSecurityRequirement(item, openapi); });
    }
  });
  guarded(openapi, root, [&] {
    if (jv::JV const* docs = root->optionalObjectProperty("externalDocs")) {
      readExternalDocs(docs, openapi);
    }
  });
  // Extensions are read last and outside guarded, once every section has run.
  readExtensions(root, openapi);
  // Links are resolved once, after all sections have been read, with pointer links before schema
  // links.
  resolvePointerLinks();
  resolveSchemaLinks();
}

void Parser::readInfo(jv::JV const* object, OpenAPI* openapi) {
  // The Info node already belongs to the model, so this method only fills its fields.
  Info* const info = openapi->info();
  result_->addMapping(info, object);
  // A document without a title has none: the model's placeholder title must not stand in for it.
  info->setTitle("");
  // The title is required. When stringPropertyValue fails, guarded records the failure and the
  // title stays "" from the line above.
  guarded(info, object, [&] { info->setTitle(std::string(object->stringPropertyValue("title"))); });
  readOptionalStringProperty(object, "summary", info, &Info::setSummary);
  readOptionalStringProperty(object, "description", info, &Info::setDescription);
  readOptionalStringProperty(object, "termsOfService", info, &Info::setTermsOfService);
  guarded(info, object, [&] {
    if (jv::JV const* contact = object->optionalObjectProperty("contact")) {
      readContact(contact, info);
    }
  });
  guarded(info, object, [&] {
    if (jv::JV const* license = object->optionalObjectProperty("license")) {
      readLicense(license, info);
    }
  });
  readOptionalStringProperty(object, "version", info, &Info::setVersion);
  readExtensions(object, info);
}

void Parser::readContact(jv::JV const* object, Info* info) {
  // Each call adds another Contact to the Info rather than replacing an earlier one.
  Contact* const contact = info->addContact();
  result_->addMapping(contact, object);
  readOptionalStringProperty(object, "name", contact, &Contact::setName);
  readOptionalStringProperty(object, "url", contact, &Contact::setUrl);
  readOptionalStringProperty(object, "email", contact, &Contact::setEmail);
  readExtensions(object, contact);
}

void Parser::readLicense(jv::JV const* object, Info* info) {
  License* const license = info->addLicense();
  result_->addMapping(license, object);
  // "name" is required, but a failure is recorded on the license and the remaining properties are
  // still read.
  guarded(license, object,
          [&] { license->setName(std::string(object->stringPropertyValue("name"))); });
  // Having both members is recorded as an issue, yet the two reads that follow still store both
  // values.
  if (object->hasProperty("identifier") && object->hasProperty("url")) {
    addIssue(license, object, "License object must have either identifier or url, not both");
  }
  readOptionalStringProperty(object, "identifier", license, &License::setIdentifier);
  readOptionalStringProperty(object, "url", license, &License::setUrl);
  readExtensions(object, license);
}

void Parser::readServer(jv::JV const* object, Server* server) {
  // The Server node comes from the caller, and this method fills it and maps it to its object.
  result_->addMapping(server, object);
  readOptionalStringProperty(object, "description", server, &Server::setDescription);
  if (jv::JV const* variables = object->optionalObjectProperty("variables")) {
    for (auto const& [name, value] : variables->objectValue()) {
      std::string const variableName(name);
      // When server->variable returns null for a name, reading throws, which ends this server
      // before the variables' mapping and its extensions.
      ServerVariable* const variable = server->variable(variableName);
      if (variable == nullptr) {
        throw std::runtime_error("Invalid server variable: " +
                                 escapeControlCharacters(variableName));
      }
      // A variable whose value is not an object is passed over by memberOfKind, and the loop goes
      // on to the next name.
      if (memberOfKind(variable, variables, name, value, reader::ValueKind::object)) {
        readServerVariable(value, variable);
      }
    }
    // The variables' mapping is recorded only once the loop has finished without throwing.
    result_->addMapping(server, "variables", variables);
  }
  readExtensions(object, server);
}

void Parser::readServerVariable(jv::JV const* object, ServerVariable* variable) {
  result_->addMapping(variable, object);
  // readItems is given string as the kind of each item, and the lambda appends each value it
  // receives to the variable's enum list.
  if (jv::JV const* values = object->optionalArrayProperty("enum")) {
    readItems(variable, values, "enum", reader::ValueKind::string, [&](jv::JV const* value) {
      variable->enumValues().push_back(std::string(value->stringValue()));
    });
  }
  // "default" is required. A failure is recorded on the variable, and the description and
  // extensions are still read.
  guarded(variable, object,
          [&] { variable->setDefaultValue(std::string(object->stringPropertyValue("default"))); });
  readOptionalStringProperty(object, "description", variable, &ServerVariable::setDescription);
  readExtensions(object, variable);
}

void Parser::readTag(jv::JV const* object, OpenAPI* openapi) {
  // The name is read outside guarded, so when it fails no tag is added and the failure goes to the
  // caller, which at the root is the guarded "tags" step.
  Tag* const tag = openapi->addTag(std::string(object->stringPropertyValue("name")));
  result_->addMapping(tag, object);
  readOptionalStringProperty(object, "description", tag, &Tag::setDescription);
  guarded(tag, object, [&] {
    if (jv::JV const* docs = object->optionalObjectProperty("externalDocs")) {
      readExternalDocs(docs, tag);
    }
  });
  readExtensions(object, tag);
}

void Parser::readWebhooks(jv::JV const* object, OpenAPI* openapi) {
  // Webhooks get no mapping of their own, and each entry is read either as a reference or as an
  // inline path item.
  for (auto const& [name, value] : object->objectValue()) {
    // An entry with "$ref" becomes a webhook reference to whatever findPathItem finds for its
    // text. The name is copied into the lambda so the lambda does not refer to the loop's binding.
    if (value->hasProperty("$ref")) {
      referenceComponent(value, openapi, findPathItem(value->stringPropertyValue("$ref")),
                         [openapi, name = std::string(name)](PathItem* target) {
                           return openapi->addWebhookRef(name, target);
                         });
      continue;
    }
    readPathItem(value, openapi->addWebhook(setterText(name)));
  }
}

// A component written as a reference object is kept as an alias of its target; the schemas are
// not among them (a schema with "$ref" is a schema), nor are the security schemes.
template <typename Target>
bool Parser::readComponentAlias(jv::JV const* value, Components* components,
                                std::string const& section, std::string const& name,
                                Target* (Parser::*find)(std::string_view)) {
  // Returns false when the value is not an object or has no "$ref", which leaves the caller to
  // read the entry inline.
  if (!value->isObject() || !value->hasProperty("$ref")) return false;
  referenceComponent(value, components, (this->*find)(value->stringPropertyValue("$ref")),
                     [components, section, name](Target* target) {
                       return components->addAlias(section, name, target);
                     });
  return true;
}

// Nothing is guarded here: the first failure ends the components, and the root records it.
void Parser::readComponents(jv::JV const* object, Components* components) {
  // The components node is mapped before any section, so the issues raised by the sections have a
  // node to attach to.
  result_->addMapping(components, object);
  // Reads one section: each entry in name order, under its name as the model keeps it, then the
  // section's mapping. An entry must be of `kind`, where given; a schema or a path item is checked
  // by its own reader.
  auto const readSection = [&](char const* section, std::optional<reader::ValueKind> kind,
                               auto&& readEntry) {
    jv::JV const* const entries = object->optionalObjectProperty(section);
    if (entries == nullptr) return;
    reader::prefetchValues(entries);
    for (auto const& [name, value] : entries->objectValue()) {
      // An entry of the wrong kind is skipped, and the section goes on to its next name.
      if (kind && !memberOfKind(components, entries, name, value, *kind)) continue;
      reader::prefetchMembers(value);
      readEntry(std::string(name), value);
    }
    // A section's mapping is recorded after its entries, and only when the section is present.
    result_->addMapping(components, section, entries);
  };
  constexpr auto kObject = reader::ValueKind::object;
  readSection("examples", kObject, [&](std::string const& name, auto value) {
    if (!readComponentAlias(value, components, "examples", name, &Parser::findExample)) {
      readExample(value, components->addExample(name));
    }
  });
  // Schemas have no alias form: a "$ref" here is read as a schema keyword, which readSchemaAlias
  // turns into an allOf reference.
  readSection("schemas", std::nullopt, [&](std::string const& name, auto value) {
    readSchema(value, components->addSchema(name));
  });
  readSection("parameters", kObject, [&](std::string const& name, auto value) {
    if (!readComponentAlias(value, components, "parameters", name, &Parser::findParameter)) {
      // readParameter is given the components and the name, and adds the parameter itself instead
      // of receiving a node added here.
      readParameter(value, components, name);
    }
  });
  readSection("headers", kObject, [&](std::string const& name, auto value) {
    if (!readComponentAlias(value, components, "headers", name, &Parser::findHeader)) {
      readHeader(value, components->addHeader(name));
    }
  });
  readSection("links", kObject, [&](std::string const& name, auto value) {
    if (!readComponentAlias(value, components, "links", name, &Parser::findLink)) {
      readLink(value, components->addLink(name));
    }
  });
  readSection("responses", kObject, [&](std::string const& name, auto value) {
    if (!readComponentAlias(value, components, "responses", name, &Parser::findResponse)) {
      readResponse(value, components->addResponse(name));
    }
  });
  readSection("requestBodies", kObject, [&](std::string const& name, auto value) {
    if (!readComponentAlias(value, components, "requestBodies", name, &Parser::findRequestBody)) {
      readRequestBody(value, components->addRequestBody(name));
    }
  });
  readSection("securitySchemes", kObject, [&](std::string const& name, auto value) {
    // Security schemes are always read inline, with no alias check.
    readSecurityScheme(value, components, name);
  });
  readSection("callbacks", kObject, [&](std::string const& name, auto value) {
    if (!readComponentAlias(value, components, "callbacks", name, &Parser::findCallback)) {
      readCallback(value, components->addCallback(name));
    }
  });
  // Path items get no kind check, so a non-object value goes on to readPathItem once
  // readComponentAlias declines it.
  readSection("pathItems", std::nullopt, [&](std::string const& name, auto value) {
    if (!readComponentAlias(value, components, "pathItems", name, &Parser::findPathItem)) {
      readPathItem(value, components->addPathItem(name));
    }
  });
  readExtensions(object, components);
}

}  // namespace corvane::openapi
