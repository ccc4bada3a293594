#pragma once

// The request samples (a cURL command line and a fetch call), the sample JSON responses and the
// response schemas that an operation's component shows. Parameters appear as placeholders made
// from their names ("petId" is shown as PET_ID); bodies come from the document's examples when
// asked, else from the sample-value generator, sized for reading (sample_cache.h). Generated bodies
// come from the run's cache when one is given, else are generated for the call. Nothing is caught
// here: the component decides.

#include <functional>
#include <map>
#include <string>

namespace corvane::openapi {
class MediaType;
class Node;
class NodeError;
class Operation;
class Response;
class Schema;
class Server;
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

class SampleCache;

struct CodeSample {
  std::string code;
  // True when a body in the text was produced by the sample-value generator.
  bool generated = false;
};

using HeaderSet = std::map<std::string, std::string>;

// The first server of the operation, else of its path item, else of the document; null when none
// of them names one, and the samples then use an empty base.
openapi::Server const* findDefaultServer(openapi::OperationInfo const& info);
// Base, path and query with every variable replaced by its placeholder. Names that cannot stand
// as template variables ("page-size", "") are encoded for the expansion and written back as they
// were; characters no URI may hold are percent-encoded. A path or server URL with a '{' that is
// never closed throws openapi::NodeError naming the method and path, so only the sample is lost.
std::string buildUrl(openapi::OperationInfo const& info, openapi::Server const* server);
// Content-Type for a JSON body, its content type as the document writes it, parameters and all;
// then the header parameters (a later one replaces an earlier).
void buildHeaders(openapi::Operation const* operation, HeaderSet& headers);
// A generated sample that cannot be made or shown throws openapi::NodeError, so only that sample is
// lost. One body as JSON (the first named example with a value, so runs agree): compact on one
// line, or indented with a final line break when `pretty`.
CodeSample buildMediaTypeSample(openapi::MediaType const* mediaType, bool useExamples, bool pretty,
                                SampleCache* samples = nullptr);
// The pretty JSON body of the response's "application/json" content (with any parameters); empty
// without one.
CodeSample generateJSONResponse(openapi::Response const* response, bool useExamples,
                                SampleCache* samples = nullptr);
// Single quotes inside the -H and -d arguments are written '\'' so the command pastes safely.
CodeSample generateCURLRequest(openapi::OperationInfo const& info, openapi::Server const* server,
                               bool useExamples, SampleCache* samples = nullptr);
CodeSample generateCURLRequest(openapi::OperationInfo const& info, bool useExamples,
                               SampleCache* samples = nullptr);
// Every string of the call is a JSON literal, escaped as such.
CodeSample generateVanillaJSRequest(openapi::OperationInfo const& info,
                                    openapi::Server const* server, bool useExamples,
                                    SampleCache* samples = nullptr);
CodeSample generateVanillaJSRequest(openapi::OperationInfo const& info, bool useExamples,
                                    SampleCache* samples = nullptr);

// Node and field to the JSON Pointer of that field in the document: the site's key function.
using FieldPointerFunc = std::function<std::string(openapi::Node const*, std::string const&)>;

// A sample that could not be made from a schema, named for whoever reads the message: the
// generator's own words first (scripts match them), then the operation and the pointer of the
// schema the sample was made for, "No sample value satisfies the schema (POST /pets, schema
// /paths/~1pets/post/requestBody/content/application~1json/schema)". The pointer is left out when
// `pointer` is empty. A failure about anything but a schema (a server URL) names its operation
// already and comes back as it is.
openapi::NodeError requestSampleFailure(openapi::NodeError const& error,
                                        openapi::OperationInfo const& info,
                                        FieldPointerFunc const& pointer);
// The same for the sample of a response, named by its status: "(GET /pets, response 200, ...)".
openapi::NodeError responseSampleFailure(openapi::NodeError const& error,
                                         openapi::OperationInfo const& info,
                                         std::string const& status,
                                         openapi::Response const* response,
                                         FieldPointerFunc const& pointer);

// The inside of a single-quoted shell word: each single quote written '\''.
std::string shellQuoted(std::string const& text);

// The placeholder of a template variable: decoded, without brackets, in CONST_CASE.
std::string placeholderValue(std::string const& variableName);

}  // namespace corvane::openapi_generator::doc_html
