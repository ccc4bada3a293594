#pragma once

// The bundle chunks of a site's components, which astro.config.mjs names to Rollup. Components
// import each other (a listing part its operations, an operation its usage list), so chunks drawn
// at random import each other in circles, which Rollup warns of ("Circular chunk"). Here every
// component comes after what it imports, in the order Rollup runs the modules (depth first from
// the pages, imports in their order), and that order is cut into consecutive chunks: a chunk
// imports only from itself and from chunks before it. A module that no chunk names (a template
// package component) goes into the chunk of the first of its importers that Rollup meets, by
// execution order (by chunk name in older versions, hence the padded numbers): the earliest of
// them here, so no circle passes through such a module either.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace corvane::code_morph::base {
class Project;
}  // namespace corvane::code_morph::base

namespace corvane::openapi_generator::doc_html {

// For each file by index, the indices of the files it imports, in the order it imports them.
using ImportGraph = std::vector<std::vector<std::size_t>>;

// The files in groups, each group after the groups it imports; files that import each other in a
// circle share a group. The walk goes depth first from file 0, then from each file not reached
// yet, in index order (Tarjan's algorithm, without recursion, so a long chain of imports is no
// deep call stack).
std::vector<std::vector<std::size_t>> importOrder(ImportGraph const& imports);

// The chunk, below `chunks` (at least 1), of each file from index `pages` on: the files in import
// order, cut into `chunks` consecutive ranges of about as many files each, a group kept whole in
// the chunk of its first file. The files before `pages` (the site's pages, which Rollup starts
// from) lead the walk and get no chunk.
std::vector<std::optional<std::size_t>> assignChunks(ImportGraph const& imports, std::size_t pages,
                                                     std::size_t chunks);

// The components an Astro file's frontmatter imports, by path below the components folder, in
// import order: its import lines of a module path starting "@components/".
std::vector<std::string_view> componentImportsOf(std::string_view text);

// The project's components in `chunks` chunks: an object from each chunk's name
// ("components-" and its number, padded to one width so that names sort as numbers) to the paths
// below the components folder of its components, in byte order. Reads the rendered texts, so the
// components and pages must have been generated.
nlohmann::json componentChunks(code_morph::base::Project const& project, std::size_t chunks);

}  // namespace corvane::openapi_generator::doc_html
