/*
 * Checks OemToCp1252 and Cp1252ToOem for code pages 437 and 850. The two share some bytes, such as
 * 0xA4, and differ on others, such as 0x9B and 0xB5. Results are shown as UTF-8 through
 * Cp1252ToUtf8.
 */
#include "platform/text/oem_code_page.h"

#include <gtest/gtest.h>

#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

TEST(OemCodePage, Cp437AndCp850DifferWhereTheirTablesDo) {
  struct Case {
    OemCodePage page;
    unsigned char oem;
    const char* utf8;
  };
  const Case cases[] = {
      {OemCodePage::Cp437, 0xA4, "ñ"}, {OemCodePage::Cp850, 0xA4, "ñ"},
      {OemCodePage::Cp437, 0x9B, "¢"}, {OemCodePage::Cp850, 0x9B, "ø"},
      {OemCodePage::Cp437, 0xE1, "ß"}, {OemCodePage::Cp437, 0xB5, "?"},
      {OemCodePage::Cp850, 0xB5, "Á"}, {OemCodePage::Cp437, 0xAB, "½"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Cp1252ToUtf8(OemToCp1252(c.page, std::string(1, static_cast<char>(c.oem)))), c.utf8);
  }
}

// Every character a code page has comes back as it was; the others become "?".
TEST(OemCodePage, TextsGoBackToTheBytesTheyCameFrom) {
  for (const OemCodePage page : {OemCodePage::Cp437, OemCodePage::Cp850}) {
    const std::string text = Utf8ToCp1252("Año ½ camión");
    EXPECT_EQ(OemToCp1252(page, Cp1252ToOem(page, text)), text);
    // Every byte that has a Windows form must map back to itself, so on the bytes that do not
    // become "?" the reverse conversion is the exact inverse.
    for (int byte = 0; byte < 256; ++byte) {
      const std::string oem(1, static_cast<char>(byte));
      const std::string windows = OemToCp1252(page, oem);
      if (windows != "?") {
        EXPECT_EQ(Cp1252ToOem(page, windows), oem) << byte;
      }
    }
  }
  // A character a page lacks becomes one "?". "Á" has no Cp437 byte, which matches 0xB5 giving "?"
  // above.
  EXPECT_EQ(Cp1252ToOem(OemCodePage::Cp437, Utf8ToCp1252("Á€")), "??");
  EXPECT_EQ(Cp1252ToOem(OemCodePage::Cp850, Utf8ToCp1252("Áñ")), "\xB5\xA4");
}

}  // namespace
}  // namespace zuriplan
