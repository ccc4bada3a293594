#pragma once

// The text of the client's run-time module "src/utils.ts", embedded at build time from the
// module's templates/utils.ts.

namespace corvane::openapi_generator::client_fetch::resources {

extern char const kUtilsTs[];

}  // namespace corvane::openapi_generator::client_fetch::resources
