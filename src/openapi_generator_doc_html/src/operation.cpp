/*
 * Fills the template data of one operation's component for one locale. collectData runs a fixed
 * sequence of collectors, and each writes its own keys into data: texts, security, parameters,
 * JSON request body, responses, request samples, response schemas, response examples, then the
 * usage component import. Descriptions go through addDescription, which translates them and
 * renders the Markdown. Schemas go through addSchema for type words and constraints, and responses
 * go through forEachResponse, which follows references. Sample generation shares the site's sample
 * cache, and each NodeError it raises is renamed with the operation before it is thrown or
 * printed.
 */
#include "operation.h"

#include <iostream>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "code_example.h"
#include "corvane/foundation/assert.h"
#include "corvane/foundation/strings.h"
#include "corvane/markdown/to_html.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/media_type_name.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/responses.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "sample_cache.h"
#include "schema_type_texts.h"
#include "utils.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using json = nlohmann::json;

// The JSON media type, whatever parameters a content type adds to it ("; charset=utf-8").
constexpr char const* kJson = "application/json";

// Picks the template group a parameter is listed under, from where it is sent.
char const* slotOf(openapi::Parameter::Location location) {
  switch (location) {
    case openapi::Parameter::Location::path:
      return "path_parameters";
    case openapi::Parameter::Location::query:
      return "query_parameters";
    case openapi::Parameter::Location::header:
      return "header_parameters";
    case openapi::Parameter::Location::cookie:
      return "cookie_parameters";
  }
  // Reached only for a location outside the four enumerators.
  corvane::unreachable(nullptr, "src/openapi_generator_doc_html/src/operation", __LINE__);
}

// Type words and constraints; without a schema the value may be anything.
void addSchema(json& entry, openapi::Schema const* schema, SchemaTypeTexts& typeTexts) {
  // A null schema gives "<any>" and no constraints; for example, a parameter with neither schema
  // nor content.
  if (schema == nullptr) {
    entry["type"] = "<any>";
    return;
  }
  // The type words come from the site's shared SchemaTypeTexts, so the same schema reads the same
  // on every page.
  entry["type"] = typeTexts.of(schema);
  collectRequirements(schema, entry);
}

// The responses in status order, references followed; dangling ones are left out.
template <typename Visit>
void forEachResponse(openapi::Operation const* operation, Visit&& visit) {
  // An operation without a responses object visits nothing, and every response list stays empty.
  if (operation->responses() == nullptr) return;
  for (auto const& [status, node] : operation->responses()->responses()) {
    auto const* response = dynamic_cast<openapi::Response const*>(node->resolveNode());
    if (response != nullptr) visit(status, response);
  }
}

// Template entry for a sample: its code and whether it was generated rather than taken from an
// example.
json sampleEntry(CodeSample const& sample) {
  return json{{"code", sample.code}, {"generated", sample.generated}};
}

}  // namespace

Operation::Operation(Context* siteContext, openapi::OperationInfo info,
                     code_morph::astro::SourceFile* sourceFile, Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale), info_(std::move(info)) {
  // The template is compiled once here; collectData only fills data.
  tmpl = context->compileTemplate(resources::operation);
}

void Operation::collectData() {
  openapi::Operation const* operation = info_.operation;
  // The id is the site's navigation id for this operation, so links from other pages land on this
  // component.
  data["id"] = context->operationNavigationId(info_);
  data["method"] = openapi::operationMethodToString(info_.method);
  data["path"] = info_.path;
  // operationId is left out when absent, so the template can test for it.
  if (operation->operationId()) data["operationId"] = *operation->operationId();
  collectTexts();
  collectSecurity();
  data["deprecated"] = operation->deprecated();
  collectParameters();
  openapi::RequestBody const* body = operation->requestBody();
  // A request body is documented only when it has a JSON media type. For example, a body with only
  // multipart/form-data content produces no "requestBody" key.
  if (body != nullptr && openapi::findMediaType(body->mediaTypes(), kJson) != nullptr) {
    data["requestBody"] = json::object();
    // The empty object is created first so collectRequestBodyData writes into data in place.
    collectRequestBodyData(body, data["requestBody"]);
  }
  collectResponses();
  collectRequestSamples();
  collectResponseSchemas();
  collectResponseExamples();
  // The usage component comes from the context for this operation and locale. "imports" is
  // replaced, not appended, so it holds this one import.
  ComponentImport const usage = context->operationUsageComponentImport(info_, locale);
  data["imports"] = json::array({json{{"name", usage.name}, {"path", usage.path}}});
  data["usageComponentName"] = usage.name;
}

void Operation::collectTexts() {
  openapi::Operation const* operation = info_.operation;
  // The summary is translated for the locale and left out when there is none.
  if (auto summary = context->translate(locale, operation, "summary", operation->summary())) {
    data["summary"] = *summary;
  }
  addDescription(data, operation, operation->description());
}

void Operation::addDescription(json& entry, openapi::Node const* node,
                               std::optional<std::string> const& text) const {
  if (auto description = context->translate(locale, node, "description", text)) {
    entry["description"] = trim(markdown::markdownToHtml(*description));
  }
}

void Operation::collectSecurity() {
  // Only the scheme name of each requirement is passed on. "inherited" tells the template whether
  // the requirements come from the document rather than the operation.
  OperationSecurity const security = collectSecurityRequirements(info_.operation);
  json requirements = json::array();
  for (auto const& entry : security.requirements) {
    requirements.push_back(json{{"scheme", entry.first}});
  }
  data["security"] = json{{"inherited", security.inherited}, {"requirements", requirements}};
}

