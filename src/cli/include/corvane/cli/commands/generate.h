#pragma once

// "generate": a tree of groups and targets ("generate client python INPUT -o OUTPUT"), and the
// target "data" directly below the command ("generate data INPUT -p POINTER -o OUT.json"). The
// chosen target's plugin is built directly here, given its options and run by one Generator; every
// failure is thrown, except that the Spring target, which prints its error issues and writes
// nothing, makes the command return 1. Naming a group, or the command alone, without a target
// prints that parser's help and gives status 1, since nothing was generated.
//
// The parsers are members: the parsers above them refer to them without owning them, so they stay
// at fixed addresses for the command's life. They are declared in tree order.

#include <memory>
#include <vector>

#include "corvane/cli/command.h"

namespace corvane::openapi_generator {
class Context;
class Generator;
class Plugin;
}  // namespace corvane::openapi_generator

namespace corvane::cli {

class GenerateCommand final : public Command {
 public:
  GenerateCommand();
  ~GenerateCommand() override;
  void setUp(argparse::ArgumentParser& program) override;
  int execute() override;

 private:
  // The targets of one group in tree order, as they are attached and listed.
  using Targets = std::vector<argparse::ArgumentParser*>;

  // The group used on the command line, or null.
  argparse::ArgumentParser* usedGroup();
  // The data target: its own options, read and handed to the plugin in its own order.
  void setUpData();
  int executeData();
  Targets const& targetsOf(argparse::ArgumentParser const& group) const;
  std::unique_ptr<openapi_generator::Plugin> makePlugin(argparse::ArgumentParser const& target,
                                                        openapi_generator::Context& context);
  // Whether the target takes "-c"/"--config": those that do pass it on to the generator.
  bool takesConfig(argparse::ArgumentParser const& target) const;
  // "--package-name" and "--package-version", when given, as the plugin's options.
  static void passPackageOptions(argparse::ArgumentParser const& target,
                                 openapi_generator::Plugin& plugin);
  // The options of "doc html" beyond the output path: the package options, then the "--i18n"
  // translation files.
  void configureDocHtml(openapi_generator::Generator& generator, openapi_generator::Plugin& plugin);

  argparse::ArgumentParser data{"data", "1.0"};
  argparse::ArgumentParser doc{"doc", "1.0"};
  argparse::ArgumentParser docHtml{"html", "1.0"};
  argparse::ArgumentParser docMarkdown{"markdown", "1.0"};
  argparse::ArgumentParser client{"client", "1.0"};
  argparse::ArgumentParser clientCpp{"cpp", "1.0"};
  argparse::ArgumentParser clientFetch{"fetch", "1.0"};
  argparse::ArgumentParser clientPython{"python", "1.0"};
  argparse::ArgumentParser clientSwift{"swift", "1.0"};
  argparse::ArgumentParser clientKotlin{"kotlin", "1.0"};
  argparse::ArgumentParser clientElixir{"elixir", "1.0"};
  argparse::ArgumentParser clientRust{"rust", "1.0"};
  argparse::ArgumentParser mock{"mock", "1.0"};
  argparse::ArgumentParser mockMiragejs{"miragejs", "1.0"};
  argparse::ArgumentParser mockMsw{"msw", "1.0"};
  argparse::ArgumentParser server{"server", "1.0"};
  argparse::ArgumentParser serverCpp{"cpp", "1.0"};
  argparse::ArgumentParser serverNestjs{"nestjs", "1.0"};
  argparse::ArgumentParser serverExpress{"express", "1.0"};
  argparse::ArgumentParser serverFastapi{"fastapi", "1.0"};
  argparse::ArgumentParser serverFastify{"fastify", "1.0"};
  argparse::ArgumentParser serverCsharp{"csharp", "1.0"};
  argparse::ArgumentParser serverSpring{"spring", "1.0"};
  argparse::ArgumentParser serverElixir{"elixir", "1.0"};
  argparse::ArgumentParser serverRust{"rust", "1.0"};
  argparse::ArgumentParser serverRails{"rails", "1.0"};
  argparse::ArgumentParser serverGo{"go", "1.0"};
  argparse::ArgumentParser serverPhp{"php", "1.0"};

  Targets const docTargets{&docHtml, &docMarkdown};
  Targets const clientTargets{&clientCpp,    &clientFetch,  &clientPython, &clientSwift,
                              &clientKotlin, &clientElixir, &clientRust};
  Targets const mockTargets{&mockMiragejs, &mockMsw};
  Targets const serverTargets{&serverCpp,     &serverNestjs, &serverExpress, &serverFastapi,
                              &serverFastify, &serverCsharp, &serverSpring,  &serverElixir,
                              &serverRust,    &serverRails,  &serverGo,      &serverPhp};
};

}  // namespace corvane::cli
