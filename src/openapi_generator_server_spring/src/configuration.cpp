/*
 * Applies and checks the Spring generator's settings. Each setter validates its value before
 * storing it, so a rejected value leaves the previous one in place. fromJV overlays the keys
 * present in a configuration section onto the current values. readGrouping turns
 * "controller_grouping" into the ordered list of grouping criteria, and reports any error at the
 * offending value.
 */
#include "configuration.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "corvane/code_morph_java/naming.h"
#include "corvane/jv/jv.h"
#include "corvane/openapi_generator/config_error.h"
#include "corvane/openapi_generator/config_values.h"

namespace corvane::openapi_generator::server_spring {

void Configuration::setPackageName(std::string const& name) {
  // Throws before assigning, so an invalid name keeps the earlier package name.
  code_morph::java::validatePackageName(name);
  packageName_ = name;
}

void Configuration::setWebPackageNameSuffix(std::string const& suffix) {
  code_morph::java::validatePackageName(suffix);
  webSuffix_ = suffix;
}

void Configuration::setDomainPackageNameSuffix(std::string const& suffix) {
  code_morph::java::validatePackageName(suffix);
  domainSuffix_ = suffix;
}

void Configuration::addControllerGroupCriterium(GroupingCriterium criterium) {
  // Criteria form an ordered list without duplicates; adding one already listed throws and leaves
  // the list unchanged.
  if (std::find(criteria_.begin(), criteria_.end(), criterium) != criteria_.end()) {
    throw std::runtime_error("Element already exists");
  }
  criteria_.push_back(criterium);
}

void Configuration::removeControllerGroupCriteriumAt(std::size_t index) {
  // There is no bounds check here: the caller must pass an index below the number of criteria.
  criteria_.erase(criteria_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Configuration::fromJV(jv::JV const* section) {
  // An absent key keeps the current value. Keys are applied in this order, so an error stops the
  // keys after it while the earlier ones stay set.
  if (auto const name = optionalString(section, "package_name")) setPackageName(*name);
  if (auto const suffix = optionalString(section, "web_package_name_suffix")) {
    setWebPackageNameSuffix(*suffix);
  }
  if (auto const skip = optionalBoolean(section, "skip_deprecated")) skipDeprecated_ = *skip;
  if (auto const skip = optionalBoolean(section, "skip_disabled")) skipDisabled_ = *skip;
  if (auto const suffix = optionalString(section, "domain_package_name_suffix")) {
    setDomainPackageNameSuffix(*suffix);
  }
  if (auto const generate = optionalBoolean(section, "service_classes")) {
    serviceClasses_ = *generate;
  }
  if (auto const generate = optionalBoolean(section, "controller_tests")) {
    controllerTests_ = *generate;
  }
  if (jv::JV const* grouping = section->property("controller_grouping")) readGrouping(grouping);
}

void Configuration::readGrouping(jv::JV const* value) {
  // A configured grouping replaces the default criteria instead of extending them; an empty array
  // leaves none.
  criteria_.clear();
  if (value->isString()) {
    try {
      // A single string becomes the only criterion.
      setControllerGroupCriterium(groupCriteriumFromString(value->stringValue()));
    } catch (std::exception const& error) {
      throw ConfigError(error.what(), value);
    }
    return;
  }
  if (!value->isArray()) {
    throw ConfigError("controller_grouping must be a string or an array", value);
  }
  for (jv::JV const* item : value->arrayValue()) {
    try {
      // A non-string item fails in the value layer with "Unexpected index".
      addControllerGroupCriterium(groupCriteriumFromString(item->stringValue()));
    } catch (std::exception const& error) {
      // An array that lists the same criterion twice fails at its second item, and the items
      // before it stay added.
      throw ConfigError(error.what(), item);
    }
  }
}

}  // namespace corvane::openapi_generator::server_spring
