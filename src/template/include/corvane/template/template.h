#pragma once

// A parsed template.

#include <memory>

#include "corvane/template/errors.h"

namespace corvane::tpl {

namespace detail {
struct TemplateImpl;
}

// A parsed template, cheap to copy (the parsed form is shared and immutable). A default-constructed
// Template renders as the empty text.
class Template {
 public:
  Template();
  explicit Template(std::shared_ptr<detail::TemplateImpl const> impl);
  ~Template();
  Template(Template const&);
  Template& operator=(Template const&);
  Template(Template&&) noexcept;
  Template& operator=(Template&&) noexcept;

  std::shared_ptr<detail::TemplateImpl const> const& impl() const noexcept { return impl_; }

 private:
  std::shared_ptr<detail::TemplateImpl const> impl_;
};

}  // namespace corvane::tpl
