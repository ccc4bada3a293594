#pragma once

// Splits the long listings of a site into part components. The Astro compiler runs out of memory
// on one file that lists thousands of entries (operation components, search entries, sidebar
// items, resources), so a listing of more entries than the context's maxListedEntries (1000) lists
// runs of at most that many through part components instead: each part lists its entries exactly as
// the listing would, and the listing places the part where the run stood. Astro drops the blanks at
// both ends of a component, so the listing keeps the text around each placed part that it writes
// around an entry, and the part writes between its entries what the listing writes between two: the
// pages render the same HTML either way. A listing of at most that many entries is left as it is.
//
// The parts are files of the listing's project, named by the context (listPartComponentFile): the
// listing's name and the part's number under the components' "parts" folder of the locale.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvane/openapi_generator_doc_html/context.h"
#include "corvane/openapi_generator_doc_html/part.h"

namespace corvane::code_morph::astro {
class SourceFile;
}  // namespace corvane::code_morph::astro

namespace corvane::openapi_generator::doc_html {

// What a part lists, one kind per loop of the listing templates (templates/list_part.astro).
enum class ListPartKind {
  // Component names, each placed as an element; a run of them is replaced by the part's name.
  Names,
  // {"name", "operations": component names}, each a Group of operation components.
  OperationGroups,
  SearchEntries,
  // {"name", "operations": sidebar entries}, each an OperationItemGroup.
  SidebarGroups,
  SidebarGroupItems,
  // The sidebar's operations outside any group, given to the "operations" slot.
  SidebarItems,
  ResourceItems,
};

// How a listing writes its operations: what it lists its groups ("operationGroups"), the
// operations of a group and the operations in no group ("operations") as, and what it writes
// between two of each.
struct OperationListing {
  ListPartKind groups;
  char const* betweenGroups;
  ListPartKind grouped;
  char const* betweenGrouped;
  ListPartKind ungrouped;
  char const* betweenUngrouped;
};

class ListParts {
 public:
  // `listing` names the listing among the locale's pages and components ("index", "groups/pets",
  // "sidebar/Operations"); its parts are added to the project of `listingFile`. A part whose file
  // the project already has throws its "Source file already exists: PATH".
  ListParts(Context& context, Locale const& locale, std::string listing,
            code_morph::astro::SourceFile* listingFile);

  // Whether a listing of that many entries is split.
  bool needed(std::size_t entries) const { return entries > context_.maxListedEntries(); }

  // The items, one entry each (groups go through splitOperations), with each run of at most
  // maxListedEntries consecutive ones replaced by the part that lists them: its name for Names,
  // else {"part": its name}. `separator` is what the listing writes between two items.
  nlohmann::json split(nlohmann::json items, ListPartKind kind, std::string const& separator);
  // Splits the groups of `data` ({"name", "operations"} each), then its operations in no group.
  // The operations of a group that holds too many for one part go into parts first; a group
  // counts its operations, and one that holds more than a part takes stays in place.
  void splitOperations(nlohmann::json& data, OperationListing const& listing);

  // The parts made, each with its data for resources::list_part. The imports of the components
  // that went into parts move from the listing's `imports` (objects {"name", "path"}) into the
  // parts' own, and the imports of the parts are appended there.
  std::vector<ListPart> takeParts(nlohmann::json& imports);

 private:
  nlohmann::json splitGroups(nlohmann::json groups, ListPartKind groupKind,
                             std::string const& groupSeparator, ListPartKind itemKind,
                             std::string const& itemSeparator);
  void moveImports(nlohmann::json& imports);
  // Replaces runs of the items, which hold entries[i] entries each, by parts.
  nlohmann::json pack(nlohmann::json items, std::vector<std::size_t> const& entries,
                      ListPartKind kind, std::string const& separator);
  void addPart(nlohmann::json entries, ListPartKind kind, std::string const& separator,
               nlohmann::json& items);

  Context& context_;
  Locale locale_;
  std::string listing_;
  code_morph::astro::SourceFile* listingFile_;
  std::vector<ListPart> parts_;
  // The import of each part, in the order they were made.
  std::vector<ComponentImport> partImports_;
};

}  // namespace corvane::openapi_generator::doc_html
