/*
 * Builds the generate subcommand as a tree of parsers: a data target directly under generate, and
 * four groups (doc, client, mock, server), each holding target parsers. setUp gives every parser
 * its options and attaches children before their parents. execute first checks for the data
 * target, then finds the used group and the used target within it, and builds a Generator with the
 * matching plugin and runs it. Targets are identified by address: makePlugin, takesConfig and the
 * special cases in execute compare the target parser with member parsers, and targetsOf maps each
 * group to its list of targets. When no group or no target was chosen, the help of the level above
 * is printed and 1 is returned.
 */
#include "corvane/cli/commands/generate.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/foundation/assert.h"
#include "corvane/openapi_generator/generator.h"
#include "corvane/openapi_generator_client_fetch/plugin.h"
#include "corvane/openapi_generator_data/plugin.h"
#include "corvane/openapi_generator_doc_html/plugin.h"
#include "corvane/openapi_generator_placeholders/client_cpp.h"
#include "corvane/openapi_generator_placeholders/client_elixir.h"
#include "corvane/openapi_generator_placeholders/client_kotlin.h"
#include "corvane/openapi_generator_placeholders/client_python.h"
#include "corvane/openapi_generator_placeholders/client_rust.h"
#include "corvane/openapi_generator_placeholders/client_swift.h"
#include "corvane/openapi_generator_placeholders/doc_markdown.h"
#include "corvane/openapi_generator_placeholders/mock_miragejs.h"
#include "corvane/openapi_generator_placeholders/mock_msw.h"
#include "corvane/openapi_generator_placeholders/server_cpp.h"
#include "corvane/openapi_generator_placeholders/server_csharp.h"
#include "corvane/openapi_generator_placeholders/server_elixir.h"
#include "corvane/openapi_generator_placeholders/server_fastapi.h"
#include "corvane/openapi_generator_placeholders/server_fastify.h"
#include "corvane/openapi_generator_placeholders/server_go.h"
#include "corvane/openapi_generator_placeholders/server_php.h"
#include "corvane/openapi_generator_placeholders/server_rails.h"
#include "corvane/openapi_generator_placeholders/server_rust.h"
#include "corvane/openapi_generator_server_express/plugin.h"
#include "corvane/openapi_generator_server_nestjs/plugin.h"
#include "corvane/openapi_generator_server_spring/plugin.h"
#include "corvane/telemetry/telemetry.h"

