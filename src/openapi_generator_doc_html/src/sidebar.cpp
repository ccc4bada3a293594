/*
 * Fills the sidebar component's data from the configured sidebar items, and maps operation-entry
 * layouts to the names the template package reads. Predefined items become their name strings,
 * while custom items and groups become objects with a type. Two flags tell the template whether
 * any custom item or group appears. The imports for the operations and resources components come
 * first.
 */
#include "sidebar.h"

#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "corvane/foundation/assert.h"
#include "corvane/openapi_generator_doc_html/resources.h"
#include "page_frame.h"

namespace corvane::openapi_generator::doc_html {

namespace {

using nlohmann::json;

// Custom links share this shape, whether they stand alone or sit inside a group.
json customItem(CustomSidebarItem const& item) {
  return {{"type", "item"}, {"text", item.text}, {"href", item.href}};
}

}  // namespace

// Every layout has a case; a value outside the enumeration falls through to the unreachable call
// below.
std::string sidebarOperationItemLayoutToString(SidebarOperationItemLayout layout) {
  switch (layout) {
    case SidebarOperationItemLayout::MethodUrlSummary:
      return "method-url-summary";
    case SidebarOperationItemLayout::UrlMethodSummary:
      return "url-method-summary";
    case SidebarOperationItemLayout::MethodUrl:
      return "method-url";
    case SidebarOperationItemLayout::UrlMethod:
      return "url-method";
    case SidebarOperationItemLayout::Summary:
      return "summary";
  }
  corvane::unreachable(nullptr, "src/openapi_generator_doc_html/src/sidebar", __LINE__);
}

Sidebar::Sidebar(Context* siteContext, code_morph::astro::SourceFile* sourceFile,
                 Locale const& partLocale)
    : Part(siteContext, sourceFile, partLocale) {
  tmpl = context->compileTemplate(resources::sidebar);
}

Sidebar::~Sidebar() = default;

void Sidebar::collectData() {
  data["imports"] = json::array();
  appendImport(data["imports"], context->sidebarComponentImport("Operations", locale));
  appendImport(data["imports"], context->sidebarComponentImport("Resources", locale));
  data["overviewUrl"] = context->overviewNavigationUrl(locale);
  json items = json::array();
  bool hasCustomItems = false;
  bool hasCustomGroups = false;
  for (SidebarItem const& item : context->configuration().sidebarItems()) {
    // The item is a variant: a predefined item, a custom link, or, in the last branch, a group of
    // custom links.
    std::visit(
        [&](auto const& entry) {
          using Entry = std::decay_t<decltype(entry)>;
          if constexpr (std::is_same_v<Entry, PredefinedSidebarItem>) {
            items.push_back(predefinedSidebarItemToString(entry));
          } else if constexpr (std::is_same_v<Entry, CustomSidebarItem>) {
            items.push_back(customItem(entry));
            hasCustomItems = true;
          } else {
            json members = json::array();
            for (CustomSidebarItem const& member : entry.items)
              members.push_back(customItem(member));
            items.push_back({{"type", "group"}, {"text", entry.text}, {"items", members}});
            // A group counts as a custom item too, so hasCustomGroups true always comes with
            // hasCustomItems true.
            hasCustomItems = true;
            hasCustomGroups = true;
          }
        },
        item);
  }
  data["items"] = items;
  data["hasCustomItems"] = hasCustomItems;
  data["hasCustomGroups"] = hasCustomGroups;
}

}  // namespace corvane::openapi_generator::doc_html
