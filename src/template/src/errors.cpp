/*
 * Defines the destructors of the three template error classes out of line, in one place.
 */
#include "corvane/template/errors.h"

namespace corvane::tpl {

TemplateError::~TemplateError() = default;
ParseError::~ParseError() = default;
RenderError::~RenderError() = default;

}  // namespace corvane::tpl
