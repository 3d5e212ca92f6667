// Abbreviation patterns: "A*" matches as a prefix, "*B" when B occurs anywhere, "*" everything.
#pragma once

#include <string_view>

namespace zuriplan {

// 1 when pattern matches text, else 0. With upper 1 both are compared upper-cased (ASCII only,
// as the C library does in its default locale; the other Windows-1252 bytes stay as they are).
// Rules, in this order: equal texts and "*" alone match; a pattern whose last "*" is not its
// first character matches only when that "*" ends it and the text begins with what precedes it;
// a pattern whose only "*" leads matches when the rest occurs anywhere in the text; a pattern
// without "*" matches nothing but itself.
int MatchAbbrev(std::string_view pattern, std::string_view text, int upper);

}  // namespace zuriplan
