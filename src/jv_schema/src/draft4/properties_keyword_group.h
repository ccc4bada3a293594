#pragma once

// "properties", "patternProperties" and "additionalProperties", which cooperate: a property that no
// name of "properties" and no pattern of "patternProperties" covers is additional. A failing
// property gets "property <name> is invalid" naming the object; a rejected additional property
// fails without an issue of the group's own.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/foundation/regex.h"
#include "corvane/jv_schema/jv_schema.h"
#include "corvane/jv_schema/keyword.h"

namespace corvane::jv::schema {
class SchemaContext;
}

namespace corvane::jv::schema::draft4 {

// Compiles a "patternProperties" pattern with the foundation's engine after narrowing the exact
// texts "\p{Letter}" and "\p{digit}" to "[A-Za-z]" and "[0-9]"; other Unicode properties stay.
// Throws RegexError for a refused pattern.
Regex createEcmaScriptRegex(std::string_view pattern);

// A property-name pattern. The common anchored literals ("^x-", "^\/", "^\$ref$") are matched by a
// plain comparison instead of the engine.
class PropertyNamePattern {
 public:
  explicit PropertyNamePattern(std::string_view pattern);
  // A search: true when the pattern matches anywhere in the name.
  bool search(std::string_view name) const;

 private:
  Regex regex_;
  std::optional<std::string> literalPrefix_;
  bool wholeName_ = false;
};

class PropertiesKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "properties";
  PropertiesKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;
  bool validatesProperty(std::string_view name) const;

 private:
  std::map<std::string, std::unique_ptr<JVSchema>, std::less<>> schemas_;
};

class PatternPropertiesKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "patternProperties";
  PatternPropertiesKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;
  bool validatesProperty(std::string_view name) const;

 private:
  std::vector<std::pair<PropertyNamePattern, std::unique_ptr<JVSchema>>> schemas_;
};

class AdditionalPropertiesKeyword final : public JVKeyword {
 public:
  static constexpr char const* Key = "additionalProperties";
  AdditionalPropertiesKeyword(std::shared_ptr<SchemaContext> const& context, jv::JV const* value);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<JVSchema> schema_;
};

class PropertiesKeywordGroup final : public JVKeyword {
 public:
  PropertiesKeywordGroup(std::shared_ptr<SchemaContext> const& context, jv::JV const* schemaObject);
  static void maybeCreate(std::shared_ptr<SchemaContext> const& context, JVKeywordList& keywords,
                          jv::JV const* schemaObject);
  bool validate(jv::JV const* value, JVValidationResult& result) const override;

 private:
  std::unique_ptr<PropertiesKeyword> properties_;
  std::unique_ptr<PatternPropertiesKeyword> patternProperties_;
  std::unique_ptr<AdditionalPropertiesKeyword> additionalProperties_;
};

}  // namespace corvane::jv::schema::draft4
