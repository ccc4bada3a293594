/*
 * An Astro file adds nothing to the base file; it only passes on its parent and path.
 */
#include "corvane/code_morph_astro/source_file.h"

namespace corvane::code_morph::astro {

SourceFile::SourceFile(base::Node* parent, std::string const& path)
    : base::SourceFile(parent, path) {}

SourceFile::~SourceFile() = default;

}  // namespace corvane::code_morph::astro
