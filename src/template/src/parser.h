#pragma once

// Builds the parsed form of one template text in a single pass over it: text is copied nowhere,
// tags are lexed where they stand, so parsing time grows linearly with the text.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "corvane/template/template.h"
#include "function_table.h"
#include "settings.h"
#include "template_impl.h"

namespace corvane::tpl::detail {

using TemplateStore = std::map<std::string, Template, std::less<>>;

// Fills `target` from target.source; throws ParseError.
void parseTemplate(TemplateImpl& target, Settings const& settings, CallbackTable const& callbacks,
                   TemplateStore const& templates);

}  // namespace corvane::tpl::detail
