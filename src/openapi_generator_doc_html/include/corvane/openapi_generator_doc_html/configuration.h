#pragma once

// The settings of the documentation site: the generated npm package, the HTML head texts, which
// pages are written and how operations and resources are spread over them, the copy of the
// document, the template package and what is imported from it, the sidebar, the languages and the
// request and response examples. Built with its defaults, filled once from the configuration's
// doc_html object (fromJV), then only read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi_generator::doc_html {

// All operations on one page, one page per tag, or one page per operation.
enum class OperationGranularity : std::int32_t { Merge = 0, Group = 1, Separate = 2 };
enum class ResourceGranularity : std::int32_t { Merge = 0, Separate = 1 };
// The blocks the sidebar builds itself.
enum class PredefinedSidebarItem : std::int32_t { Overview = 0, Operations = 1, Resources = 2 };
enum class SidebarOperationItemLayout : std::int32_t {
  MethodUrlSummary = 0,
  UrlMethodSummary = 1,
  MethodUrl = 2,
  UrlMethod = 3,
  Summary = 4
};
// The request samples shown with each operation: a cURL command and a fetch snippet.
enum class RequestBodyExampleVariant : std::int32_t { Curl = 0, VanillaJs = 1 };

struct CustomSidebarItem {
  std::string text;
  std::string href;

  friend bool operator==(CustomSidebarItem const&, CustomSidebarItem const&) = default;
};

// A titled group of links; groups do not nest.
struct CustomSidebarItemGroup {
  std::string text;
  std::vector<CustomSidebarItem> items;

  friend bool operator==(CustomSidebarItemGroup const&, CustomSidebarItemGroup const&) = default;
};

using SidebarItem = std::variant<PredefinedSidebarItem, CustomSidebarItem, CustomSidebarItemGroup>;

class Configuration {
 public:
  Configuration();

  // Reads the doc_html object. The first failure ends the reading (settings read before it stay
  // changed): ConfigError naming the offending value, a key of the wrong kind included.
  void fromJV(jv::JV const* config);

  std::string const& packageName() const { return packageName_; }
  std::string const& packageVersion() const { return packageVersion_; }
  std::optional<std::string> const& htmlTitlePrefix() const { return htmlTitlePrefix_; }
  std::optional<std::string> const& htmlMetaAuthor() const { return htmlMetaAuthor_; }
  std::optional<std::string> const& htmlMetaDescription() const { return htmlMetaDescription_; }
  std::optional<std::string> const& htmlMetaGenerator() const { return htmlMetaGenerator_; }
  std::optional<std::string> const& htmlMetaKeywords() const { return htmlMetaKeywords_; }
  bool generatePages() const { return generatePages_; }
  OperationGranularity operationGranularity() const { return operationGranularity_; }
  ResourceGranularity resourceGranularity() const { return resourceGranularity_; }
  bool generateSearchPage() const { return generateSearchPage_; }
  bool generateChangelogPage() const { return generateChangelogPage_; }
  // false: no copy; true: beside package.json under the input's file name; a text: that path
  // inside the output folder (checked by fromJV to stay inside it).
  std::variant<bool, std::string> const& copyOpenAPISchema() const { return copyOpenAPISchema_; }
  std::string const& templatePackageName() const { return templatePackageName_; }
  std::string const& templatePackageSpec() const { return templatePackageSpec_; }
  std::string const& templatePackageDir() const { return templatePackageDir_; }
  std::unordered_map<std::string, std::string> const& templateImports() const {
    return templateImports_;
  }
  std::vector<SidebarItem> const& sidebarItems() const { return sidebarItems_; }
  SidebarOperationItemLayout sidebarOperationItemLayout() const {
    return sidebarOperationItemLayout_;
  }
  std::vector<std::string> const& locales() const { return locales_; }
  std::optional<std::string> const& defaultLocale() const { return defaultLocale_; }
  bool prefixDefaultLocale() const { return prefixDefaultLocale_; }
  bool useRequestBodyExamples() const { return useRequestBodyExamples_; }
  bool generateResponseSchema() const { return generateResponseSchema_; }
  bool useResponseExamples() const { return useResponseExamples_; }
  bool failOnGeneratorError() const { return failOnGeneratorError_; }
  bool generateRequestCode(RequestBodyExampleVariant variant) const;
  bool hasLocale(std::string_view locale) const;
  bool hasTemplateImport(std::string const& name) const;

