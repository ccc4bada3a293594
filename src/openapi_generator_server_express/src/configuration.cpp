/*
 * Fills the Express settings from a configuration section, changing only the keys present: the
 * three file flags and the document-copy setting.
 */
#include "configuration.h"

#include <utility>

#include "corvane/openapi_generator/config_values.h"

namespace corvane::openapi_generator::server_express {

void Configuration::fromJV(jv::JV const* section) {
  if (auto const generate = optionalBoolean(section, "package_files")) generatePackage_ = *generate;
  if (auto const generate = optionalBoolean(section, "app_object")) generateAppObject_ = *generate;
  if (auto const generate = optionalBoolean(section, "server_object")) {
    generateServerObject_ = *generate;
  }
  // The copy setting changes only when readSchemaCopy returns a value.
  if (auto copy = readSchemaCopy(section)) copyOpenAPISchema_ = std::move(*copy);
}

}  // namespace corvane::openapi_generator::server_express
