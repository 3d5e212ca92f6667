/*
 * Decodes UTF-8 one code point at a time by lead-byte ranges, marks malformed forms with
 * kMalformedUtf8, and encodes code points back. Utf8Length and Utf8Prefix count characters by
 * calling NextCodePoint in a loop, which ends because each call moves pos forward by at least one
 * byte.
 */
#include "platform/text/utf8.h"

namespace zuriplan {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;

  std::size_t length;
  char32_t code;
  char32_t smallest;  // below it the form is overlong
  // 0xC0 and 0xC1 are left out because every two-byte form they start is overlong. Example: C3 A9
  // gives (0x03 << 6) | 0x29 = U+00E9.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return kMalformedUtf8;
  }

  for (std::size_t i = 1; i < length; ++i) {
    // A missing continuation byte is left unread, so the next call starts on it.
    if (pos >= text.size() || !IsContinuation(static_cast<unsigned char>(text[pos])))
      return kMalformedUtf8;
    code = (code << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // Example: F4 90 80 80 decodes to 0x110000, beyond U+10FFFF, so it is malformed.
  if (code < smallest || code > 0x10FFFF || surrogate) return kMalformedUtf8;
  return code;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) NextCodePoint(text, pos);
  return count;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (; pos < text.size() && count > 0; --count) NextCodePoint(text, pos);
  return text.substr(0, pos);
}

}  // namespace zuriplan
