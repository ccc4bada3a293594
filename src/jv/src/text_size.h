#pragma once

// How much text the writers reserve before they write a tree: growing a string of many megabytes
// step by step copies it over and over (and touches fresh pages each time) where one walk of the
// tree or the size of the source text tells the size in advance.

#include <cstddef>

namespace corvane::jv {

class JV;
class JVDoc;

// A close upper estimate of the JSON text `root` becomes with `indent` spaces a level; YAML in
// block style takes no more.
std::size_t estimateTextSize(JV const* root, std::size_t indent);

// What to reserve for writing `document`, which has a root: its source text's size and a quarter
// when it was read from text, else the estimate.
std::size_t textSizeToReserve(JVDoc const& document, std::size_t indent);

}  // namespace corvane::jv
