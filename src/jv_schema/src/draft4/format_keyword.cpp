#include "draft4/format_keyword.h"

#include "corvane/jv/format_checks.h"
#include "keyword_support.h"

namespace corvane::jv::schema::draft4 {

using Type = jv::JV::Type;

std::array<FormatValidator, 24> const formatValidatorFuncs = {{
    {"date", Type::String, &jv::validateDate},
    {"date-time", Type::String, &jv::validateDateTime},
    {"time", Type::String, &jv::validateTime},
    {"duration", Type::String, &jv::validateDuration},
    {"email", Type::String, &jv::validateEmail},
    {"idn-email", Type::String, &jv::validateIdnEmail},
    {"hostname", Type::String, &jv::validateHostname},
    {"idn-hostname", Type::String, &jv::validateIdnHostname},
    {"ipv4", Type::String, &jv::validateIPv4},
    {"ipv6", Type::String, &jv::validateIPv6},
    {"uri", Type::String, &jv::validateUri},
    {"uri-reference", Type::String, &jv::validateUriReference},
    {"iri", Type::String, &jv::validateIri},
    {"iri-reference", Type::String, &jv::validateIriReference},
    {"uri-template", Type::String, &jv::validateUriTemplate},
    {"uuid", Type::String, &jv::validateUUID},
    {"json-pointer", Type::String, &jv::validateJsonPointer},
    {"relative-json-pointer", Type::String, &jv::validateRelativeJsonPointer},
    {"regex", Type::String, &jv::validateRegex},
    {"int32", Type::Number, &jv::validateInt32},
    {"int64", Type::Number, &jv::validateInt64},
    {"float", Type::Number, &jv::validateFloat},
    {"double", Type::Number, &jv::validateDouble},
    {"password", Type::String, &jv::validatePassword},
}};

FormatKeyword::FormatKeyword(std::shared_ptr<SchemaContext> const&, jv::JV const* value,
                             bool strict)
    : strict_(strict) {
  auto const& name = value->stringValue();
  for (auto const& entry : formatValidatorFuncs) {
    if (name == std::get<0>(entry)) {
      format_ = name;
      break;
    }
  }
}

void FormatKeyword::maybeCreate(std::shared_ptr<SchemaContext> const& context,
                                JVKeywordList& keywords, jv::JV const* schemaObject, bool strict) {
  maybeCreateKeyword<FormatKeyword>(context, keywords, schemaObject, strict);
}

bool FormatKeyword::validate(jv::JV const* value, JVValidationResult&) const {
  if (!strict_ || format_.empty()) return true;
  for (auto const& [name, type, check] : formatValidatorFuncs) {
    if (format_ == name && value->type() == type) return check(value);
  }
  return true;
}

}  // namespace corvane::jv::schema::draft4
