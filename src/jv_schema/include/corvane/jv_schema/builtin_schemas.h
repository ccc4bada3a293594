#pragma once

// The embedded meta-schemas of the five drafts (with the 2019-09 and 2020-12 vocabularies) and the
// OpenAPI 3.0 and 3.1 schemas, each compiled on first use into its own context and kept until the
// process ends; and the table of loaders that callers add for further URLs. Main thread only.

#include <functional>
#include <string>
#include <unordered_map>

namespace corvane::jv::schema {

class JVSchema;

using SchemaLoader = std::function<JVSchema*(std::string const& url)>;

// The built-in schema served under the URL (a trailing "#" ignored), else the first schema a loader
// gives, else null. Built-in schemas are owned here; a loader's schemas stay its own.
JVSchema* loadBuiltInSchema(std::string const& url);
JVSchema* openapi30MetaSchema();
JVSchema* openapi31MetaSchema();
// Whether the URL names an embedded schema (a trailing "#" ignored); loads nothing.
bool isBuiltInSchemaUrl(std::string const& url);

std::unordered_map<std::string, SchemaLoader>& schemaLoaders();
// A name already taken keeps its loader; the new one is dropped.
void registerSchemaLoader(std::string const& name, SchemaLoader loader);
void unregisterSchemaLoader(std::string const& name);

}  // namespace corvane::jv::schema
