#pragma once

// Tells what kind of OpenAPI object a JSON/YAML object is from its place in the document alone: its
// JSON Pointer text (escaped tokens, array items by decimal index). The kind names are the keys of
// the format configuration's "property_order" section; an unclassified pointer gives no kind.
// Predicates and splits work on the escaped text and never fail.

#include <string>
#include <string_view>
#include <utility>

namespace corvane::openapi_format {

// The kind of the first table row that accepts `pointer`, or the empty string.
std::string jpointerToConfigKey(std::string const& pointer);
// The same answer without building a string: a view of a static kind name, empty when unclassified.
std::string_view configKeyForPointer(std::string_view pointer);

// (parent, last token). The parent of a top-level member is "/", not the root's empty pointer; a
// text without "/" gives ("", text).
std::pair<std::string, std::string> rsplit(std::string const& pointer);
// (parent, last two tokens joined by "/"). Fewer than two tokens give ("", pointer); exactly two
// give ("/", both tokens).
std::pair<std::string, std::string> rsplit2(std::string const& pointer);

bool isOpenAPIPtr(std::string_view pointer);
bool isInfoPtr(std::string_view pointer);
bool isContactPtr(std::string_view pointer);
bool isLicensePtr(std::string_view pointer);
bool isServerPtr(std::string_view pointer);
bool isServerVariablePtr(std::string_view pointer);
bool isPathItemPtr(std::string_view pointer);
bool isOperationPtr(std::string_view pointer);
bool isComponentsPtr(std::string_view pointer);
bool isExternalDocumentationPtr(std::string_view pointer);
bool isParameterPtr(std::string_view pointer);
bool isRequestBodyPtr(std::string_view pointer);
bool isMediaTypePtr(std::string_view pointer);
bool isResponsesPtr(std::string_view pointer);
bool isResponsePtr(std::string_view pointer);
bool isTagPtr(std::string_view pointer);
bool isEncodingPtr(std::string_view pointer);
bool isExamplePtr(std::string_view pointer);
bool isLinkPtr(std::string_view pointer);
bool isHeaderPtr(std::string_view pointer);
// Reference objects are classified by their place like any other object, so this row never accepts.
bool isReferencePtr(std::string_view pointer);
bool isSchemaPtr(std::string_view pointer);
bool isDiscriminatorPtr(std::string_view pointer);
bool isXmlPtr(std::string_view pointer);
bool isSecuritySchemePtr(std::string_view pointer);
bool isOAuthFlowsPtr(std::string_view pointer);

}  // namespace corvane::openapi_format
