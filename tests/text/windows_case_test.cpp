#include "platform/text/windows_case.h"

#include <gtest/gtest.h>

namespace zuriplan {
namespace {

TEST(WindowsUpperTest, FollowsTheWindowsAnsiCodePageWhateverTheLocale) {
  struct Case {
    const char* Text;  // Windows-1252
    const char* Upper;
  };
  const Case cases[] = {
      {"abc xyz 09", "ABC XYZ 09"},
      {"\xE1\xE9\xED\xF3\xFA\xF1\xFC\xE7", "\xC1\xC9\xCD\xD3\xDA\xD1\xDC\xC7"},  // áéíóúñüç
      {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},                                  // šœžÿ
      {"\xDF\xB5\xF7\xBD", "\xDF\xB5\xF7\xBD"},  // ß, µ, ÷ and ½ have no upper case
      {"\xC1\xD1", "\xC1\xD1"},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowsUpper(c.Text), c.Upper) << c.Text;
}

}  // namespace
}  // namespace zuriplan
