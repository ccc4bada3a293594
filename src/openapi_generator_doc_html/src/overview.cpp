/*
 * Builds the data of the overview page from the document's root and info object: title, version
 * and texts translated for the locale, then contact, license, external docs, servers, tags and
 * security schemes. Markdown fields become trimmed HTML, and link URLs with an unsafe scheme are
 * dropped. Optional values the document lacks leave their key out. Each security scheme is built
 * as an object and then passed to the template as expression JSON text.
 */
#include "overview.h"

#include <string>

#include <nlohmann/json.hpp>

#include "corvane/foundation/assert.h"
#include "corvane/foundation/strings.h"
#include "corvane/markdown/to_html.h"
#include "corvane/markdown/url_scheme.h"
#include "corvane/openapi/api_key_security_scheme.h"
#include "corvane/openapi/components.h"
#include "corvane/openapi/external_documentation.h"
#include "corvane/openapi/http_security_scheme.h"
#include "corvane/openapi/info.h"
#include "corvane/openapi/oauth2_security_scheme.h"
#include "corvane/openapi/oauth_flow.h"
#include "corvane/openapi/oauth_flows.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/security_scheme.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/tag.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "expression_json.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using nlohmann::json;

// Rendered HTML is trimmed so templates control the whitespace around it.
std::string html(std::string const& markdown) { return trim(markdown::markdownToHtml(markdown)); }

// Absent values leave the key out rather than setting null.
void addOptional(json& object, char const* key, std::optional<std::string> const& value) {
  if (value) object[key] = *value;
}

// Absent Markdown leaves the key out; present text becomes trimmed HTML.
void addHtml(json& object, char const* key, std::optional<std::string> const& markdown) {
  if (markdown) object[key] = html(*markdown);
}

// The template package makes links of these URLs: a script URL is left out, as the Markdown
// renderer drops links to one, and the texts around it stay.
void addLinkUrl(json& object, char const* key, std::optional<std::string> const& url) {
  if (url && !markdown::hasUnsafeScheme(*url)) object[key] = *url;
}

json externalDocsData(openapi::ExternalDocumentation const* docs) {
  json object = json::object();
  // A docs object whose URL is absent or dropped still carries its description.
  addLinkUrl(object, "url", docs->url());
  addOptional(object, "description", docs->description());
  return object;
}

json contactData(openapi::Contact const* contact) {
  json object = json::object();
  addOptional(object, "name", contact->name());
  addLinkUrl(object, "url", contact->url());
  addOptional(object, "email", contact->email());
  return object;
}

json licenseData(openapi::License const* license) {
  // The license name is always set; identifier and URL only when present and, for the URL,
  // accepted.
  json object = {{"name", license->name()}};
  addOptional(object, "identifier", license->identifier());
  addLinkUrl(object, "url", license->url());
  return object;
}

json tagData(openapi::Tag const* tag) {
  json object = {{"name", tag->name()}};
  // A tag's description is not translated here, unlike the info texts.
  addHtml(object, "description", tag->description());
  if (tag->externalDocs() != nullptr)
    object["externalDocs"] = externalDocsData(tag->externalDocs());
  return object;
}

// The flow's URLs are set by the caller; the refresh URL and the scopes are common to all.
json flowData(openapi::OAuthFlow const* flow, json object) {
  addOptional(object, "refreshUrl", flow->refreshUrl());
  if (!flow->scopes().empty()) {
    json scopes = json::object();
    // Scopes map name to description; the key is left out when there are none.
    for (auto const& [name, description] : flow->scopes()) scopes[name] = description;
    object["scopes"] = scopes;
  }
  return object;
}

void addFlows(openapi::OAuth2SecurityScheme const* scheme, json& object) {
  openapi::OAuthFlows const* flows = scheme->flows();
  if (flows == nullptr) return;
  // Each flow the document declares gets its own key. The authorization-code flow carries both
  // authorizationUrl and tokenUrl.
  if (auto const* flow = flows->implicit()) {
    object["implicitFlow"] = flowData(flow, {{"authorizationUrl", flow->authorizationUrl()}});
  }
  if (auto const* flow = flows->password()) {
    object["passwordFlow"] = flowData(flow, {{"tokenUrl", flow->tokenUrl()}});
  }
  if (auto const* flow = flows->clientCredentials()) {
    object["clientCredentialsFlow"] = flowData(flow, {{"tokenUrl", flow->tokenUrl()}});
  }
  if (auto const* flow = flows->authorizationCode()) {
    object["authorizationCodeFlow"] = flowData(
        flow, {{"authorizationUrl", flow->authorizationUrl()}, {"tokenUrl", flow->tokenUrl()}});
  }
}

