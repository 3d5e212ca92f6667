/*
 * Maps each Windows-1252 byte to its upper-case byte by fixed ranges instead of the locale's
 * toupper; the string form maps byte by byte.
 */
#include "platform/text/windows_case.h"

namespace zuriplan {

char WindowsUpper(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code >= 'a' && code <= 'z') return static_cast<char>(code - 0x20);
  // à..þ less ÷ sit 0x20 above À..Þ less ×.
  if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return static_cast<char>(code - 0x20);
  switch (code) {
    case 0x9A:  // š
    case 0x9C:  // œ
    case 0x9E:  // ž
      // Š, Œ and Ž sit 0x10 below: 0x9A becomes 0x8A.
      return static_cast<char>(code - 0x10);
    case 0xFF:  // ÿ
      return static_cast<char>(0x9F);
    default:
      return byte;
  }
}

std::string WindowsUpper(std::string_view bytes) {
  std::string upper(bytes);
  for (char& byte : upper) byte = WindowsUpper(byte);
  return upper;
}

}  // namespace zuriplan
