/*
 * Maps each of the five drafts, by short name and by exact URI, to a factory for its dialect. The
 * singleton keeps the default dialect URI, which starts as 2020-12, and the strict-format flag.
 * Every dialect it creates receives that flag. Each findDialect call builds a new dialect object
 * that the caller owns.
 */
#include "corvane/jv_schema/dialect_registry.h"

#include <stdexcept>

#include "corvane/jv/jv.h"
#include "draft2019_09/draft2019_09_dialect.h"
#include "draft2020_12/draft2020_12_dialect.h"
#include "draft4/draft4_dialect.h"
#include "draft6/draft6_dialect.h"
#include "draft7/draft7_dialect.h"

namespace corvane::jv::schema {
namespace {

using DialectFactory = std::unique_ptr<JVSchemaDialect> (*)(bool strictFormat);

struct DialectEntry {
  char const* shortName;
  char const* uri;
  DialectFactory create;
};

// One instantiation per dialect class yields a plain function pointer, which the constexpr table
// can store.
template <typename Dialect>
std::unique_ptr<JVSchemaDialect> makeDialect(bool strictFormat) {
  return std::make_unique<Dialect>(strictFormat);
}

// In the order the URIs are compared.
constexpr DialectEntry kDialects[] = {
    {"draft-04", kDraft4Uri, &makeDialect<draft4::Draft4Dialect>},
    {"draft-06", kDraft6Uri, &makeDialect<draft6::Draft6Dialect>},
    {"draft-07", kDraft7Uri, &makeDialect<draft7::Draft7Dialect>},
    {"2019-09", kDraft201909Uri, &makeDialect<draft2019_09::Draft201909Dialect>},
    {"2020-12", kDraft202012Uri, &makeDialect<draft2020_12::Draft202012Dialect>},
};

}  // namespace

JVDialectRegistry::JVDialectRegistry() : defaultDialect_(kDraft202012Uri) {}

JVDialectRegistry& JVDialectRegistry::instance() {
  static JVDialectRegistry registry;
  return registry;
}

void JVDialectRegistry::setDefaultDialect(std::string const& name) {
  for (DialectEntry const& entry : kDialects) {
    if (name == entry.shortName || name == entry.uri) {
      defaultDialect_ = entry.uri;
      return;
    }
  }
  throw std::runtime_error("Unknown schema dialect: " + name);
}

// There is no normalisation, so the draft-07 URI without its trailing "#" throws. The error names
// no node.
std::unique_ptr<JVSchemaDialect> JVDialectRegistry::findDialect(std::string_view uri) const {
  for (DialectEntry const& entry : kDialects) {
    if (uri == entry.uri) return entry.create(strictFormat_);
  }
  throw jv::JVError("Unknown schema dialect: " + std::string(uri), nullptr);
}

std::unique_ptr<JVSchemaDialect> JVDialectRegistry::findDialect(
    jv::JV const* schemaProperty) const {
  // A missing "$schema" resolves through the stored default URI.
  if (schemaProperty == nullptr) return findDialect(defaultDialect_);
  if (!schemaProperty->isString())
    throw jv::JVError("Schema dialect must be a string", schemaProperty);
  return findDialect(schemaProperty->stringValue());
}

}  // namespace corvane::jv::schema
