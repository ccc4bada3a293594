#pragma once

#include <string>

namespace corvane::tpl::detail {

// The syntax and output settings a template is parsed and rendered with.
struct Settings {
  std::string expressionOpen = "{{";
  std::string expressionClose = "}}";
  std::string statementOpen = "{%";
  std::string statementClose = "%}";
  std::string commentOpen = "{#";
  std::string commentClose = "#}";
  std::string lineStatement = "##";
  bool trimBlocks = false;
  bool lstripBlocks = false;
  bool htmlAutoescape = false;
};

}  // namespace corvane::tpl::detail
