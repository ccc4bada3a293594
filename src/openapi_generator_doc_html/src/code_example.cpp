/*
 * Writes the samples shown for an operation: a curl command, a fetch call and a pretty JSON
 * response body. A request URL joins the chosen server's URL, its variables set to their defaults,
 * to the path and a query string whose values are upper-case placeholders; header parameters get
 * placeholders too. A JSON body is the document's own example when asked for, else a sample of its
 * schema, and CodeSample.generated tells which. Schema sampling errors can be renamed with the
 * request or response they belong to.
 */
#include "code_example.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "corvane/foundation/escape.h"
#include "corvane/foundation/naming_convention.h"
#include "corvane/foundation/strings.h"
#include "corvane/jv/deser.h"
#include "corvane/jv/json_writer.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/openapi/example.h"
#include "corvane/openapi/examples.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/media_type_name.h"
#include "corvane/openapi/node.h"
#include "corvane/openapi/openapi.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_item.h"
#include "corvane/openapi/request_body.h"
#include "corvane/openapi/response.h"
#include "corvane/openapi/schema.h"
#include "corvane/openapi/server.h"
#include "corvane/openapi/standalone_schema_writer.h"
#include "corvane/uri_template/uri_template.h"
#include "sample_cache.h"
#include "uri_template_rewrite.h"

