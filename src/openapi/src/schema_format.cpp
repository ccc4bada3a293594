/*
 * Declares the built-in formats a schema may name, each tied to the string, integer or number type
 * it applies to, and a registry that looks formats up by name. Built-ins sit in one process-wide
 * table of pointers to the static constants. Each registry keeps its own owned custom_ map on top
 * of that table. Custom formats arrive through add() or through fromJV(), which reads an array of
 * objects with a name and a type and rethrows any refusal as a JVError pointing at the value that
 * caused it.
 */
#include "corvane/openapi/schema_format.h"

#include <stdexcept>

#include <fmt/core.h>

#include "corvane/foundation/escape.h"
#include "corvane/jv/jv.h"
#include "reader/value_kind.h"

namespace corvane::openapi {

// Twenty-six constants, all with distinct names: int32 and int64 go with Integer, float and double
// with Number, and the rest with String.
SchemaFormat const SchemaFormat::Date("date", SchemaType::String);
SchemaFormat const SchemaFormat::DateTime("date-time", SchemaType::String);
SchemaFormat const SchemaFormat::Time("time", SchemaType::String);
SchemaFormat const SchemaFormat::Duration("duration", SchemaType::String);
SchemaFormat const SchemaFormat::Email("email", SchemaType::String);
SchemaFormat const SchemaFormat::IdnEmail("idn-email", SchemaType::String);
SchemaFormat const SchemaFormat::Hostname("hostname", SchemaType::String);
SchemaFormat const SchemaFormat::IdnHostname("idn-hostname", SchemaType::String);
SchemaFormat const SchemaFormat::IpV4("ipv4", SchemaType::String);
SchemaFormat const SchemaFormat::IpV6("ipv6", SchemaType::String);
SchemaFormat const SchemaFormat::Uri("uri", SchemaType::String);
SchemaFormat const SchemaFormat::UriReference("uri-reference", SchemaType::String);
SchemaFormat const SchemaFormat::Iri("iri", SchemaType::String);
SchemaFormat const SchemaFormat::IriReference("iri-reference", SchemaType::String);
SchemaFormat const SchemaFormat::UriTemplate("uri-template", SchemaType::String);
SchemaFormat const SchemaFormat::Uuid("uuid", SchemaType::String);
SchemaFormat const SchemaFormat::JsonPointer("json-pointer", SchemaType::String);
SchemaFormat const SchemaFormat::RelativeJsonPointer("relative-json-pointer", SchemaType::String);
SchemaFormat const SchemaFormat::Regex("regex", SchemaType::String);
SchemaFormat const SchemaFormat::Int32("int32", SchemaType::Integer);
SchemaFormat const SchemaFormat::Int64("int64", SchemaType::Integer);
SchemaFormat const SchemaFormat::Float("float", SchemaType::Number);
SchemaFormat const SchemaFormat::Double("double", SchemaType::Number);
SchemaFormat const SchemaFormat::Password("password", SchemaType::String);
SchemaFormat const SchemaFormat::Byte("byte", SchemaType::String);
SchemaFormat const SchemaFormat::Binary("binary", SchemaType::String);

// Built on first use rather than at start-up, so a registry made during another translation
// unit's static initialisation still finds the table complete.
SchemaFormatRegistry::BuiltinTable const& SchemaFormatRegistry::builtins() {
  // A function-local static is initialised once, on the first call, and C++11 makes that first
  // initialisation thread-safe; emplace would keep the first entry if a name repeated.
  static BuiltinTable const table = [] {
    BuiltinTable formats;
    for (SchemaFormat const* format :
         {&SchemaFormat::Date,     &SchemaFormat::DateTime,     &SchemaFormat::Time,
          &SchemaFormat::Duration, &SchemaFormat::Email,        &SchemaFormat::IdnEmail,
          &SchemaFormat::Hostname, &SchemaFormat::IdnHostname,  &SchemaFormat::IpV4,
          &SchemaFormat::IpV6,     &SchemaFormat::Uri,          &SchemaFormat::UriReference,
          &SchemaFormat::Iri,      &SchemaFormat::IriReference, &SchemaFormat::UriTemplate,
          &SchemaFormat::Uuid,     &SchemaFormat::JsonPointer,  &SchemaFormat::RelativeJsonPointer,
          &SchemaFormat::Regex,    &SchemaFormat::Int32,        &SchemaFormat::Int64,
          &SchemaFormat::Float,    &SchemaFormat::Double,       &SchemaFormat::Password,
          &SchemaFormat::Byte,     &SchemaFormat::Binary}) {
      formats.emplace(format->name(), format);
    }
    return formats;
  }();
  return table;
}

// Calling builtins() here ensures the table exists before any lookup on this registry.
SchemaFormatRegistry::SchemaFormatRegistry() { builtins(); }

bool SchemaFormatRegistry::has(std::string const& name) const { return get(name) != nullptr; }

SchemaFormat const* SchemaFormatRegistry::get(std::string const& name) const {
  // Built-ins are searched first. add() refuses any new custom name that get() already finds, so
  // custom_ never holds a name that a built-in also has.
  if (auto const builtin = builtins().find(name); builtin != builtins().end()) {
    return builtin->second;
  }
  if (auto const custom = custom_.find(name); custom != custom_.end()) return custom->second.get();
  return nullptr;
}

void SchemaFormatRegistry::add(std::string const& name, SchemaType type) {
  if (SchemaFormat const* known = get(name)) {
    // A repeat is tolerated only for a built-in with its own type. For example, add("int32",
    // Integer) returns quietly, add("int32", String) throws, and a second add of the same custom
    // name throws even with the same type.
    bool const redeclaredBuiltin = builtins().count(name) != 0 && known->type() == type;
    if (redeclaredBuiltin) return;
    throw std::runtime_error(
        fmt::format("Schema format already exists: {}", escapeControlCharacters(name)));
  }
  // The registry owns each custom format through a unique_ptr, so pointers from get() stay valid
  // while the registry lives.
  custom_.emplace(name, std::make_unique<SchemaFormat>(name, type));
}

namespace {

// A refusal names the value refused, so that the reader of the configuration can place it.
template <typename Step>
auto refusedAt(jv::JV const* value, Step&& step) -> decltype(step()) {
  // Exceptions other than these two propagate unchanged. The step's own result, including void, is
  // passed straight through.
  try {
    return step();
  } catch (std::invalid_argument const& error) {
    throw jv::JVError(error.what(), value);
  } catch (std::runtime_error const& error) {
    throw jv::JVError(error.what(), value);
  }
}

}  // namespace

void SchemaFormatRegistry::fromJV(jv::JV const* formats) {
  // A missing list means no custom formats. A present one must be an array, and each entry must be
  // an object.
  if (formats == nullptr) return;
  if (!formats->isArray()) throw std::runtime_error("Custom format JV must be an array");
  // Entries are added one by one with no rollback, so if a later entry is refused, earlier ones
  // stay registered.
  for (jv::JV const* entry : formats->arrayValue()) {
    if (!entry->isObject()) {
      throw jv::JVError(reader::itemKindMessage(reader::ValueKind::object, "custom_formats"),
                        entry);
    }
    // The type is converted before the name is read, so a bad type is reported even when the name
    // is also bad.
    jv::JV const* const type = entry->stringProperty("type");
    SchemaType const schemaType =
        refusedAt(type, [&] { return schemaTypeFromString(type->stringValue()); });
    jv::JV const* const name = entry->stringProperty("name");
    // A clash with an existing format is reported against the name value, not the whole entry.
    refusedAt(name, [&] { add(std::string(name->stringValue()), schemaType); });
  }
}

}  // namespace corvane::openapi
