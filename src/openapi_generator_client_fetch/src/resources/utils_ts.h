#pragma once

// The text of the client's run-time module "src/utils.ts".

namespace corvane::openapi_generator::client_fetch::resources {

extern char const* const kUtilsTs;

}  // namespace corvane::openapi_generator::client_fetch::resources
