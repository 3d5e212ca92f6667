/*
 * Converts between Windows-1252 bytes and UTF-8 through one 256-entry table, where only 0x80-0x9F
 * differ from their own value. Decoding is one lookup per byte. Encoding takes Latin-1 values
 * directly and searches the 32 high entries for the rest. The storability checks read Cp1252Byte's
 * "?" as "no byte", except for a real "?".
 */
#include "platform/text/cp1252.h"

#include <array>

#include "platform/text/utf8.h"

namespace zuriplan {
namespace {

// 0x80-0x9F are the only bytes that differ from Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// Built by a constexpr lambda at compile time; every byte outside 0x80-0x9F maps to the code point
// of the same number.
constexpr std::array<char32_t, 256> kByteToCode = [] {
  std::array<char32_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte)
    table[byte] = byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
  return table;
}();

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) AppendUtf8(out, Cp1252CodePoint(byte));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // NextCodePoint moves pos past each sequence, so one byte comes out per character or malformed
  // sequence and the reserve is never outgrown.
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, pos);
    out += code == kMalformedUtf8 ? '?' : Cp1252Byte(code);
  }
  return out;
}

// The cast keeps bytes above 0x7F, negative as char, inside the table.
char32_t Cp1252CodePoint(char byte) { return kByteToCode[static_cast<unsigned char>(byte)]; }

char Cp1252Byte(char32_t code) {
  const bool latin1 = code < 0x80 || (code >= 0xA0 && code <= 0xFF);
  if (latin1) return static_cast<char>(code);
  // An undefined byte's C1 control sits at its own offset, so it comes back as the same byte.
  for (unsigned offset = 0; offset < kHighControls.size(); ++offset)
    if (kHighControls[offset] == code) return static_cast<char>(0x80 + offset);
  return '?';
}

bool HasCp1252Form(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, pos);
    // A real "?" also maps to '?', so it is told apart from a failed lookup.
    if (code == kMalformedUtf8 || (Cp1252Byte(code) == '?' && code != U'?')) return false;
  }
  return true;
}

bool IsControlCharacter(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

bool IsStorableCharacter(char32_t code, bool lineBreaks) {
  const bool kept = lineBreaks && code == U'\n';
  return code != kMalformedUtf8 && (Cp1252Byte(code) != '?' || code == U'?') &&
         (!IsControlCharacter(code) || kept);
}

std::size_t UnstorableCount(std::string_view utf8, bool lineBreaks) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < utf8.size();)
    if (!IsStorableCharacter(NextCodePoint(utf8, pos), lineBreaks)) ++count;
  return count;
}

std::string BlankUnstorableBytes(std::string_view bytes) {
  std::string kept(bytes);
  for (char& byte : kept)
    if (!IsStorableCharacter(Cp1252CodePoint(byte), false)) byte = ' ';
  return kept;
}

std::size_t Cp1252Length(std::string_view utf8) { return Utf8Length(utf8); }

}  // namespace zuriplan