namespace corvane::openapi_generator::doc_html {

namespace {

// The JSON media type, whatever parameters a content type adds to it ("; charset=utf-8").
constexpr char const* kJson = "application/json";

// The request body's JSON content type, as the document writes it, and its media type.
openapi::ContentMap::value_type const* jsonBodyEntry(openapi::Operation const* operation) {
  // The entry keeps the content type as written, so the Content-Type header repeats it; no request
  // body, or no JSON entry, gives null.
  openapi::RequestBody const* body = operation->requestBody();
  return body == nullptr ? nullptr : openapi::findMediaTypeEntry(body->mediaTypes(), kJson);
}

openapi::MediaType const* jsonBody(openapi::Operation const* operation) {
  auto const* entry = jsonBodyEntry(operation);
  return entry == nullptr ? nullptr : entry->second.get();
}

// The method in upper case, as in "POST", for curl's -X, fetch's method and error messages.
std::string upperMethod(openapi::OperationInfo const& info) {
  return asciiToUpper(openapi::operationMethodToString(info.method));
}

std::string serverBase(openapi::Server const* server) {
  // Without a server the URL is the path alone; a URL without variables is taken as written and
  // never parsed as a template.
  if (server == nullptr) return "";
  if (server->variables().empty()) return server->url();
  return expandTemplateText(server->url(), [server](std::string const& name) {
    openapi::ServerVariable const* variable = server->variable(urlDecode(name));
    return variable == nullptr ? std::nullopt
                               : std::optional<std::string>(variable->defaultValue());
  });
}

std::optional<std::string> placeholderOf(std::string const& name) { return placeholderValue(name); }

// Gathers the query parameters into one form-style query expression and expands it: parameters
// "page" and "limit" give "{?page,limit}", then "?page=PAGE&limit=LIMIT". Names are URL-encoded to
// fit the template's variable syntax, and placeholderValue decodes them again; no query parameter
// gives no "?" at all.
std::string queryPart(openapi::Operation const* operation) {
  std::string names;
  for (openapi::Parameter const* parameter : operation->effectiveParameters()) {
    if (parameter->location() != openapi::Parameter::Location::query) continue;
    if (!names.empty()) names += ',';
    names += urlEncode(parameter->name());
  }
  if (names.empty()) return "";
  return expandTemplateText("{?" + names + "}", placeholderOf);
}

// The embedded example wins; among external examples the first with a value does; any other mode,
// or no value, gives null. Values are cloned because writeJson takes ownership and may cut them.
std::unique_ptr<jv::JV> exampleValue(openapi::Examples const& examples) {
  if (examples.exampleMode() == openapi::Examples::ExampleMode::embedded) {
    jv::JV const* value = examples.embeddedExample();
    return value == nullptr ? nullptr : std::unique_ptr<jv::JV>(value->clone());
  }
  if (examples.exampleMode() != openapi::Examples::ExampleMode::external) return nullptr;
  for (auto it = examples.externalExamplesBegin(); it != examples.externalExamplesEnd(); ++it) {
    openapi::Example const* example = it->second;
    if (example != nullptr && example->value() != nullptr) {
      return std::unique_ptr<jv::JV>(example->value()->clone());
    }
  }
  return nullptr;
}

std::string writeJson(std::unique_ptr<jv::JV> value, bool pretty) {
  if (value == nullptr) return "";
  jv::JVDoc document;
  // The writer needs no pointer index, and building one for a large sample costs far more than
  // writing it.
  document.setRoot(value.release(), false);
  jv::StreamWriteOptions options;
  options.format = FileFormat::JSON;
  // Two-space indent for response bodies; request bodies are written on one line.
  options.indentSize = pretty ? 2 : 0;
  std::string text;
  try {
    jv::writeString(document, text, options);
  } catch (jv::JSONWriterError const& error) {
    // An example from the document may nest deeper than the writer goes: it is shown cut there,
    // as schemas are.
    if (error.status() != jv::JSONWriterError::Status::MaxDepthExceeded) throw;
    // Cutting changes the tree in place, which is why the value is owned here; the text of the
    // failed attempt is dropped before writing again. Any other writer error passes through.
    openapi::cutDeeperLevels(document.root());
    text.clear();
    jv::writeString(document, text, options);
  }
  return text;
}

// A shell word: as it is when it holds nothing the shell reads specially, else single-quoted.
std::string shellWord(std::string const& text) {
  // Characters the shell leaves alone; anything else, and the empty word, which would vanish
  // unquoted, gets single quotes, so "a&b" becomes "'a&b'".
  constexpr std::string_view kPlain =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/:._~%=?,+@-";
  if (!text.empty() && text.find_first_not_of(kPlain) == std::string::npos) return text;
  return "'" + shellQuoted(text) + "'";
}

openapi::NodeError namedSampleFailure(openapi::NodeError const& error, std::string subject,
                                      openapi::MediaType const* mediaType,
                                      FieldPointerFunc const& pointer) {
  // Only failures on a schema are renamed; any other error comes back unchanged.
  if (dynamic_cast<openapi::Schema const*>(error.node()) == nullptr) return error;
  std::string const schema = mediaType != nullptr && pointer ? pointer(mediaType, "schema") : "";
  // The message becomes "WHAT (GET /pets, schema POINTER)"; the schema part is left out without a
  // media type, a pointer function or a pointer text.
  if (!schema.empty()) subject += ", schema " + schema;
  return openapi::NodeError(fmt::format("{} ({})", error.what(), subject), error.node());
}

std::string headerLines(HeaderSet const& headers) {
  std::string text;
  for (auto const& [name, value] : headers) {
    // Each header goes on its own continued line, with name and value quoted together as one
    // argument.
    text += " \\\n  -H '" + shellQuoted(name + ": " + value) + "'";
  }
  return text;
}

}  // namespace

std::string shellQuoted(std::string const& text) {
  std::string quoted;
  // Meant for text inside single quotes: each quote closes the quoting, adds an escaped quote and
  // reopens, so "it's" becomes "it'\''s".
  for (char const c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted;
}

std::string placeholderValue(std::string const& variableName) {
  // Decoding, dropping brackets and constant-casing turn "ids%5B%5D" into "ids[]", then "ids",
  // then its constant-case form.
  std::string name = urlDecode(variableName);
  replaceAnyOf(name, "[]", "");
  return toConstCase(name);
}

openapi::Server const* findDefaultServer(openapi::OperationInfo const& info) {
  // The nearest declared servers win: the operation's, then its path item's, then the document's,
  // taking the first of each list; null means none anywhere.
  if (!info.operation->servers().empty()) return info.operation->servers().front().get();
  if (info.pathItem != nullptr && !info.pathItem->servers().empty()) {
    return info.pathItem->serverAt(0);
  }
  // The root counts only when it is a whole OpenAPI document.
  auto const* document = dynamic_cast<openapi::OpenAPI const*>(info.operation->root());
  if (document != nullptr && !document->servers().empty()) return document->servers().front().get();
  return nullptr;
}

std::string buildUrl(openapi::OperationInfo const& info, openapi::Server const* server) {
  // The written URL goes into the error message, since a failed expansion leaves nothing else to
  // show.
  std::string const written = server == nullptr ? "" : server->url();
  std::string url;
  try {
    url = serverBase(server);
  } catch (uri_template::TemplateError const& error) {
    // A bad server URL is reported on the server node, a bad path on the operation.
    throw openapi::NodeError(fmt::format("{} {}: server URL {}: {}", upperMethod(info),
                                         escapeControlCharacters(info.path),
                                         escapeControlCharacters(written), error.what()),
                             server);
  }
  std::string path;
  try {
    path = expandTemplateText(info.path, placeholderOf);
  } catch (uri_template::TemplateError const& error) {
    throw openapi::NodeError(fmt::format("{} {}: {}", upperMethod(info),
                                         escapeControlCharacters(info.path), error.what()),
                             info.operation);
  }
  // One slash between base and path, whether either, both or neither brings one.
  bool const baseSlash = !url.empty() && url.back() == '/';
  bool const pathSlash = !path.empty() && path.front() == '/';
  if (baseSlash && pathSlash) path.erase(0, 1);
  if (!baseSlash && !pathSlash) url += '/';
  return url + path + queryPart(info.operation);
}

void buildHeaders(openapi::Operation const* operation, HeaderSet& headers) {
  // A header parameter whose name header-cases to "Content-Type" is assigned later and replaces
  // the body's entry.
  if (auto const* body = jsonBodyEntry(operation)) headers["Content-Type"] = body->first;
  for (openapi::Parameter const* parameter : operation->effectiveParameters()) {
    if (parameter->location() != openapi::Parameter::Location::header) continue;
    // A header's value is its own name in constant case, as a placeholder.
    headers[toHeaderCase(parameter->name())] = toConstCase(parameter->name());
  }
}

CodeSample buildMediaTypeSample(openapi::MediaType const* mediaType, bool useExamples, bool pretty,
                                SampleCache* samples) {
  // A found example is shown as is and counts as not generated; otherwise the schema is sampled,
  // and a media type without a schema gives empty text marked generated.
  if (useExamples) {
    if (auto example = exampleValue(mediaType->examples())) {
      return {writeJson(std::move(example), pretty), false};
    }
  }
  if (mediaType->schema() == nullptr) return {"", true};
  // Without a shared cache, a cache lives for this one sample only.
  if (samples == nullptr) return {SampleCache().text(mediaType->schema(), pretty), true};
  return {samples->text(mediaType->schema(), pretty), true};
}

CodeSample generateJSONResponse(openapi::Response const* response, bool useExamples,
                                SampleCache* samples) {
  openapi::MediaType const* mediaType = openapi::findMediaType(response->mediaTypes(), kJson);
  // A response without a JSON media type gives an empty default sample.
  if (mediaType == nullptr) return {};
  return buildMediaTypeSample(mediaType, useExamples, true, samples);
}

CodeSample generateCURLRequest(openapi::OperationInfo const& info, openapi::Server const* server,
                               bool useExamples, SampleCache* samples) {
  // -L makes curl follow redirects; the sample counts as generated only when its body sample was.
  CodeSample sample{"curl -L", false};
  // GET is curl's default method, so only other methods get -X.
  if (info.method != HttpMethod::GET) sample.code += " \\\n  -X " + upperMethod(info);
  HeaderSet headers;
  buildHeaders(info.operation, headers);
  sample.code += headerLines(headers);
  sample.code += " \\\n  " + shellWord(buildUrl(info, server));
  if (openapi::MediaType const* body = jsonBody(info.operation)) {
    CodeSample const bodySample = buildMediaTypeSample(body, useExamples, false, samples);
    // The compact body goes inside single quotes, its own quotes escaped.
    sample.code += " \\\n  -d '" + shellQuoted(bodySample.code) + "'";
    sample.generated = bodySample.generated;
  }
  return sample;
}

CodeSample generateCURLRequest(openapi::OperationInfo const& info, bool useExamples,
                               SampleCache* samples) {
  return generateCURLRequest(info, findDefaultServer(info), useExamples, samples);
}

CodeSample generateVanillaJSRequest(openapi::OperationInfo const& info,
                                    openapi::Server const* server, bool useExamples,
                                    SampleCache* samples) {
  CodeSample sample{"const json = await fetch(" + toJsonLiteral(buildUrl(info, server)), false};
  HeaderSet headers;
  buildHeaders(info.operation, headers);
  // A GET without headers is a bare fetch call, with no options object.
  if (info.method == HttpMethod::GET && headers.empty()) {
    sample.code += ");";
    return sample;
  }
  sample.code += ", {\n";
  if (info.method != HttpMethod::GET) {
    sample.code += "  method: " + toJsonLiteral(upperMethod(info)) + ",\n";
  }
  if (!headers.empty()) {
    sample.code += "  headers: {\n";
    for (auto const& [name, value] : headers) {
      // Names and values become JSON string literals, which JavaScript accepts, as it does the
      // comma after the last entry.
      sample.code += "    " + toJsonLiteral(name) + ": " + toJsonLiteral(value) + ",\n";
    }
    sample.code += "  },\n";
  }
  if (openapi::MediaType const* body = jsonBody(info.operation)) {
    CodeSample const bodySample = buildMediaTypeSample(body, useExamples, false, samples);
    // The body's JSON text is pasted in as a JavaScript expression and serialised again when the
    // code runs.
    sample.code += "  body: JSON.stringify(" + bodySample.code + ")\n";
    sample.generated = bodySample.generated;
  }
  sample.code += "});";
  return sample;
}

CodeSample generateVanillaJSRequest(openapi::OperationInfo const& info, bool useExamples,
                                    SampleCache* samples) {
  return generateVanillaJSRequest(info, findDefaultServer(info), useExamples, samples);
}

openapi::NodeError requestSampleFailure(openapi::NodeError const& error,
                                        openapi::OperationInfo const& info,
                                        FieldPointerFunc const& pointer) {
  // The subject names method and path, as in "POST /pets"; the schema pointer is looked up on the
  // request's JSON body.
  return namedSampleFailure(error, upperMethod(info) + " " + info.path, jsonBody(info.operation),
                            pointer);
}

openapi::NodeError responseSampleFailure(openapi::NodeError const& error,
                                         openapi::OperationInfo const& info,
                                         std::string const& status,
                                         openapi::Response const* response,
                                         FieldPointerFunc const& pointer) {
  // The subject adds the response status, as in "GET /pets, response 200", and the pointer comes
  // from that response's JSON media type.
  return namedSampleFailure(error, upperMethod(info) + " " + info.path + ", response " + status,
                            openapi::findMediaType(response->mediaTypes(), kJson), pointer);
}

}  // namespace corvane::openapi_generator::doc_html
