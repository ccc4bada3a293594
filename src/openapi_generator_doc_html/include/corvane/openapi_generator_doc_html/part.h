#pragma once

// The base of every file of the site that comes from a template: it binds the part to the site
// context, to the Astro file it fills and to its locale, holds the compiled template and its data,
// and renders the one into the other. A subclass compiles its template in its constructor and
// usually fills the data in collectData. The context and the file are borrowed (the plugin destroys
// the parts first, then both); a part releases only what it owns.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvane/openapi_generator/part.h"
#include "corvane/template/template.h"

namespace corvane::code_morph::astro {
class SourceFile;
}  // namespace corvane::code_morph::astro

namespace corvane::openapi_generator::doc_html {

class Context;

// A part component that a long listing is split into: its file, and the data that the list part
// template renders into it.
struct ListPart {
  code_morph::astro::SourceFile* file;
  nlohmann::json data;
};

class Part : public openapi_generator::Part {
 public:
  // Parts without a locale, and all parts of a single-language site, pass nothing.
  Part(Context* context, code_morph::astro::SourceFile* file, std::optional<std::string> locale);
  ~Part() override;

  // Stores the template package data under "template", replacing any member of that name, then
  // renders the template into the file, and the list parts into theirs. What the engine throws
  // passes through.
  void generateCode() override;

 protected:
  Context* context;
  // Empty until the subclass's constructor compiles its template.
  tpl::Template tmpl;
  nlohmann::json data = nlohmann::json::object();
  code_morph::astro::SourceFile* file;
  std::optional<std::string> locale;
  // The part components a listing part lists its entries through (list_parts.h), if any.
  std::vector<ListPart> listParts;
};

}  // namespace corvane::openapi_generator::doc_html
