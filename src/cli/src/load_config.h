#pragma once

// How the commands that take "--config" (lint, diff, format) read the file it names.

#include <string>

namespace corvane::openapi {
class SchemaFormatRegistry;
}  // namespace corvane::openapi

namespace corvane::cli {

class ConfigFile;

// Reads the file into `configFile`. Value errors of the document are reported as configuration
// file errors, located.
void loadConfig(ConfigFile& configFile, std::string const& path);
// The same, then the file's custom schema formats go into `formats`; their value errors are
// reported the same way.
void loadConfig(ConfigFile& configFile, openapi::SchemaFormatRegistry& formats,
                std::string const& path);

}  // namespace corvane::cli
