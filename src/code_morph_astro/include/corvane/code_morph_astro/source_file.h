#pragma once

// A file of an Astro project. It carries text only: the part that renders it sets the whole text,
// and saving writes it unchanged.

#include <string>

#include "corvane/code_morph_base/source_file.h"

namespace corvane::code_morph::astro {

class SourceFile : public base::SourceFile {
 public:
  SourceFile(base::Node* parent, std::string const& path);
  ~SourceFile() override;
};

}  // namespace corvane::code_morph::astro
