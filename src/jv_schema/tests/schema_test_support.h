#pragma once

// Compiling schemas and validating values given as JSON texts, for the module's tests.

#include <memory>
#include <string>
#include <vector>

#include "corvane/jv/deser.h"
#include "corvane/jv_schema/context.h"
#include "corvane/jv_schema/dialect_registry.h"
#include "corvane/jv_schema/jv_schema.h"

namespace corvane::jv::schema::testing_support {

inline std::unique_ptr<jv::JVDoc> parse(std::string const& json) {
  return jv::readString(json, FileFormat::JSON);
}

// Compiled in a fresh context whose schema objects without "$schema" are draft 4.
inline std::unique_ptr<JVSchema> compileDraft4(std::string const& schemaJson) {
  auto const document = parse(schemaJson);
  auto context = std::make_shared<SchemaContext>();
  context->fixDialect(kDraft4Uri);
  return std::make_unique<JVSchema>(context, document->root());
}

// Compiled in a fresh context whose schema objects without "$schema" use the given dialect.
inline std::unique_ptr<JVSchema> compileAs(char const* dialectUri, std::string const& schemaJson) {
  auto const document = parse(schemaJson);
  auto context = std::make_shared<SchemaContext>();
  context->fixDialect(dialectUri);
  return std::make_unique<JVSchema>(context, document->root());
}

struct Outcome {
  bool valid = false;
  std::vector<std::string> messages;
};

inline Outcome validateWith(JVSchema const& schema, std::string const& instanceJson) {
  auto const instance = parse(instanceJson);
  JVValidationResult result;
  Outcome outcome;
  outcome.valid = schema.validate(instance->root(), result);
  for (auto const& issue : result.issues) outcome.messages.push_back(issue.message);
  return outcome;
}

inline Outcome validateDraft4(std::string const& schemaJson, std::string const& instanceJson) {
  return validateWith(*compileDraft4(schemaJson), instanceJson);
}

}  // namespace corvane::jv::schema::testing_support
