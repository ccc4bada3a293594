/*
 * Describes how one property of a media type is serialized: an optional content type, headers by
 * name, a style and two flags. Each header entry is an owned node, either a Header made in place
 * or a Reference to another header; both addHeaderRef overloads pass their target to
 * storeHeaderReference as a plain Node. Style is set from the enum or parsed from its text, and
 * encodingStyleToString gives the text back.
 */
#pragma once

// The Encoding object of one property of a media type.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/openapi/node.h"

namespace corvane::openapi {

class Header;
class Reference;

class Encoding : public Node {
 public:
  enum class Style : std::int32_t {
    form = 0,
    spaceDelimited = 1,
    pipeDelimited = 2,
    deepObject = 3
  };
  using Headers = std::map<std::string, std::unique_ptr<Node>>;

  explicit Encoding(Node* parent);
  ~Encoding() override;

  std::optional<std::string> const& contentType() const { return contentType_; }
  Headers const& headers() const { return headers_; }
  Style style() const { return style_; }
  bool explode() const { return explode_; }
  bool allowReserved() const { return allowReserved_; }

  void setContentType(std::string const& contentType) { contentType_ = contentType; }
  void removeContentType() { contentType_.reset(); }

  Header const* header(std::string const& name) const;
  Header* header(std::string const& name);
  Node const* headerNode(std::string const& name) const;
  Node* headerNode(std::string const& name);
  // Throw std::runtime_error "Header already exists" for a taken name.
  Header* addHeader(std::string const& name);
  Reference* addHeaderRef(std::string const& name, Header* target);
  Reference* addHeaderRef(std::string const& name, Reference* target);
  void removeHeader(std::string const& name);
  void clearHeaders();

  void setStyle(Style style) { style_ = style; }
  // Throws what stringToEncodingStyle throws.
  void setStyle(std::string_view style);
  void setExplode(bool explode) { explode_ = explode; }
  void setAllowReserved(bool allowReserved) { allowReserved_ = allowReserved; }

 private:
  // The shared path of both addHeaderRef overloads; the target is taken only as a Node.
  Reference* storeHeaderReference(std::string const& name, Node* target);

  std::optional<std::string> contentType_;
  Headers headers_;
  // An encoding never given a style or flags reports form, false and false.
  Style style_ = Style::form;
  bool explode_ = false;
  bool allowReserved_ = false;
};

std::string encodingStyleToString(Encoding::Style style);
// Exact, case-sensitive; throws std::runtime_error "Invalid encoding style: TEXT" otherwise.
Encoding::Style stringToEncodingStyle(std::string_view text);

}  // namespace corvane::openapi
