#include "action_func.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "corvane/code_morph_typescript/function.h"
#include "corvane/code_morph_typescript/parameter.h"
#include "corvane/code_morph_typescript/source_file.h"
#include "corvane/foundation/escape.h"
#include "corvane/foundation/strings.h"
#include "corvane/openapi/encoding.h"
#include "corvane/openapi/media_type.h"
#include "corvane/openapi/operation.h"
#include "corvane/openapi/operation_iterator.h"
#include "corvane/openapi/operation_method.h"
#include "corvane/openapi/parameter.h"
#include "corvane/openapi/path_parameter.h"
#include "corvane/openapi/query_parameter.h"

namespace corvane::openapi_generator::client_fetch {

namespace {

constexpr char const* kUtils = "./utils";

// The caller's value of the parameter read under `key`, with the key as a string literal whatever
// it holds; only the caller's own properties count, not those every object inherits.
std::string paramValue(std::string const& key) {
  return fmt::format("ownParam(params, {})", toJsonLiteral(key));
}

// The headers every request starts with, spelled as in COMMON_HEADERS of the runtime module and as
// the body's "Content-Type".
constexpr std::array<char const*, 3> kFixedHeaders = {"X-Requested-With", "Accept", "Content-Type"};

// The name a header parameter is sent under: a fixed header's spelling for one that names it in
// another case, so that the parameter's value replaces the fixed one; fetch would join the two.
std::string sentHeaderName(std::string const& header) {
  for (char const* fixed : kFixedHeaders) {
    if (asciiCompareNoCase(header, fixed) == 0) return fixed;
  }
  return header;
}

// A summary is free text: "*/" inside it would end the comment early. Like every text of the
// document written here, a lone surrogate kept from a JSON escape becomes U+FFFD.
std::string commentText(std::string const& summary) {
  std::string text = replaceLoneSurrogates(summary);
  replace(text, "*/", "*\\/");
  return text;
}

std::string literal(std::string const& text) { return toJsonLiteral(replaceLoneSurrogates(text)); }

// The utility that turns the body into what fetch sends; none for JSON and for a value sent as
// it is given.
char const* bodyEncoder(BodyEncoding encoding) {
  switch (encoding) {
    case BodyEncoding::FormUrlEncoded:
      return "formUrlEncoded";
    case BodyEncoding::Multipart:
      return "multipartFormData";
    case BodyEncoding::Json:
    case BodyEncoding::AsGiven:
      break;
  }
  return nullptr;
}

// The style and explode arguments of a utility call: none for the default style it assumes.
std::string styleArguments(std::string const& style, bool explode, bool isDefault) {
  if (isDefault) return "";
  return fmt::format(", \"{}\", {}", style, explode ? "true" : "false");
}

// The arguments that addQueryParam and a form field take: none for form exploded.
std::string queryStyleArguments(std::string const& style, bool explode) {
  return styleArguments(style, explode, style == "form" && explode);
}

// The fields of a URL-encoded body whose "encoding" gives a style other than the default, as
// [name, style, explode] after the body: a list, so that any name is a plain value.
std::string formFieldStyles(openapi::MediaType const* mediaType) {
  std::string fields;
  if (mediaType == nullptr) return fields;
  for (auto const& [name, encoding] : mediaType->encoding()) {
    std::string const arguments =
        queryStyleArguments(openapi::encodingStyleToString(encoding->style()), encoding->explode());
    if (arguments.empty()) continue;
    fields += fields.empty() ? "" : ", ";
    fields += fmt::format("[{}{}]", literal(name), arguments);
  }
  return fields.empty() ? fields : fmt::format(", [{}]", fields);
}

std::string bodyExpression(RequestBodyMedia const& media) {
  if (char const* encoder = bodyEncoder(media.encoding)) {
    bool const hasFields = media.encoding == BodyEncoding::FormUrlEncoded;
    return fmt::format("{}(body{})", encoder, hasFields ? formFieldStyles(media.mediaType) : "");
  }
  return media.encoding == BodyEncoding::Json ? "JSON.stringify(body)" : "body as BodyInit";
}

// Without a content type of our own, a JSON body keeps the common one, and fetch sets any other's.
bool fetchSetsContentType(RequestBodyMedia const& media) {
  return media.contentType.empty() && media.encoding != BodyEncoding::Json;
}

// The value and style arguments of addQueryParam: a parameter described by a media type is one
// text in that type, whose style does not matter.
std::string queryValueArguments(openapi::Parameter const& parameter, std::string const& value) {
  switch (parameterForm(parameter)) {
    case ParameterForm::JsonText:
      return fmt::format("jsonText({})", value);
    case ParameterForm::PlainText:
      return fmt::format("plainText({})", value);
    case ParameterForm::Styled:
      break;
  }
  auto const& query = static_cast<openapi::QueryParameter const&>(parameter);
  return value +
         queryStyleArguments(openapi::queryParameterStyleToString(query.style()), query.explode());
}

// The part of the path that a path parameter fills, with the names an error gives for it and its
// style: the default, simple unexploded, passes no style.
std::string pathParamExpression(openapi::Parameter const& parameter, std::string const& key) {
  auto const& path = static_cast<openapi::PathParameter const&>(parameter);
  bool const isDefault = path.style() == openapi::PathParameter::Style::simple && !path.explode();
  return fmt::format(
      "pathParam({}, {}, {}{})", literal(parameter.name()), literal(key), paramValue(key),
      styleArguments(openapi::pathParameterStyleToString(path.style()), path.explode(), isDefault));
}

// A header parameter's value, known to be given, as text: in the simple style, unless a media type
// describes it; then as one text in that type, as jsonText and plainText write a query parameter's.
std::string headerValueExpression(openapi::Parameter const& parameter, std::string const& value) {
  switch (parameterForm(parameter)) {
    case ParameterForm::JsonText:
      return fmt::format("JSON.stringify({})", value);
    case ParameterForm::PlainText:
      return fmt::format("String({})", value);
    case ParameterForm::Styled:
      break;
  }
  return fmt::format("encodeHeaderParam({}{})", value, parameter.explode() ? ", true" : "");
}

}  // namespace

ActionFunc::ActionFunc(openapi::OperationInfo const& info, code_morph::typescript::SourceFile* file,
                       std::string name)
    : sourceFile_(file),
      path_(info.path),
      method_(info.method),
      operation_(info.operation),
      name_(std::move(name)) {}

ActionFunc::~ActionFunc() = default;

void ActionFunc::collectData() {
  for (openapi::Parameter const* parameter : operation_->effectiveParameters()) {
    std::string const key = keyFor(*parameter);
    params_.emplace(key, ParameterInfo{parameter->name(), parameter});
    switch (parameter->location()) {
      case openapi::Parameter::Location::query:
        hasQueryParams_ = true;
        break;
      case openapi::Parameter::Location::header:
        headerParams_.emplace(parameter->name(), key);
        break;
      case openapi::Parameter::Location::path:
      case openapi::Parameter::Location::cookie:
        break;
    }
  }
  body_ = requestBodyMedia(*operation_, method_);
  answersWithJson_ = answersWithJson(*operation_);
  needsAuthorizationCookie_ = needsAuthorizationCookie(*operation_);
}

std::string ActionFunc::keyFor(openapi::Parameter const& parameter) const {
  std::string key = replaceLoneSurrogates(parameter.name());
  if (!params_.contains(key)) return key;
  key += "_" + openapi::parameterLocationToString(parameter.location());
  // Only a parameter that is itself named "NAME_LOCATION" can still be in the way.
  while (params_.contains(key)) key += "_";
  return key;
}

void ActionFunc::generateCode() {
  addImports();
  code_morph::typescript::Function* const function = sourceFile_->addFunction(name_);
  function->async = true;
  function->exported = true;
  bool const hasParams = !params_.empty();
  if (hasParams) function->addParameter("params", "Record<string, unknown>");
  if (body_) function->addParameter("body", "unknown");
  function->addParameter("extraParams", "ExtraCallParams")->optional = true;
  addUrlBlock(function);
  addQueryBlocks(function);
  function->addBlock("const headerParameters: Record<string, string> = {};");
  addHeaderBlocks(function);
  addRequestBlocks(function);
  addCallBlocks(function, hasParams);
  generateJSDocs(function, hasParams);
}

void ActionFunc::generateJSDocs(code_morph::typescript::Function* function, bool hasParams) const {
  std::string comment = "/**\n";
  comment += fmt::format(" * {}\n", commentText(operation_->summary().value_or("")));
  comment += " *\n";
  if (hasParams) comment += " * @param params\n";
  if (body_) comment += " * @param body\n";
  comment += " * @param extraParams\n";
  comment += " */";
  function->docComment = std::move(comment);
}

// The utilities that read and write parameter values: the reading of every parameter sent (cookie
// parameters are not), the path and header styles, and the texts of parameters described by a
// media type.
void ActionFunc::addParameterImports() const {
  for (auto const& [key, info] : params_) {
    if (info.parameter->location() != openapi::Parameter::Location::cookie) {
      sourceFile_->addImport(kUtils, "ownParam");
    }
    switch (info.parameter->location()) {
      case openapi::Parameter::Location::path:
        sourceFile_->addImport(kUtils, "fillPath");
        sourceFile_->addImport(kUtils, "pathParam");
        break;
      case openapi::Parameter::Location::query:
        if (parameterForm(*info.parameter) == ParameterForm::JsonText) {
          sourceFile_->addImport(kUtils, "jsonText");
        } else if (parameterForm(*info.parameter) == ParameterForm::PlainText) {
          sourceFile_->addImport(kUtils, "plainText");
        }
        break;
      case openapi::Parameter::Location::header:
        if (parameterForm(*info.parameter) == ParameterForm::Styled) {
          sourceFile_->addImport(kUtils, "encodeHeaderParam");
        }
        break;
      case openapi::Parameter::Location::cookie:
        break;
    }
  }
}

void ActionFunc::addImports() const {
  sourceFile_->addImport(kUtils, "COMMON_HEADERS");
  sourceFile_->addImport(kUtils, "makeUrl");
  sourceFile_->addImport(kUtils, "callApi");
  if (hasQueryParams_) sourceFile_->addImport(kUtils, "addQueryParam");
  addParameterImports();
  sourceFile_->addTypeImport(kUtils, "ExtraCallParams");
  sourceFile_->addImport(kUtils, "applyExtraParams");
  if (needsAuthorizationCookie_) sourceFile_->addImport(kUtils, "authorizeRequest");
  if (body_ && bodyEncoder(body_->encoding)) {
    sourceFile_->addImport(kUtils, bodyEncoder(body_->encoding));
  }
  if (body_ && fetchSetsContentType(*body_)) sourceFile_->addImport(kUtils, "withoutContentType");
  if (answersWithJson_) {
    sourceFile_->addImport(kUtils, "callJsonApi");
    sourceFile_->addImport(kUtils, "dispatchSuccess");
  }
}

// The path with each "{NAME}" of a path parameter replaced by its encoded value, which fillPath
// checks; a placeholder that no path parameter fills stays as it is written.
void ActionFunc::addUrlBlock(code_morph::typescript::Function* function) const {
  // By name, the key each path parameter is read under.
  std::map<std::string, std::string> pathKeys;
  for (auto const& [key, info] : params_) {
    if (info.parameter->location() == openapi::Parameter::Location::path) {
      pathKeys.emplace(info.name, key);
    }
  }
  // The literal parts of the path and the parameters between them, as fillPath's arguments.
  std::string parts;
  std::string literalPart;
  std::size_t copied = 0;
  for (auto open = path_.find('{'); open != std::string::npos; open = path_.find('{', copied)) {
    auto const close = path_.find('}', open);
    if (close == std::string::npos) break;
    auto const found = pathKeys.find(path_.substr(open + 1, close - open - 1));
    literalPart += path_.substr(copied, (found == pathKeys.end() ? close + 1 : open) - copied);
    copied = close + 1;
    if (found == pathKeys.end()) continue;
    if (!literalPart.empty()) parts += ", " + literal(literalPart);
    parts += ", " + pathParamExpression(*params_.at(found->second).parameter, found->second);
    literalPart.clear();
  }
  literalPart += path_.substr(copied);
  if (parts.empty()) {
    function->addBlock(fmt::format("const url = makeUrl({});", literal(literalPart)));
    return;
  }
  if (!literalPart.empty()) parts += ", " + literal(literalPart);
  function->addBlock(
      fmt::format("const url = makeUrl(fillPath({}{}));", toJsonLiteral(name_), parts));
}

void ActionFunc::addQueryBlocks(code_morph::typescript::Function* function) const {
  for (auto const& [name, info] : params_) {
    if (info.parameter->location() != openapi::Parameter::Location::query) continue;
    function->addBlock(fmt::format("addQueryParam(url, {}, {});", literal(info.name),
                                   queryValueArguments(*info.parameter, paramValue(name))));
  }
}

void ActionFunc::addHeaderBlocks(code_morph::typescript::Function* function) const {
  for (auto const& [header, key] : headerParams_) {
    std::string const value = paramValue(key);
    function->addBlock(fmt::format("if ({} !== undefined) headerParameters[{}] = {};", value,
                                   literal(sentHeaderName(header)),
                                   headerValueExpression(*params_.at(key).parameter, value)));
  }
}

void ActionFunc::addRequestBlocks(code_morph::typescript::Function* function) const {
  std::string const method = asciiToUpper(openapi::operationMethodToString(method_));
  std::string request = fmt::format("const request: RequestInit = {{\n  method: \"{}\",\n", method);
  request += bodyMembers();
  function->addBlock(request + "};");
  if (needsAuthorizationCookie_) function->addBlock("authorizeRequest(request, extraParams);");
  function->addBlock("applyExtraParams(request, extraParams);");
}

std::string ActionFunc::bodyMembers() const {
  std::string headers = "{ ...COMMON_HEADERS, ...headerParameters }";
  if (!body_) return fmt::format("  headers: {},\n", headers);
  if (!body_->contentType.empty()) {
    headers = fmt::format("{{ ...COMMON_HEADERS, \"Content-Type\": {}, ...headerParameters }}",
                          literal(body_->contentType));
  } else if (fetchSetsContentType(*body_)) {
    headers = fmt::format("withoutContentType({})", headers);
  }
  return fmt::format("  headers: {},\n  body: {},\n", headers, bodyExpression(*body_));
}

void ActionFunc::addCallBlocks(code_morph::typescript::Function* function, bool hasParams) const {
  if (!answersWithJson_) {
    function->addBlock("return callApi(url, request);");
    return;
  }
  function->addBlock("const result = await callJsonApi(url, request);");
  function->addBlock(fmt::format("dispatchSuccess({}, {}, result);", toJsonLiteral(name_),
                                 hasParams ? "params" : "{}"));
  function->addBlock("return result;");
}

}  // namespace corvane::openapi_generator::client_fetch
