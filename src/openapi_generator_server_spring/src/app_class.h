#pragma once

// The application class that starts the Spring application; it lists its two imports itself.

#include "part.h"

namespace corvane::openapi_generator::server_spring {

class AppClass final : public Part {
 public:
  AppClass(Context* context, code_morph::java::SourceFile* file);
  ~AppClass() override;

  void collectData() override;
};

}  // namespace corvane::openapi_generator::server_spring
