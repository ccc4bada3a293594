#pragma once

// The settings of the Spring generator: the Java package, the web and domain package suffixes,
// which operations are left out, which optional classes are written and how operations are grouped
// into controllers. Defaults, then the configuration file's section (fromJV); the plugin sets the
// package name and version last.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "corvane/openapi_generator/operation_grouper.h"

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_generator::server_spring {

class Configuration {
 public:
  std::string const& packageName() const { return packageName_; }
  // Throws std::invalid_argument "Invalid package name: 'NAME'".
  void setPackageName(std::string const& name);
  std::string const& packageVersion() const { return packageVersion_; }
  void setPackageVersion(std::string const& version) { packageVersion_ = version; }

  bool skipDeprecatedOperations() const { return skipDeprecated_; }
  void setSkipDeprecatedOperations(bool skip) { skipDeprecated_ = skip; }
  bool skipDisabledOperations() const { return skipDisabled_; }
  void setSkipDisabledOperations(bool skip) { skipDisabled_ = skip; }

  std::optional<std::string> const& webPackageNameSuffix() const { return webSuffix_; }
  std::optional<std::string> const& domainPackageNameSuffix() const { return domainSuffix_; }
  // Validated as package names (std::invalid_argument).
  void setWebPackageNameSuffix(std::string const& suffix);
  void setDomainPackageNameSuffix(std::string const& suffix);
  void removeWebPackageNameSuffix() { webSuffix_.reset(); }
  void removeDomainPackageNameSuffix() { domainSuffix_.reset(); }

  bool generateServiceClasses() const { return serviceClasses_; }
  void setGenerateServiceClasses(bool generate) { serviceClasses_ = generate; }
  bool generateControllerTests() const { return controllerTests_; }
  void setGenerateControllerTests(bool generate) { controllerTests_ = generate; }

  std::vector<GroupingCriterium> const& controllerGroupCriteria() const { return criteria_; }
  // Throws std::runtime_error "Element already exists" for a listed criterion.
  void addControllerGroupCriterium(GroupingCriterium criterium);
  void setControllerGroupCriterium(GroupingCriterium criterium) { criteria_ = {criterium}; }
  // std::out_of_range past the end.
  GroupingCriterium controllerGroupCriteriumAt(std::size_t index) const {
    return criteria_.at(index);
  }
  // `index` must be below the number of criteria.
  void removeControllerGroupCriteriumAt(std::size_t index);
  void clearControllerGroupCriteria() { criteria_.clear(); }

  // Reads the keys of the Spring section (not "action_naming", which the context reads). Kind
  // errors are the value layer's; grouping errors are ConfigErrors located at the bad value.
  void fromJV(jv::JV const* section);

 private:
  void readGrouping(jv::JV const* value);

  std::string packageName_ = "com.corvane";
  std::string packageVersion_ = "0.1.0";
  bool skipDeprecated_ = false;
  bool skipDisabled_ = false;
  std::vector<GroupingCriterium> criteria_;
  std::optional<std::string> webSuffix_;
  std::optional<std::string> domainSuffix_;
  bool serviceClasses_ = true;
  bool controllerTests_ = true;
};

}  // namespace corvane::openapi_generator::server_spring
