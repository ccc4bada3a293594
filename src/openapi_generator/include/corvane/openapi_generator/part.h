#pragma once

// One piece of a plugin's output, typically one generated file: it gathers what it needs in
// collectData and produces its output in generateCode. Both do nothing here.

namespace corvane::openapi_generator {

class Part {
 public:
  Part() = default;
  virtual ~Part();
  Part(Part const&) = delete;
  Part& operator=(Part const&) = delete;

  virtual void collectData();
  virtual void generateCode();
};

}  // namespace corvane::openapi_generator
