#pragma once

// The values of a schema's "format", each bound to the type of value it applies to, and the
// registry that the reader looks them up in: the built-in formats plus the custom formats that a
// configuration declares under "/openapi/custom_formats".

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "corvane/openapi/schema_type.h"

namespace corvane::jv {
class JV;
}

namespace corvane::openapi {

class SchemaFormat {
 public:
  SchemaFormat(std::string name, SchemaType type) : name_(std::move(name)), type_(type) {}

  std::string const& name() const { return name_; }
  SchemaType type() const { return type_; }

  static SchemaFormat const Date;
  static SchemaFormat const DateTime;
  static SchemaFormat const Time;
  static SchemaFormat const Duration;
  static SchemaFormat const Email;
  static SchemaFormat const IdnEmail;
  static SchemaFormat const Hostname;
  static SchemaFormat const IdnHostname;
  static SchemaFormat const IpV4;
  static SchemaFormat const IpV6;
  static SchemaFormat const Uri;
  static SchemaFormat const UriReference;
  static SchemaFormat const Iri;
  static SchemaFormat const IriReference;
  static SchemaFormat const UriTemplate;
  static SchemaFormat const Uuid;
  static SchemaFormat const JsonPointer;
  static SchemaFormat const RelativeJsonPointer;
  static SchemaFormat const Regex;
  static SchemaFormat const Int32;
  static SchemaFormat const Int64;
  static SchemaFormat const Float;
  static SchemaFormat const Double;
  static SchemaFormat const Password;
  // OpenAPI's own string formats: base64 text and raw file content.
  static SchemaFormat const Byte;
  static SchemaFormat const Binary;

 private:
  std::string name_;
  SchemaType type_;
};

// Knows the built-in formats (shared by every registry) and its own custom formats. A schema that
// points at a custom format needs the registry that owns it to outlive the schema.
class SchemaFormatRegistry {
 public:
  SchemaFormatRegistry();
  SchemaFormatRegistry(SchemaFormatRegistry const&) = delete;
  SchemaFormatRegistry& operator=(SchemaFormatRegistry const&) = delete;

  bool has(std::string const& name) const;
  // The built-in format of that name, else the custom one, else null. Names compare exactly.
  SchemaFormat const* get(std::string const& name) const;

  // Adds a custom format. A name already known throws std::runtime_error "Schema format already
  // exists: " followed by the name, except a built-in name given with the built-in's own type,
  // which is accepted and changes nothing (configurations used to have to declare "byte" and
  // "binary" themselves).
  void add(std::string const& name, SchemaType type);

  // Adds the custom formats of a configuration value: an array of objects, each with the string
  // properties "name" and "type". Null does nothing; anything but an array throws
  // std::runtime_error "Custom format JV must be an array". Stops at the first failing element,
  // with a jv::JVError at the value refused (an element that is no object, an unknown type, a
  // name add refuses, with their own messages); the elements before it stay added.
  void fromJV(jv::JV const* formats);

 private:
  using BuiltinTable = std::unordered_map<std::string, SchemaFormat const*>;
  static BuiltinTable const& builtins();

  std::unordered_map<std::string, std::unique_ptr<SchemaFormat>> custom_;
};

}  // namespace corvane::openapi
