#include "corvane/openapi_generator/generator.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "corvane/jv/deser.h"
#include "corvane/jv/jv.h"
#include "corvane/jv/jv_doc.h"
#include "corvane/jv/value_place.h"
#include "corvane/openapi/read_result.h"
#include "corvane/openapi/reader.h"
#include "corvane/openapi_generator/config_error.h"
#include "corvane/telemetry/telemetry.h"

namespace corvane::openapi_generator {

namespace {

constexpr char const* kCustomFormatsPointer = "/openapi/custom_formats";

// The error's wording with the value's line, when the value is known and positioned.
[[noreturn]] void throwConfigurationError(std::string const& message, jv::JV const* value) {
  if (value != nullptr && value->pos().line >= 0 && value->pos().column >= 0) {
    throw std::runtime_error(
        fmt::format("Error reading configuration file (line {}): {}", value->pos().line, message));
  }
  throw std::runtime_error(fmt::format("Error reading configuration file: {}", message));
}

// The functions read the result that run owns; they are emptied again when run ends so that a
// plugin keeping the context cannot reach a destroyed document through them.
class InstalledFunctions {
 public:
  InstalledFunctions(Context& context, openapi::OpenAPIReadResult const& result)
      : context_(context) {
    context.setTranslationKeyFunc([&result](openapi::Node const* node, std::string const& field) {
      return result.jsonPointer(node, field).value_or("");
    });
    context.setNodeFindFunc(
        [&result](std::string const& pointer) { return result.findNode(pointer); });
    context.setNodePosFunc([&result](openapi::Node const* node) { return result.nodePos(node); });
  }
  ~InstalledFunctions() {
    context_.setTranslationKeyFunc({});
    context_.setNodeFindFunc({});
    context_.setNodePosFunc({});
  }
  InstalledFunctions(InstalledFunctions const&) = delete;
  InstalledFunctions& operator=(InstalledFunctions const&) = delete;

 private:
  Context& context_;
};

}  // namespace

Generator::Generator() = default;

Generator::~Generator() {
  for (auto& plugin : plugins_) plugin.reset();
}

void Generator::setInputPath(std::string const& path) { context_.setInputPath(path); }

void Generator::setConfigFilePath(std::string const& path) { context_.setConfigPath(path); }

void Generator::addTranslationFile(std::string const& locale, std::string const& path) {
  context_.addTranslationFile(locale, path);
}

Plugin* Generator::addPlugin(std::unique_ptr<Plugin> plugin) {
  plugins_.push_back(std::move(plugin));
  return plugins_.back().get();
}

void Generator::run() {
  configure();
  std::unique_ptr<openapi::OpenAPIReadResult> result;
  {
    auto const span = telemetry::getSpanScope("read");
    // The reader's report locates each issue by line and column only: say which file it is about.
    try {
      result = openapi::checkedReadFromFile(context_.inputPath(), &context_.formatRegistry());
    } catch (std::runtime_error const& error) {
      throw std::runtime_error("Invalid OpenAPI document " + context_.inputPath() + ":\n" +
                               error.what());
    }
  }
  InstalledFunctions const functions(context_, *result);
  auto const span = telemetry::getSpanScope("run");
  for (auto const& plugin : plugins_) plugin->run(result->openapi.get());
}

void Generator::configure() {
  auto const span = telemetry::getSpanScope("config");
  if (!context_.configPath()) {
    for (auto const& plugin : plugins_) plugin->setDefaultConfig();
    return;
  }
  configureFrom(*context_.configPath());
}

void Generator::configureFrom(std::string const& configPath) {
  // Reading errors name the file themselves and pass through unchanged. The document lives until
  // this returns: plugins copy in setConfig whatever they keep.
  auto const document = jv::readFile(configPath);
  // An empty, blank or comment-only file holds no value at all; the other commands refuse it for
  // the version it lacks, and so does this one.
  if (document == nullptr || document->root() == nullptr) {
    throw std::runtime_error("Missing configuration version.");
  }
  // The custom formats are read by every command that takes a configuration: they are refused in
  // the words of the others, with the file, the line and the value's pointer.
  jv::JV const* const formats = document->findNode(kCustomFormatsPointer);
  try {
    context_.formatRegistry().fromJV(formats);
  } catch (jv::JVError const& error) {
    throw std::runtime_error(jv::configurationErrorText(
        configPath, jv::placeIn(document.get(), error.node), error.what()));
  } catch (std::runtime_error const& error) {
    throw std::runtime_error(
        jv::configurationErrorText(configPath, jv::placeIn(document.get(), formats), error.what()));
  }
  try {
    for (auto const& plugin : plugins_) plugin->setConfig(document->root());
  } catch (ConfigError const& error) {
    throwConfigurationError(error.what(), error.node);
  } catch (jv::JVError const& error) {
    throwConfigurationError(error.what(), error.node);
  } catch (std::exception const& error) {
    throwConfigurationError(error.what(), nullptr);
  }
}

}  // namespace corvane::openapi_generator
