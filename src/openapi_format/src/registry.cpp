/*
 * Parses each embedded preset text from resources as YAML into a new document on every call, one
 * function per preset.
 */
#include "registry.h"

#include <string>

#include "corvane/jv/deser.h"
#include "resources.h"

namespace corvane::openapi_format {

std::unique_ptr<jv::JVDoc> recommendedConfig() {
  return jv::readString(std::string(resources::recommended), FileFormat::YAML);
}

std::unique_ptr<jv::JVDoc> originalConfig() {
  return jv::readString(std::string(resources::original), FileFormat::YAML);
}

}  // namespace corvane::openapi_format
