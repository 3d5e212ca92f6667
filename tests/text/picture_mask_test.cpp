/*
 * Parses edit-box masks with PictureMask::Parse and asks two questions of each text. AcceptsPrefix
 * tells whether further typing could still complete the text, and Accepts tells whether it is
 * complete as it stands. The cases cover "#" digits, optional "[...]" parts, "{...}" choices, "*"
 * repeats with or without a count, "?" letters, and ";" taking the next character literally.
 */
#include "platform/text/picture_mask.h"

#include <gtest/gtest.h>

namespace zuriplan {
namespace {

struct MaskCase {
  const char* Mask;
  std::string Text;  // Windows-1252
  bool Prefix;       // could still fit
  bool Whole;        // fits as it stands
};

// Texts are Windows-1252, so "½" is this single byte and not its UTF-8 form.
const std::string kHalf = "\xBD";  // "½"

TEST(PictureMaskTest, PartialAndWholeTexts) {
  // "*3[#,½]" allows at most three digits or halves, so "1½2" fits while "12½1" has one too many.
  // "{AB,AC}D" rejects "AD" because only "B" or "C" may follow the "A".
  const MaskCase cases[] = {
      {"#[#][#]", "", true, false},
      {"#[#][#]", "1", true, true},
      {"#[#][#]", "123", true, true},
      {"#[#][#]", "1234", false, false},
      {"#[#][#]", "2a", false, false},
      {"#[#][#]", "a", false, false},
      {"*3[#,½]", "", true, true},
      {"*3[#,½]", "2" + kHalf, true, true},
      {"*3[#,½]", "1" + kHalf + "2", true, true},
      {"*3[#,½]", "12" + kHalf + "1", false, false},
      {"*3[#,½]", "2a", false, false},
      {"*3[#,½]", "2\"", false, false},  // the quote becomes "½" before the mask sees it
      {"*14[#,½,.]", "2.2.1" + kHalf, true, true},
      {"*14[#,½,.]", "111111111111111", false, false},
      {"*14[#,(,),½,.]", "(2.2).1", true, true},
      {"*14[#,(,),½,.]", "2-2", false, false},
      {"{ ,#}", "", true, false},
      {"{ ,#}", " ", true, true},
      {"{ ,#}", "3", true, true},
      {"{ ,#}", "33", false, false},
      {"{ ,#}", "x", false, false},
      {"*#", "", true, true},
      {"*#", "98765432109876543210", true, true},
      {"?\?-##", "ab", true, false},
      {"?\?-##", "ab-1", true, false},
      {"?\?-##", "ab-12", true, true},
      {"?\?-##", "a1", false, false},
      {";#@", "#x", true, true},
      {";#@", "1x", false, false},
      {"{AB,AC}D", "A", true, false},
      {"{AB,AC}D", "ACD", true, true},
      {"{AB,AC}D", "AD", false, false},
  };
  for (const MaskCase& c : cases) {
    // ASSERT stops at a mask that does not parse, since the checks below would dereference an
    // empty optional.
    const std::optional<PictureMask> mask = PictureMask::Parse(c.Mask);
    ASSERT_TRUE(mask) << c.Mask;
    EXPECT_EQ(mask->AcceptsPrefix(c.Text), c.Prefix) << c.Mask << " / " << c.Text;
    EXPECT_EQ(mask->Accepts(c.Text), c.Whole) << c.Mask << " / " << c.Text;
  }
}

TEST(PictureMaskTest, MalformedMasksDoNotParse) {
  // Parsing fails for an unclosed bracket or brace, a "*" with nothing to repeat, a stray closer,
  // a ";" at the end, and a brace opened inside brackets. The empty mask parses.
  for (const char* mask : {"[#", "{#,", "*", "*3", "#]", "a}", ";", "[#,{1]"})
    EXPECT_FALSE(PictureMask::Parse(mask)) << mask;
  EXPECT_TRUE(PictureMask::Parse(""));
}

}  // namespace
}  // namespace zuriplan
