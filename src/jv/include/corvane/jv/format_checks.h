#pragma once

// Whether one value is a well-formed instance of a named format ("date", "int32", ...). String
// formats are false for non-strings, numeric formats for non-numbers.

#include <string_view>

namespace corvane::jv {

class JV;

// A format the program checks, as the validator's strict formats and the sample generator look it
// up by name.
struct FormatCheck {
  std::string_view name;
  // Whether it applies to numbers; else it applies to strings.
  bool numeric;
  bool (*check)(JV const* node);
};

// The check of the format `name`: the JSON Schema formats, OpenAPI's numeric ones ("int32",
// "int64", "float", "double"), "password" and "byte" (base64 text). Null for any other name.
FormatCheck const* findFormatCheck(std::string_view name);

// Whether `node` is well-formed for the format; a value of the kind it does not apply to is.
bool satisfiesFormat(FormatCheck const& format, JV const* node);

bool validateDate(JV const* node);
bool validateDateTime(JV const* node);
bool validateTime(JV const* node);
bool validateDuration(JV const* node);
bool validateEmail(JV const* node);
bool validateIdnEmail(JV const* node);
bool validateHostname(JV const* node);
bool validateIdnHostname(JV const* node);
bool validateIPv4(JV const* node);
bool validateIPv6(JV const* node);
bool validateUri(JV const* node);
bool validateUriReference(JV const* node);
bool validateIri(JV const* node);
bool validateIriReference(JV const* node);
bool validateUriTemplate(JV const* node);
bool validateUUID(JV const* node);
bool validateJsonPointer(JV const* node);
bool validateRelativeJsonPointer(JV const* node);
bool validateRegex(JV const* node);
bool validatePassword(JV const* node);
bool validateBase64(JV const* node);
bool validEncoding(JV const* node);
bool validMediaType(JV const* node);
bool validLanguage(JV const* node);
bool validateInt32(JV const* node);
bool validateInt64(JV const* node);
bool validateFloat(JV const* node);
bool validateDouble(JV const* node);

}  // namespace corvane::jv
