// Picture masks of grid cells and edit boxes, applied while typing: "#[#][#]", "*3[#,½]",
// "{ ,#}". A mask is a sequence of:
//   #        a digit           ?  a letter          @  any character
//   ;c       the character c as it stands (for the mask's own signs)
//   [a,b]    optionally one of the alternatives (each itself a mask)
//   {a,b}    one of the alternatives
//   *n x     x exactly n times; with an optional x, up to n times
//   *x       x any number of times
//   other    that character
// Texts are Windows-1252 bytes, as in the record ("½" is 0xBD); the mask itself is UTF-8.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zuriplan {

class PictureMask {
 public:
  // Nothing for a mask that does not parse (an unclosed group, a count without an item).
  static std::optional<PictureMask> Parse(std::string_view utf8Mask);

  // The whole text fits the mask.
  bool Accepts(std::string_view text) const;
  // More characters could still make the text fit: an editor refuses a character that makes
  // this false. The empty text always can.
  bool AcceptsPrefix(std::string_view text) const;

  struct Node;

 private:
  explicit PictureMask(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
  std::shared_ptr<const Node> root_;
};

}  // namespace zuriplan
