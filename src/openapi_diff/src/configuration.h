#pragma once

// The rule table of one comparison: a rule word per rule key and rules for vendor extensions by
// object kind and name, filled from rule documents (the "diff" section of a configuration file,
// or a document that extends the built-in "recommended" set).

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "corvane/openapi/node.h"
#include "corvane/openapi_diff/config_key.h"
#include "node_diff_config.h"

namespace corvane::jv {
class JV;
class JVDoc;
}  // namespace corvane::jv

namespace corvane::openapi_diff {

// Extension rules of a section, filed under the section's object kind; the name "*" stands for
// every extension of that kind.
using ExtensionConfigMap = std::map<std::pair<openapi::NodeType, std::string>, NodeDiffConfig>;
// Extension rules for every kind; the name "*" stands for every extension.
using DefaultExtensionConfigMap = std::map<std::string, NodeDiffConfig>;

struct ConfigurationImpl;

class Configuration {
 public:
  // Every rule none, no extension rules.
  Configuration();
  ~Configuration();
  Configuration(Configuration const&) = delete;
  Configuration& operator=(Configuration const&) = delete;

  // Applies a rule document (an object): first the sets it extends, then its own rules, which
  // override them field by field. Several calls accumulate. Bad values throw jv::JVError carrying
  // the value; a rule document or section that is not an object throws std::bad_variant_access.
  // What was applied before an error stays.
  void fromJV(jv::JV const* document);

  NodeDiffConfig forNodeProperty(ConfigKey key) const;
  // The rule of an extension ("x-..."), looked up by the node's base kind: the kind's rule for the
  // name, the kind's "*", the default rule for the name, the default "*"; the first found wins
  // whole. None found: a word of 0.
  NodeDiffConfig forNodeExtension(openapi::NodeType type, std::string const& name) const;

  void clear();

 private:
  std::unique_ptr<ConfigurationImpl> impl_;
};

// The readers of single rule values, in the shapes of the rule document.
NodeDiffConfig::Option stringToOption(jv::JV const* value);
void readRequiredLeafConfig(jv::JV const* value, NodeDiffConfig& config);
void readOptionalLeafConfig(jv::JV const* value, NodeDiffConfig& config);
void readOptionalConditionalLeafConfig(jv::JV const* value, NodeDiffConfig& config);
void readContainerConfig(jv::JV const* value, NodeDiffConfig& config);
void readDefaultExtensionConfig(jv::JV const* value, DefaultExtensionConfigMap& extensions);
void readExtensionConfig(jv::JV const* value, openapi::NodeType type,
                         ExtensionConfigMap& extensions);

// The built-in recommended rule document, parsed anew on every call; the caller owns it.
std::unique_ptr<jv::JVDoc> recommendedConfig();

}  // namespace corvane::openapi_diff
