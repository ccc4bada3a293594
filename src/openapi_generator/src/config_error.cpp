/*
 * Holds a configuration refusal with the value it concerns, so its position can be reported.
 */
#include "corvane/openapi_generator/config_error.h"

namespace corvane::openapi_generator {

ConfigError::ConfigError(std::string const& message, jv::JV const* value)
    : std::runtime_error(message), node(value) {}

ConfigError::~ConfigError() = default;

}  // namespace corvane::openapi_generator
