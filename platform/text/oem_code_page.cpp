/*
 * Converts between DOS code pages 437 and 850 and Windows-1252 through two 256-entry byte tables
 * per page. The tables are built on first use from OemCodePoint and Cp1252Byte, and then kept in
 * function-local statics. Each reverse table is derived from its forward table.
 */
#include "platform/text/oem_code_page.h"

#include <array>

#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

using ByteTable = std::array<char, 256>;

ByteTable ToWindowsTable(OemCodePage page) {
  ByteTable table{};
  for (int byte = 0; byte < 256; ++byte)
    table[byte] = Cp1252Byte(OemCodePoint(page, static_cast<char>(byte)));
  return table;
}

// The first OEM byte that stands for each Windows-1252 byte; "?" for the rest.
ByteTable FromWindowsTable(const ByteTable& toWindows) {
  ByteTable table;
  table.fill('?');
  // Walking down from 255 lets the lowest OEM byte win when several stand for the same
  // Windows-1252 byte.
  for (int byte = 255; byte >= 0; --byte) {
    const char windows = toWindows[byte];
    // Bytes whose character has no Windows-1252 form map to "?"; skipping them keeps "?" pointing
    // at the OEM byte that truly is "?".
    if (windows != '?' || byte == '?')
      table[static_cast<unsigned char>(windows)] = static_cast<char>(byte);
  }
  return table;
}

const ByteTable& ToWindows(OemCodePage page) {
  static const ByteTable cp437 = ToWindowsTable(OemCodePage::Cp437);
  static const ByteTable cp850 = ToWindowsTable(OemCodePage::Cp850);
  return page == OemCodePage::Cp437 ? cp437 : cp850;
}

const ByteTable& FromWindows(OemCodePage page) {
  static const ByteTable cp437 = FromWindowsTable(ToWindows(OemCodePage::Cp437));
  static const ByteTable cp850 = FromWindowsTable(ToWindows(OemCodePage::Cp850));
  return page == OemCodePage::Cp437 ? cp437 : cp850;
}

std::string Convert(const ByteTable& table, std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) c = table[static_cast<unsigned char>(c)];
  return out;
}

}  // namespace

char OemToCp1252(OemCodePage page, char oem) {
  return ToWindows(page)[static_cast<unsigned char>(oem)];
}

std::string OemToCp1252(OemCodePage page, std::string_view oem) {
  return Convert(ToWindows(page), oem);
}

std::string Cp1252ToOem(OemCodePage page, std::string_view windows) {
  return Convert(FromWindows(page), windows);
}

}  // namespace zuriplan
