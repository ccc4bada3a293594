#pragma once

// The name of the code that serves an operation (a controller method, a client function): taken
// from the first of an ordered list of sources that yields one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_generator {

enum class ActionNameSource : std::int32_t { Id = 0, Extension = 1, Url = 2 };

// "id", "extension", "url"; any other value is a contract failure.
std::string const& actionNameSourceToString(ActionNameSource source);
// Exact texts; any other throws std::runtime_error "Invalid name source: 'TEXT'".
ActionNameSource actionNameSourceFromString(std::string_view text);

// The operationId (an empty one included).
std::optional<std::string> actionNameFromId(openapi::OperationInfo const& info);
// The codegen "action-name" of the operation.
std::optional<std::string> actionNameFromExtension(openapi::OperationInfo const& info);
// Always a name: the lower-case method, "_" and the path as written ("get_/pets/{petId}").
std::optional<std::string> actionNameFromUrl(openapi::OperationInfo const& info);

class ActionNamer {
 public:
  ActionNamer() = default;

  // Throws std::runtime_error "Element already exists" for a source already listed.
  void addSource(ActionNameSource source);
  void setSource(ActionNameSource source);
  void removeSource(ActionNameSource source);
  // `index` must be below the number of sources.
  void removeSourceAt(std::size_t index);
  void clearSources();
  std::vector<ActionNameSource> const& sources() const { return sources_; }

  // The first name a source yields, or nothing. Extension errors pass through.
  std::optional<std::string> operator()(openapi::OperationInfo const& info) const;

  // Appends the sources of a configuration value: one text, or an array of texts. Fails with
  // ConfigError about the offending value; sources appended before it stay.
  void fromJV(jv::JV const* value);

 private:
  void addSourceFrom(jv::JV const* text);

  std::vector<ActionNameSource> sources_;
};

}  // namespace corvane::openapi_generator
