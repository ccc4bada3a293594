/*
 * Serves the embedded meta-schema texts by URL, compiling each on first request into a JVSchema
 * that a function-local cache owns until the process ends. A lookup strips one trailing "#", tries
 * the cache, then the embedded table, then asks the registered loaders in turn. A loader's result
 * is returned but never cached or owned here. Loaders sit in a second function-local map keyed by
 * name, so they are asked in that unordered map's iteration order, not in the order they were
 * registered.
 */
#include "corvane/jv_schema/builtin_schemas.h"

#include <memory>
#include <string_view>

#include "corvane/jv/deser.h"
#include "corvane/jv_schema/jv_schema.h"
#include "resources.h"

namespace corvane::jv::schema {
namespace {

// The url is compared byte for byte against a lookup key. The text must be NUL-terminated JSON,
// because it is copied into a std::string before parsing.
struct EmbeddedSchema {
  std::string_view url;
  char const* text;
};

// Each served under the identifier its document declares, without a trailing "#".
constexpr EmbeddedSchema kEmbedded[] = {
    {"http://json-schema.org/draft-04/schema", resources::draft4_meta_schema},
    {"http://json-schema.org/draft-06/schema", resources::draft6_meta_schema},
    {"http://json-schema.org/draft-07/schema", resources::draft7_meta_schema},
    {"https://json-schema.org/draft/2019-09/schema", resources::draft2019_09_meta_schema},
    {"https://json-schema.org/draft/2019-09/meta/applicator",
     resources::draft2019_09_vocab_applicator},
    {"https://json-schema.org/draft/2019-09/meta/content", resources::draft2019_09_vocab_content},
    {"https://json-schema.org/draft/2019-09/meta/core", resources::draft2019_09_vocab_core},
    {"https://json-schema.org/draft/2019-09/meta/format", resources::draft2019_09_vocab_format},
    {"https://json-schema.org/draft/2019-09/meta/meta-data",
     resources::draft2019_09_vocab_meta_data},
    {"https://json-schema.org/draft/2019-09/meta/validation",
     resources::draft2019_09_vocab_validation},
    {"https://json-schema.org/draft/2020-12/schema", resources::draft2020_12_meta_schema},
    {"https://json-schema.org/draft/2020-12/meta/applicator",
     resources::draft2020_12_vocab_applicator},
    {"https://json-schema.org/draft/2020-12/meta/content", resources::draft2020_12_vocab_content},
    {"https://json-schema.org/draft/2020-12/meta/core", resources::draft2020_12_vocab_core},
    {"https://json-schema.org/draft/2020-12/meta/format-annotation",
     resources::draft2020_12_vocab_format_annotation},
    {"https://json-schema.org/draft/2020-12/meta/meta-data",
     resources::draft2020_12_vocab_meta_data},
    {"https://json-schema.org/draft/2020-12/meta/unevaluated",
     resources::draft2020_12_vocab_unevaluated},
    {"https://json-schema.org/draft/2020-12/meta/validation",
     resources::draft2020_12_vocab_validation},
    {"https://spec.openapis.org/oas/3.0/schema/2021-09-28", resources::openapi_30_meta_schema},
    {"https://spec.openapis.org/oas/3.1/schema/2022-10-07", resources::openapi_31_meta_schema},
};

std::string_view cacheKey(std::string const& url) {
  std::string_view key = url;
  if (!key.empty() && key.back() == '#') key.remove_suffix(1);
  return key;
}

// This is a linear scan with exact comparison, so a different case or an added slash finds
// nothing.
char const* findEmbeddedText(std::string_view key) {
  for (EmbeddedSchema const& embedded : kEmbedded) {
    if (embedded.url == key) return embedded.text;
  }
  return nullptr;
}

// Being a function-local static, the cache is created on first use and destroyed at exit, taking
// every built-in schema with it.
std::unordered_map<std::string, std::unique_ptr<JVSchema>>& builtInCache() {
  static std::unordered_map<std::string, std::unique_ptr<JVSchema>> cache;
  return cache;
}

// The document only lives inside the block; the compiled keywords keep copies of what they need,
// not pointers into it. If load throws, the unique_ptr frees the schema and nothing is cached. The
// schema is stored only after it has compiled completely.
JVSchema* compileEmbedded(std::string_view key, char const* text) {
  auto schema = std::make_unique<JVSchema>();
  {
    std::unique_ptr<jv::JVDoc> document = jv::readString(std::string(text), FileFormat::JSON);
    schema->load(document->root());
  }
  JVSchema* compiled = schema.get();
  builtInCache().emplace(std::string(key), std::move(schema));
  return compiled;
}

}  // namespace

// Consults the embedded table only, so it neither compiles anything nor asks a loader.
bool isBuiltInSchemaUrl(std::string const& url) {
  return findEmbeddedText(cacheKey(url)) != nullptr;
}

JVSchema* loadBuiltInSchema(std::string const& url) {
  std::string_view const key = cacheKey(url);
  auto& cache = builtInCache();
  // While the cache is empty, this skips building a std::string key for the lookup.
  if (!cache.empty()) {
    if (auto const found = cache.find(std::string(key)); found != cache.end())
      return found->second.get();
  }
  if (char const* text = findEmbeddedText(key)) return compileEmbedded(key, text);
  // Loaders receive the URL exactly as given, including any trailing "#".
  for (auto const& [name, loader] : schemaLoaders()) {
    if (JVSchema* loaded = loader(url)) return loaded;
  }
  return nullptr;
}

// The URL is pinned to the dated identifier in the embedded table; any other spelling reaches only
// the loaders.
JVSchema* openapi30MetaSchema() {
  return loadBuiltInSchema("https://spec.openapis.org/oas/3.0/schema/2021-09-28");
}

JVSchema* openapi31MetaSchema() {
  return loadBuiltInSchema("https://spec.openapis.org/oas/3.1/schema/2022-10-07");
}

std::unordered_map<std::string, SchemaLoader>& schemaLoaders() {
  static std::unordered_map<std::string, SchemaLoader> loaders;
  return loaders;
}

// If the name is already taken, try_emplace neither inserts nor consumes `loader`.
void registerSchemaLoader(std::string const& name, SchemaLoader loader) {
  schemaLoaders().try_emplace(name, std::move(loader));
}

// Erasing a name that was never registered does nothing.
void unregisterSchemaLoader(std::string const& name) { schemaLoaders().erase(name); }

}  // namespace corvane::jv::schema
