#pragma once

// The built-in format presets that a configuration section names under "extends", parsed from
// their embedded YAML texts.

#include <memory>

namespace corvane::jv {
class JVDoc;
}  // namespace corvane::jv

namespace corvane::openapi_format {

// The "recommended" preset: indent 2, source order by default, a fixed key list for most kinds.
std::unique_ptr<jv::JVDoc> recommendedConfig();
// The "original" preset is the empty text: it holds no document, so the result is empty.
std::unique_ptr<jv::JVDoc> originalConfig();

}  // namespace corvane::openapi_format
