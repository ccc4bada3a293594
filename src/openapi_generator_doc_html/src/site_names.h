#pragma once

// The names of a site's operations, tag groups and resources, and the anchors of its operations,
// each made distinct in every form the site makes of it under the configured granularities: the
// component files and imports use the name itself, separate pages its kebab-case form, group pages
// and their anchors the group name. Forms are compared as file names: ignoring letter case, and a
// device name (CON, ...) counts as taken. Names are assigned once, in the order the site lists the
// things (operations by path and method, tags as the document lists them, resources by component
// name), so a name that collides with none keeps its mapped form.

#include <string>
#include <unordered_map>

#include "corvane/openapi_generator_doc_html/configuration.h"

namespace corvane::openapi {
class OpenAPI;
class Operation;
class Schema;
class Tag;
struct OperationInfo;
}  // namespace corvane::openapi

namespace corvane::openapi_generator::doc_html {

class SiteNames {
 public:
  // Without a document every name is its mapped form.
  SiteNames(openapi::OpenAPI const* document, OperationGranularity operations,
            ResourceGranularity resources);

  bool madeFor(OperationGranularity operations, ResourceGranularity resources) const {
    return operations == operations_ && resources == resources_;
  }

  // Things outside the document get their mapped form, "x" and hexadecimal when that is empty.
  std::string operationName(openapi::OperationInfo const& info) const;
  std::string operationNavigationId(openapi::OperationInfo const& info) const;
  std::string groupName(openapi::Tag const* tag) const;
  std::string resourceName(openapi::Schema const* schema, std::string const& name) const;

 private:
  struct OperationNames {
    std::string name;
    std::string navigationId;
  };

  void nameOperations(openapi::OpenAPI const* document);
  void nameGroups(openapi::OpenAPI const* document);
  void nameResources(openapi::OpenAPI const* document);

  OperationGranularity operations_;
  ResourceGranularity resources_;
  std::unordered_map<openapi::Operation const*, OperationNames> operationNames_;
  std::unordered_map<openapi::Tag const*, std::string> groupNames_;
  // By component name.
  std::unordered_map<std::string, std::string> resourceNames_;
};

}  // namespace corvane::openapi_generator::doc_html