  void setPackageName(std::string const& value) { packageName_ = value; }
  void setPackageVersion(std::string const& value) { packageVersion_ = value; }
  void setHtmlTitlePrefix(std::optional<std::string> const& value) { htmlTitlePrefix_ = value; }
  void setHtmlMetaAuthor(std::optional<std::string> const& value) { htmlMetaAuthor_ = value; }
  void setHtmlMetaDescription(std::optional<std::string> const& value) {
    htmlMetaDescription_ = value;
  }
  void setHtmlMetaGenerator(std::optional<std::string> const& value) { htmlMetaGenerator_ = value; }
  void setHtmlMetaKeywords(std::optional<std::string> const& value) { htmlMetaKeywords_ = value; }
  void setGeneratePages(bool value) { generatePages_ = value; }
  void setOperationGranularity(OperationGranularity value) { operationGranularity_ = value; }
  void setResourceGranularity(ResourceGranularity value) { resourceGranularity_ = value; }
  void setGenerateSearchPage(bool value) { generateSearchPage_ = value; }
  void setGenerateChangelogPage(bool value) { generateChangelogPage_ = value; }
  void setCopyOpenAPISchema(bool value) { copyOpenAPISchema_ = value; }
  void setCopyOpenAPISchema(std::string const& value) { copyOpenAPISchema_ = value; }
  void setTemplatePackageName(std::string const& value) { templatePackageName_ = value; }
  void setTemplatePackageSpec(std::string const& value) { templatePackageSpec_ = value; }
  void setTemplatePackageDir(std::string const& value) { templatePackageDir_ = value; }
  void setSidebarOperationItemLayout(SidebarOperationItemLayout value) {
    sidebarOperationItemLayout_ = value;
  }
  void setUseRequestBodyExamples(bool value) { useRequestBodyExamples_ = value; }
  void setGenerateResponseSchema(bool value) { generateResponseSchema_ = value; }
  void setUseResponseExamples(bool value) { useResponseExamples_ = value; }
  void setFailOnGeneratorError(bool value) { failOnGeneratorError_ = value; }
  void setGenerateRequestCode(RequestBodyExampleVariant variant, bool value);
  void setGenerateRequestCode(bool value);

  // Refuses a predefined item the sidebar already holds with std::runtime_error "Duplicate
  // predefined sidebar item: NAME"; links and groups are appended unchecked.
  void addSidebarItem(SidebarItem item);
  // The caller keeps the index in range.
  void removeSidebarItem(std::size_t index);
  void clearSidebarItems() { sidebarItems_.clear(); }
  // std::runtime_error "Missing predefined sidebar item: NAME" for the first predefined item
  // (overview, operations, resources) the sidebar lacks.
  void checkPredefinedSidebarItemsPresent() const;
  // A locale already listed is not added again.
  void addLocale(std::string const& locale);
  void addTemplateImport(std::string const& name, std::string const& path);
  void removeTemplateImport(std::string const& name);
  void clearTemplateImports() { templateImports_.clear(); }

 private:
  void readHtml(jv::JV const* config);
  void readPages(jv::JV const* config);
  void readOpenAPISchema(jv::JV const* config);
  void readTemplate(jv::JV const* config);
  void readSidebar(jv::JV const* sidebar);
  void readI18n(jv::JV const* i18n);
  void readRequestCodeExamples(jv::JV const* value);
  void readExamples(jv::JV const* config);

  std::string packageName_;
  std::string packageVersion_;
  std::optional<std::string> htmlTitlePrefix_;
  std::optional<std::string> htmlMetaAuthor_;
  std::optional<std::string> htmlMetaDescription_;
  std::optional<std::string> htmlMetaGenerator_;
  std::optional<std::string> htmlMetaKeywords_;
  bool generatePages_ = true;
  OperationGranularity operationGranularity_ = OperationGranularity::Merge;
  ResourceGranularity resourceGranularity_ = ResourceGranularity::Merge;
  bool generateSearchPage_ = true;
  bool generateChangelogPage_ = false;
  std::variant<bool, std::string> copyOpenAPISchema_ = false;
  std::string templatePackageName_;
  std::string templatePackageSpec_;
  std::string templatePackageDir_;
  std::unordered_map<std::string, std::string> templateImports_;
  std::vector<SidebarItem> sidebarItems_;
  SidebarOperationItemLayout sidebarOperationItemLayout_ =
      SidebarOperationItemLayout::MethodUrlSummary;
  std::vector<std::string> locales_;
  std::optional<std::string> defaultLocale_;
  bool prefixDefaultLocale_ = false;
  // Indexed by RequestBodyExampleVariant.
  std::vector<bool> requestCodeExamples_;
  bool useRequestBodyExamples_ = true;
  bool generateResponseSchema_ = true;
  bool useResponseExamples_ = true;
  bool failOnGeneratorError_ = false;
};

std::string predefinedSidebarItemToString(PredefinedSidebarItem item);

// Each takes a string value and gives the enumerator whose configuration text it is, exactly;
// any other text throws ConfigError naming the value.
OperationGranularity parseOperationGranularity(jv::JV const* value);
ResourceGranularity parseResourceGranularity(jv::JV const* value);
PredefinedSidebarItem parsePredefinedSidebarItem(jv::JV const* value);
SidebarOperationItemLayout parseSidebarOperationItemLayout(jv::JV const* value);
RequestBodyExampleVariant parseRequestBodyExampleVariant(jv::JV const* value);

CustomSidebarItem parseCustomSidebarItem(jv::JV const* value);
CustomSidebarItemGroup parseCustomSidebarItemGroup(jv::JV const* value);
// A string is a predefined item, an object with "type" "group" a group, any other object a link;
// any other value throws std::runtime_error "Invalid sidebar item".
SidebarItem sidebarItemFromJV(jv::JV const* value);

}  // namespace corvane::openapi_generator::doc_html
