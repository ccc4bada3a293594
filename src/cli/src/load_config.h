#pragma once

// How the commands that take "--config" (lint, diff, format) read the file it names.

#include <functional>
#include <string>

namespace corvane::jv {
class JV;
}  // namespace corvane::jv

namespace corvane::openapi {
class SchemaFormatRegistry;
}  // namespace corvane::openapi

namespace corvane::cli {

class ConfigFile;

// Reads the file into `configFile`. Its errors are reported as configuration file errors that name
// the file and, where known, the line and the value (ConfigFile::errorAt).
void loadConfig(ConfigFile& configFile, std::string const& path);
// The same, then the file's custom schema formats go into `formats`; their errors are reported
// the same way.
void loadConfig(ConfigFile& configFile, openapi::SchemaFormatRegistry& formats,
                std::string const& path);

// Hands the file's "/commands/<name>" object (null when there is none) to `apply`, the command's
// engine taking its section. What it refuses there is reported the same way: a value error at its
// value, any other error at the section.
void applyCommandConfig(ConfigFile const& configFile, std::string const& name,
                        std::function<void(jv::JV const*)> const& apply);

}  // namespace corvane::cli
