#pragma once

// The exception by which plugins report a bad configuration value. The generator words it with the
// value's line when the value has a known position.

#include <stdexcept>
#include <string>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_generator {

class ConfigError : public std::runtime_error {
 public:
  // `value` is borrowed from the configuration document; null when the error concerns no
  // configuration value (a command-line option, say).
  ConfigError(std::string const& message, jv::JV const* value);
  ~ConfigError() override;

  jv::JV const* node;
};

}  // namespace corvane::openapi_generator
