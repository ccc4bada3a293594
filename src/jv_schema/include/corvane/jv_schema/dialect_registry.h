#pragma once

// The process-wide map from a dialect URI to a new dialect object, with the default dialect and the
// strict-format setting handed to every dialect it creates. Main thread only.

#include <memory>
#include <string>
#include <string_view>

namespace corvane::jv {
class JV;
}

namespace corvane::jv::schema {

class JVSchemaDialect;

inline constexpr char const* kDraft4Uri = "http://json-schema.org/draft-04/schema#";
inline constexpr char const* kDraft6Uri = "http://json-schema.org/draft-06/schema#";
inline constexpr char const* kDraft7Uri = "http://json-schema.org/draft-07/schema#";
inline constexpr char const* kDraft201909Uri = "https://json-schema.org/draft/2019-09/schema";
inline constexpr char const* kDraft202012Uri = "https://json-schema.org/draft/2020-12/schema";

class JVDialectRegistry {
 public:
  static JVDialectRegistry& instance();

  void setStrictFormat(bool strict) { strictFormat_ = strict; }
  bool strictFormat() const { return strictFormat_; }
  // A short name ("draft-04", "draft-06", "draft-07", "2019-09", "2020-12") or a dialect URI;
  // std::runtime_error "Unknown schema dialect: <name>" for anything else.
  void setDefaultDialect(std::string const& name);
  std::string const& defaultDialect() const { return defaultDialect_; }

  // jv::JVError "Unknown schema dialect: <uri>" unless the URI is one of the five, spelled exactly.
  std::unique_ptr<JVSchemaDialect> findDialect(std::string_view uri) const;
  // Null gives the default dialect; a non-string throws jv::JVError "Schema dialect must be a
  // string".
  std::unique_ptr<JVSchemaDialect> findDialect(jv::JV const* schemaProperty) const;

 private:
  JVDialectRegistry();

  std::string defaultDialect_;
  bool strictFormat_ = false;
};

}  // namespace corvane::jv::schema
