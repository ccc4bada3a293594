#pragma once

// "src/server.ts": listens on $PORT (3000 by default) and closes the server on SIGTERM and SIGINT.

#include "part.h"

namespace corvane::openapi_generator::server_express {

class ServerObject final : public Part {
 public:
  ServerObject(Context* context, code_morph::typescript::SourceFile* file);
  ~ServerObject() override;
};

}  // namespace corvane::openapi_generator::server_express