void addKindFields(openapi::SecurityScheme const* scheme, json& object) {
  using Type = openapi::SecurityScheme::Type;
  switch (scheme->type()) {
    case Type::apiKey: {
      // The static casts rely on type() matching the scheme's concrete class.
      auto const* apiKey = static_cast<openapi::ApiKeySecurityScheme const*>(scheme);
      object["name"] = apiKey->name();
      object["in"] = openapi::apiKeySchemeLocationToString(apiKey->location());
      return;
    }
    case Type::http: {
      auto const* http = static_cast<openapi::HTTPSecurityScheme const*>(scheme);
      // The HTTP scheme is written as its enum's integer value, not as a name.
      object["scheme"] = static_cast<int>(http->scheme());
      addOptional(object, "bearerFormat", http->bearerFormat());
      return;
    }
    // Mutual TLS has no fields beyond type and description.
    case Type::mutualTLS:
      return;
    case Type::oauth2:
      addFlows(static_cast<openapi::OAuth2SecurityScheme const*>(scheme), object);
      return;
    case Type::openIdConnect:
      object["openIdConnectUrl"] =
          static_cast<openapi::OpenIdConnectSecurityScheme const*>(scheme)->openIdConnectUrl();
      return;
  }
  // Reached only for a type outside the five enumerators.
  corvane::unreachable(nullptr, "src/openapi_generator_doc_html/src/overview", __LINE__);
}

std::string securitySchemeText(openapi::SecurityScheme const* scheme) {
  json object = {{"type", openapi::securitySchemeTypeToString(scheme->type())}};
  addHtml(object, "description", scheme->description());
  addKindFields(scheme, object);
  // Each scheme becomes a text of expression JSON, not a JSON object, in the template data.
  return toExpressionJson(object);
}

}  // namespace

Overview::Overview(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                   Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::overview);
}

Overview::~Overview() = default;

void Overview::collectData() {
  openapi::OpenAPI const* document = context->openapi();
  openapi::Info const* info = document->info();
  // The title is always set, translated for the page's locale.
  data["title"] = context->translate(locale, info, "title", info->title());
  data["version"] = info->version();
  addOptional(data, "summary", context->translate(locale, info, "summary", info->summary()));
  addHtml(data, "description",
          context->translate(locale, info, "description", info->description()));
  addLinkUrl(data, "termsOfService", info->termsOfService());
  if (info->contact() != nullptr) {
    json contact = contactData(info->contact());
    // A contact whose fields are all absent, or whose only URL was dropped, is left out.
    if (!contact.empty()) data["contact"] = contact;
  }
  if (info->license() != nullptr) data["license"] = licenseData(info->license());
  if (document->externalDocs() != nullptr) {
    data["externalDocs"] = externalDocsData(document->externalDocs());
  }
  // Each server entry lacks "url" when its URL was dropped, and keeps its description.
  if (!document->servers().empty()) {
    data["servers"] = json::array();
    for (auto const& server : document->servers()) {
      json entry = json::object();
      addLinkUrl(entry, "url", server->url());
      addHtml(entry, "description", server->description());
      data["servers"].push_back(entry);
    }
  }
  if (!document->tags().empty()) {
    data["tags"] = json::array();
    for (auto const& tag : document->tags()) data["tags"].push_back(tagData(tag.get()));
  }
  // Schemes come from the document's components; when there are none, "securitySchemes" is left
  // out.
  auto const& schemes = document->components()->securitySchemes();
  if (!schemes.empty()) {
    data["securitySchemes"] = json::array();
    for (auto const& [name, scheme] : schemes) {
      // Entries follow the order in which the components store their security schemes.
      data["securitySchemes"].push_back(securitySchemeText(scheme.get()));
    }
  }
}

}  // namespace corvane::openapi_generator::doc_html
