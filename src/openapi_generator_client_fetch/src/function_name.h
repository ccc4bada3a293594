#pragma once

// The name of an operation's function in the actions module. An operationId that is an identifier
// (ASCII letters, digits, "_" and "$", not starting with a digit) and no reserved name is used as
// it stands. Any other is mapped: every byte outside the identifier characters becomes "_", a
// leading digit gets a "_" in front, and the empty text becomes "_"; a result that is a reserved
// name gets a "_" appended. Reserved are the JavaScript reserved words of strict-mode modules and
// the names the actions module itself uses (its imports from "./utils", and "String"), which a
// function of the same name would clash with or shadow.

#include <string>

namespace corvane::openapi_generator::client_fetch {

std::string toFunctionName(std::string const& operationId);

}  // namespace corvane::openapi_generator::client_fetch
