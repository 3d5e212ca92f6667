// UTF-8 decoding and encoding shared by the code-page conversion and the message formatting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zuriplan {

// What NextCodePoint returns for a malformed sequence; it is no code point.
inline constexpr char32_t kMalformedUtf8 = 0xFFFFFFFF;

// Decodes the code point at pos and moves pos past it. A malformed sequence (bad lead byte,
// missing continuation, overlong form, surrogate, beyond U+10FFFF) gives kMalformedUtf8 and
// moves pos past its longest valid-looking prefix, at least one byte, so that every malformed
// stretch counts as one character. pos must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of code, which must be at most U+10FFFF and no surrogate.
void AppendUtf8(std::string& out, char32_t code);

// Characters in text, a malformed sequence counting as one.
std::size_t Utf8Length(std::string_view text);

// The first count characters of text (all of it when it has fewer).
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

}  // namespace zuriplan