namespace corvane::cli {

namespace {

namespace generator = openapi_generator;

// Every target reads its single positional input under the name file, which execute later fetches
// with get<std::string>("file").
void addInputFile(argparse::ArgumentParser& target) {
  target.add_argument("file").metavar("INPUT").help("Path to the OpenAPI file.");
}

// Both spellings fill one value, which outputPath reads under --output.
void addOutput(argparse::ArgumentParser& target) {
  target.add_argument("-o", "--output").metavar("OUTPUT").help("Path to the output directory.");
}

// nargs optional lets each option appear without a value; passPackageOptions reads them with
// present, so an option that is not given sets nothing on the plugin.
void addPackageOptions(argparse::ArgumentParser& target) {
  target.add_argument("--package-name")
      .nargs(argparse::NArgs::optional)
      .metavar("PACKAGE_NAME")
      .help("Name of the generated package.");
  target.add_argument("--package-version")
      .nargs(argparse::NArgs::optional)
      .metavar("PACKAGE_VERSION")
      .help("Version of the generated package.");
}

// Shared by the data target and by exactly the six targets that takesConfig names.
void addConfig(argparse::ArgumentParser& target) {
  target.add_argument("-c", "--config")
      .nargs(argparse::NArgs::optional)
      .metavar("CONFIG")
      .help("Path to the configuration file.");
}

// nargs any together with append collects every occurrence into one list of strings, which
// configureDocHtml reads as a vector of entries shaped locale=file.
void addI18n(argparse::ArgumentParser& target) {
  target.add_argument("--i18n")
      .nargs(argparse::NArgs::any)
      .append()
      .metavar("LOCALE=FILE")
      .help("Localization file as 'locale=filename'");
}

// An empty path would write into the working folder; any other path is the user's choice.
std::string outputPath(argparse::ArgumentParser const& target) {
  std::string path = target.get<std::string>("--output");
  // For example, -o "" is refused here before a generator is built or run.
  if (path.empty()) throw std::runtime_error("Empty value provided for '--output'.");
  return path;
}

// Describes a target, gives it its options in help order and attaches it to its group.
void addTarget(argparse::ArgumentParser& group, argparse::ArgumentParser& target,
               char const* description, bool withConfig = false) {
  target.add_description(description);
  addInputFile(target);
  // When asked for, the config option sits between the input and the output in help.
  if (withConfig) addConfig(target);
  addOutput(target);
  group.add_subparser(target);
}

}  // namespace

GenerateCommand::GenerateCommand() : Command("generate") {}

GenerateCommand::~GenerateCommand() = default;

// Each group lists its targets in the order in which they are attached here.
void GenerateCommand::setUp(argparse::ArgumentParser& program) {
  parser.add_description("Generate code and documentation from an OpenAPI file.");
  // The data target is attached to generate before any group.
  setUpData();

  // docHtml, serverExpress and serverSpring are built by hand because they take package options
  // that addTarget does not give; docHtml also takes the i18n list.
  doc.add_description("Generate documentation from an OpenAPI file.");
  docHtml.add_description("Generate HTML documentation from an OpenAPI file.");
  addInputFile(docHtml);
  addConfig(docHtml);
  addI18n(docHtml);
  addOutput(docHtml);
  addPackageOptions(docHtml);
  doc.add_subparser(docHtml);
  addTarget(doc, docMarkdown, "Generate Markdown documentation from an OpenAPI file.");

  client.add_description("Generate a client from an OpenAPI file.");
  addTarget(client, clientCpp, "Generate a C++ client using the fetch API.");
  addTarget(client, clientFetch, "Generate a TypeScript client using the fetch API.", true);
  addTarget(client, clientPython, "Generate a Python client.");
  addTarget(client, clientSwift, "Generate a Swift client.");
  addTarget(client, clientKotlin, "Generate a Kotlin client.");
  addTarget(client, clientElixir, "Generate an Elixir client.");
  addTarget(client, clientRust, "Generate a Rust client.");

  mock.add_description("Generate a mock server from an OpenAPI file.");
  addTarget(mock, mockMiragejs, "Generate a mock server based on Mirage.js.");
  addTarget(mock, mockMsw, "Generate a mock server based on MSW.");

  server.add_description("Generate a server from an OpenAPI file.");
  addTarget(server, serverCpp, "Generate a C++ server.");
  addTarget(server, serverNestjs, "Generate a NestJS server.", true);
  serverExpress.add_description("Generate an Express server.");
  addInputFile(serverExpress);
  addConfig(serverExpress);
  addOutput(serverExpress);
  addPackageOptions(serverExpress);
  server.add_subparser(serverExpress);
  addTarget(server, serverFastapi, "Generate a FastAPI server.");
  addTarget(server, serverFastify, "Generate a Fastify server.", true);
  addTarget(server, serverCsharp, "Generate a C# server.");
  // serverSpring declares --output before --config, unlike the other targets that take a config.
  serverSpring.add_description("Generate a Java Spring server.");
  addInputFile(serverSpring);
  addOutput(serverSpring);
  addConfig(serverSpring);
  addPackageOptions(serverSpring);
  server.add_subparser(serverSpring);
  addTarget(server, serverElixir, "Generate an Elixir server.");
  addTarget(server, serverRust, "Generate a Rust server.");
  addTarget(server, serverRails, "Generate a Rails server.");
  addTarget(server, serverGo, "Generate a Go server.");
  addTarget(server, serverPhp, "Generate a PHP server.");

  // A parser is attached only once its own options and children are in place.
  parser.add_subparser(doc);
  parser.add_subparser(client);
  parser.add_subparser(mock);
  parser.add_subparser(server);
  program.add_subparser(parser);
}

// The data target has its own option set: a schema pointer, a MIME type and a count instead of
// package options, and its output names a file rather than a folder.
void GenerateCommand::setUpData() {
  data.add_description("Generate data from an OpenAPI file.");
  data.add_argument("file").metavar("INPUT").help("Path to the OpenAPI spec.");
  addConfig(data);
  data.add_argument("-p", "--pointer").metavar("POINTER").help("JSON Pointer to the schema.");
  data.add_argument("-o", "--output").metavar("OUTPUT").help("Path to the output file.");
  data.add_argument("-m", "--mime-type")
      .nargs(argparse::NArgs::optional)
      .metavar("MIME_TYPE")
      .help("MIME type of the output.");
  // Passed on to the plugin under the option key quantity, not number.
  data.add_argument("-n", "--number")
      .nargs(argparse::NArgs::optional)
      .metavar("NUMBER")
      .help("Number of items to generate.");
  parser.add_subparser(data);
}

// Runs the data plugin outside the group lookup in execute. It sets the input, adds the plugin,
// sets the config file if one is given, then the output path (which throws when empty) and the
// plugin options, and only then calls run.
int GenerateCommand::executeData() {
  generator::Generator generator;
  generator.setInputPath(data.get<std::string>("file"));
  // The plugin is built on the generator's own context, and the returned pointer is used to set
  // its output and options.
  generator::Plugin* const plugin =
      generator.addPlugin(std::make_unique<generator::data::Plugin>(generator.context()));
  // No takesConfig check is needed here, because the data target always declares --config.
  if (auto const config = data.present("--config")) generator.setConfigFilePath(*config);
  plugin->setOutputPath(outputPath(data));
  plugin->setOption("pointer", data.get<std::string>("--pointer"));
  // The number stays text: the plugin tells what it accepts.
  if (auto const mimeType = data.present("--mime-type")) plugin->setOption("mimeType", *mimeType);
  if (auto const number = data.present("--number")) plugin->setOption("quantity", *number);
  generator.run();
  return 0;
}

// Dispatch goes data first, then group, then target. For example, "generate client" with no target
// prints the client group's help and returns 1, and "generate" alone prints generate's help.
int GenerateCommand::execute() {
  auto const span = telemetry::getSpanScope("cli_command_generate");
  if (parser.is_subcommand_used(data)) return executeData();
  argparse::ArgumentParser* const group = usedGroup();
  if (group == nullptr) {
    std::cout << parser.help();
    return 1;
  }
  argparse::ArgumentParser const* target = nullptr;
  // The loop does not stop at a match: if several targets report being used, the last one in
  // targetsOf order is kept.
  for (argparse::ArgumentParser const* candidate : targetsOf(*group)) {
    if (group->is_subcommand_used(*candidate)) target = candidate;
  }
  if (target == nullptr) {
    std::cout << group->help();
    return 1;
  }

  generator::Generator generator;
  // The input path comes from the target, not the group, since each target carries its own file
  // argument.
  generator.setInputPath(target->get<std::string>("file"));
  generator::Plugin* const plugin = generator.addPlugin(makePlugin(*target, generator.context()));
  plugin->setOutputPath(outputPath(*target));
  // Only these two server targets read package options here; docHtml gets them inside
  // configureDocHtml.
  if (target == &serverSpring || target == &serverExpress) passPackageOptions(*target, *plugin);
  // A malformed --i18n entry throws from here, before run is called.
  if (target == &docHtml) configureDocHtml(generator, *plugin);
  // Custom formats declared in a configuration reach the reader even for targets that read no
  // configuration of their own.
  if (takesConfig(*target)) {
    // The takesConfig check keeps execute from asking a target for an option it never declared.
    if (auto const config = target->present("--config")) generator.setConfigFilePath(*config);
  }
  generator.run();
  // The Spring target prints its error issues and writes nothing instead of throwing.
  if (auto const* spring = dynamic_cast<generator::server_spring::Plugin const*>(plugin)) {
    return spring->failed() ? 1 : 0;
  }
  return 0;
}

void GenerateCommand::passPackageOptions(argparse::ArgumentParser const& target,
                                         generator::Plugin& plugin) {
  // Only values that were given are set, so each option that is absent leaves the plugin
  // unchanged.
  if (auto const name = target.present("--package-name")) plugin.setPackageName(*name);
  if (auto const version = target.present("--package-version")) plugin.setPackageVersion(*version);
}

// Returns the first group, in help order, whose parser was used, or null when no group was chosen;
// the data target is handled in execute before this is called.
argparse::ArgumentParser* GenerateCommand::usedGroup() {
  for (argparse::ArgumentParser* group : {&doc, &client, &mock, &server}) {
    if (parser.is_subcommand_used(*group)) return group;
  }
  return nullptr;
}

GenerateCommand::Targets const& GenerateCommand::targetsOf(
    argparse::ArgumentParser const& group) const {
  if (&group == &doc) return docTargets;
  if (&group == &client) return clientTargets;
  if (&group == &mock) return mockTargets;
  // Any group other than doc, client or mock falls through to server, so only the four groups that
  // usedGroup returns may be passed in.
  return serverTargets;
}

// Must name the same targets that receive addConfig in setUp; a target given the option there but
// missing here would have its --config ignored.
bool GenerateCommand::takesConfig(argparse::ArgumentParser const& target) const {
  return &target == &docHtml || &target == &clientFetch || &target == &serverNestjs ||
         &target == &serverExpress || &target == &serverFastify || &target == &serverSpring;
}

void GenerateCommand::configureDocHtml(generator::Generator& generator, generator::Plugin& plugin) {
  // Package options are passed first, then each --i18n entry; when no entry was given, nothing
  // more is done.
  passPackageOptions(docHtml, plugin);
  auto const entries = docHtml.present<std::vector<std::string>>("--i18n");
  if (!entries) return;
  // One by one, so a bad entry stops the command before the entries after it are read.
  for (std::string const& entry : *entries) {
    // The split is at the first '=': "fr=texts/fr.json" gives locale fr and file texts/fr.json,
    // and "de=a=b" gives locale de and file a=b.
    auto const separator = entry.find('=');
    if (separator == std::string::npos) throw std::runtime_error("Invalid --i18n argument");
    generator.addTranslationFile(entry.substr(0, separator), entry.substr(separator + 1));
  }
}

// Each new plugin shares the generator's context; the chain compares the target's address with
// every target parser in turn.
std::unique_ptr<generator::Plugin> GenerateCommand::makePlugin(
    argparse::ArgumentParser const& target, generator::Context& context) {
  if (&target == &docHtml) return std::make_unique<generator::doc_html::Plugin>(context);
  if (&target == &docMarkdown) return std::make_unique<generator::doc_markdown::Plugin>(context);
  if (&target == &clientCpp) return std::make_unique<generator::client_cpp::Plugin>(context);
  if (&target == &clientFetch) return std::make_unique<generator::client_fetch::Plugin>(context);
  if (&target == &clientPython) return std::make_unique<generator::client_python::Plugin>(context);
  if (&target == &clientSwift) return std::make_unique<generator::client_swift::Plugin>(context);
  if (&target == &clientKotlin) return std::make_unique<generator::client_kotlin::Plugin>(context);
  if (&target == &clientElixir) return std::make_unique<generator::client_elixir::Plugin>(context);
  if (&target == &clientRust) return std::make_unique<generator::client_rust::Plugin>(context);
  if (&target == &mockMiragejs) return std::make_unique<generator::mock_miragejs::Plugin>(context);
  if (&target == &mockMsw) return std::make_unique<generator::mock_msw::Plugin>(context);
  if (&target == &serverCpp) return std::make_unique<generator::server_cpp::Plugin>(context);
  if (&target == &serverNestjs) return std::make_unique<generator::server_nestjs::Plugin>(context);
  if (&target == &serverExpress)
    return std::make_unique<generator::server_express::Plugin>(context);
  if (&target == &serverFastapi)
    return std::make_unique<generator::server_fastapi::Plugin>(context);
  if (&target == &serverFastify)
    return std::make_unique<generator::server_fastify::Plugin>(context);
  if (&target == &serverCsharp) return std::make_unique<generator::server_csharp::Plugin>(context);
  if (&target == &serverSpring) return std::make_unique<generator::server_spring::Plugin>(context);
  if (&target == &serverElixir) return std::make_unique<generator::server_elixir::Plugin>(context);
  if (&target == &serverRust) return std::make_unique<generator::server_rust::Plugin>(context);
  if (&target == &serverRails) return std::make_unique<generator::server_rails::Plugin>(context);
  if (&target == &serverGo) return std::make_unique<generator::server_go::Plugin>(context);
  if (&target == &serverPhp) return std::make_unique<generator::server_php::Plugin>(context);
  // Every target listed in targetsOf has a line above.
  corvane::unreachable("target without a plugin", "src/cli/src/commands/generate", __LINE__);
}

}  // namespace corvane::cli