void Operation::collectParameters() {
  json parameters = json::array();
  // effectiveParameters decides the order and which parameters appear; each becomes one entry.
  for (openapi::Parameter const* parameter : info_.operation->effectiveParameters()) {
    parameters.push_back(parameterEntry(parameter));
  }
  data["parameters"] = std::move(parameters);
}

json Operation::parameterEntry(openapi::Parameter const* parameter) const {
  json entry = json::object();
  entry["name"] = parameter->name();
  addDescription(entry, parameter, parameter->description());
  // The schema comes from the parameter's schema-or-content form. A parameter whose effective
  // schema is null is typed "<any>".
  addSchema(entry, parameter->schemaOrMediaType().effectiveSchema(), context->typeTexts());
  entry["required"] = parameter->required();
  entry["slot"] = slotOf(parameter->location());
  return entry;
}

// Public so it can be called outside collectData; it repeats the JSON lookup itself.
void Operation::collectRequestBodyData(openapi::RequestBody const* body, json& entry) {
  addDescription(entry, body, body->description());
  entry["required"] = body->required();
  openapi::MediaType const* mediaType = openapi::findMediaType(body->mediaTypes(), kJson);
  // Reached when a caller passes a body without JSON content; description and required are already
  // set.
  if (mediaType == nullptr) return;
  openapi::Schema const* schema = mediaType->schema();
  addSchema(entry, schema, context->typeTexts());
  // Property rows are only listed for a schema that includes the object type. Other schemas keep
  // just their type words and constraints.
  if (schema == nullptr || !schema->hasType(openapi::SchemaType::Object)) return;
  json properties = json::array();
  for (auto const& [name, node] : schema->properties()) {
    // References are followed; a property that does not resolve to a schema is still listed, typed
    // "<any>" and without a description.
    auto const* property = node->resolveNodeAs<openapi::Schema>();
    json item{{"name", name}};
    addSchema(item, property, context->typeTexts());
    // Worked example: required {"id"} with properties id and name gives id true and name false.
    item["required"] = schema->required().count(name) != 0;
    if (property != nullptr) addDescription(item, property, property->description());
    properties.push_back(std::move(item));
  }
  entry["properties"] = std::move(properties);
}

void Operation::collectResponses() {
  json responses = json::array();
  forEachResponse(info_.operation, [&](std::string const& status, openapi::Response const* item) {
    // Here the translation is used as a plain string, so every listed response gets a
    // "description" entry, possibly empty.
    std::string const description =
        context->translate(locale, item, "description", item->description());
    responses.push_back(
        json{{"status", status}, {"description", trim(markdown::markdownToHtml(description))}});
  });
  data["responses"] = std::move(responses);
}

void Operation::collectRequestSamples() {
  Configuration const& configuration = context->configuration();
  bool const useExamples = configuration.useRequestBodyExamples();
  // Skips variants the configuration turns off. On a NodeError it rethrows the named error when
  // failOnGeneratorError is set; otherwise it prints a line and leaves the key unset.
  auto const attempt = [&](RequestBodyExampleVariant variant, char const* key, char const* what,
                           CodeSample (*build)(openapi::OperationInfo const&, bool, SampleCache*)) {
    if (!configuration.generateRequestCode(variant)) return;
    try {
      data[key] = sampleEntry(build(info_, useExamples, &context->samples()));
    } catch (openapi::NodeError const& error) {
      // The error is renamed with the operation's key so the message points at the operation that
      // failed.
      openapi::NodeError const named = requestSampleFailure(error, info_, context->keyFunc());
      if (configuration.failOnGeneratorError()) throw named;
      std::cout << fmt::format("Cannot generate {} request example: {}", what, named.what())
                << std::endl;
    }
  };
  attempt(RequestBodyExampleVariant::Curl, "curlRequest", "cURL", &generateCURLRequest);
  attempt(RequestBodyExampleVariant::VanillaJs, "vanillaJsRequest", "JavaScript",
          &generateVanillaJSRequest);
}

void Operation::collectResponseSchemas() {
  // Response schemas appear only when the configuration enables them.
  if (!context->configuration().generateResponseSchema()) return;
  json schemas = json::array();
  forEachResponse(info_.operation, [&](std::string const& status, openapi::Response const* item) {
    for (auto const& [mediaType, content] : item->mediaTypes()) {
      // Media types without a schema are skipped. A response with JSON and XML schemas yields two
      // entries with the same status.
      if (content->schema() == nullptr) continue;
      schemas.push_back(json{{"status", status},
                             {"mediaType", mediaType},
                             {"code", context->samples().schemaText(content->schema())}});
    }
  });
  // "responseSchemas" is left out when empty, unlike "jsonResponses", which is always set.
  if (!schemas.empty()) data["responseSchemas"] = std::move(schemas);
}

void Operation::collectResponseExamples() {
  Configuration const& configuration = context->configuration();
  json examples = json::array();
  forEachResponse(info_.operation, [&](std::string const& status, openapi::Response const* item) {
    try {
      CodeSample const sample =
          generateJSONResponse(item, configuration.useResponseExamples(), &context->samples());
      // An empty sample means nothing to show for that status; it is skipped without a message.
      if (sample.code.empty()) return;
      json entry = sampleEntry(sample);
      entry["status"] = status;
      examples.push_back(std::move(entry));
    } catch (openapi::NodeError const& error) {
      openapi::NodeError const named =
          responseSampleFailure(error, info_, status, item, context->keyFunc());
      // Only NodeError is caught; any other exception stops the whole component.
      if (configuration.failOnGeneratorError()) throw named;
      std::cout << fmt::format("Cannot generate response example: {}", named.what()) << std::endl;
    }
  });
  data["jsonResponses"] = std::move(examples);
}

}  // namespace corvane::openapi_generator::doc_html
