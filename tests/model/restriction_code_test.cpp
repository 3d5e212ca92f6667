#include "model/restriction_code.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/model/restriction_code_support.h"

namespace zuriplan {
namespace {

using testing::CodeBytes;
using testing::CodeOf;

// A week of 5 days of 6 hours: 12 half-hours a day, "<" is the offset 12.
class RestrictionCodeTest : public ::testing::Test {
 protected:
  // The code's entries up to its first zero byte.
  std::string Compile(std::string text) {
    CodeBytes code;
    code.fill('#');
    TextToRestrictionCode(model, code, std::span<char>(text.data(), text.size()));
    EXPECT_EQ(code.back(), '\0');
    compiledText = text;
    return std::string(code.data(), std::strlen(code.data()));
  }

  std::string Display(const CodeBytes& code) {
    std::array<char, kRestrictionTextSize> text;
    text.fill('#');
    RestrictionCodeToText(model, code, text);
    EXPECT_EQ(text.back(), '\0');
    return text.data();
  }

  TimetableModel model;
  std::string compiledText;  // the text after compiling, with its day letters upper-cased
};

TEST_F(RestrictionCodeTest, CompilesRules) {
  const struct {
    const char* text;
    std::string code;
  } cases[] = {
      {"Lx(1,3)", "Ax26"},
      {"x(3,1)", "@x26"},                           // no day: every day; reversed hours swapped
      {"2p(0,1)", "2p02"},                          // counting rule
      {"lX(1,3)", "Ax26"},                          // either case
      {"5x(1,2)", "5x24"},                          // digit up to the days of the week
      {"6x(1,2)", "@x24"},                          // a digit above them is no counting rule
      {"Dz(\xBD,1\xBD)", "Gz13"},                   // Sunday; half hours
      {"x(1,12)", "@x2<"},                          // held to the end of the day
      {"Lb(9)", "AB7@"},                            // band count lowered to 7
      {"b(0)", "@B1@"},                             // and raised to 1
      {"LI(1,2)M(3,4)", "AI24Bi68"},                // exclusion pair
      {"LI(1,2)(3,4)", "@I24@i68"},                 // one day missing: both every day
      {"Lx(1,2) Vp(0,1); o(2,3)", "Ax24Ep02@o46"},  // free separators
      {"x(2 5)", "@x4:"},                 // no comma: to from the third character after "("
      {"x(2)p(1,3)", "@x04@p26"},         // the comma of a later rule is not used
      {"Lx(1,2)Mq(1,2)Vx(1,2)", "Ax24"},  // an unknown kind ends the compilation
      {"Lx(1,2)I(3,4)", "Ax24"},          // an exclusion without its second range is dropped
      {"(1,2)", ""},                      // no kind
  };
  for (const auto& c : cases) EXPECT_EQ(Compile(c.text), c.code) << c.text;
}

TEST_F(RestrictionCodeTest, KeepsTenEntriesAndAnExclusionInTenthPlaceWithoutItsPair) {
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += "x(1,2)";
  std::string nineEntries;
  for (int i = 0; i < 9; ++i) nineEntries += "@x24";
  EXPECT_EQ(Compile(nine + "LI(1,2)M(3,4)"), nineEntries + "AI24");
  EXPECT_EQ(Compile(nine + "p(0,1)o(0,1)"), nineEntries + "@p02");
}

TEST_F(RestrictionCodeTest, ReadsOnlyTheFirst80Characters) {
  EXPECT_EQ(Compile(std::string(79, ' ') + "x(1,2)"), "");
  EXPECT_EQ(Compile(std::string(73, ' ') + "x(1,2)"), "@x24");
}

TEST_F(RestrictionCodeTest, UpperCasesDayLettersInTheText) {
  Compile("lx(1,2) mi(1,2)v(3,4) 2p(0,1)");
  EXPECT_EQ(compiledText, "Lx(1,2) Mi(1,2)V(3,4) 2p(0,1)");
}

TEST_F(RestrictionCodeTest, DisplaysCodesAndCompilesTheDisplayBack) {
  const struct {
    std::string entries;
    const char* text;
  } cases[] = {
      {"Ax25", "Lx(1,2\xBD)"},
      {"@x13", "x(\xBD,1\xBD)"},
      {"2p02", "2p(0,1)"},
      {"Gz0<", "Dz(0,6)"},
      {"AB7@", "LB(7)"},
      {"AI24Bi68", "LI(1,2)M(3,4)"},
      {"@I24@i68", "I(1,2)(3,4)"},
      {"Ax24@p02@B2@", "Lx(1,2)\r\np(0,1)\r\nB(2)"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const CodeBytes code = CodeOf(c.entries);
    EXPECT_EQ(Display(code), c.text) << c.entries;
    EXPECT_EQ(Compile(c.text), c.entries) << c.text;
  }
}

TEST_F(RestrictionCodeTest, DisplaySkipsUnreadableEntriesAndHoldsRangesToTheDay) {
  const struct {
    std::string entries;
    const char* text;
  } cases[] = {
      {"Hx24Ax24", "Lx(1,2)"},  // day byte "H" is none of "@", "A".."G", "1".."9"
      {"Aq24@p02", "p(0,1)"},   // unknown kind
      {std::string("\0x24Ax24", 8), "Lx(1,2)"},
      {"Ax0z", "Lx(0,6)"},  // to beyond the day
      {"AB9@", "LB(7)"},    // band count held
  };
  for (const auto& c : cases) EXPECT_EQ(Display(CodeOf(c.entries)), c.text);
}

TEST_F(RestrictionCodeTest, DisplayIsCutAt79Characters) {
  std::string entries;
  for (int i = 0; i < kRestrictionEntries; ++i) entries += "Ax0<";
  const std::string text = Display(CodeOf(entries));  // 10 x "Lx(0,6)" and 9 line breaks: 88
  EXPECT_EQ(text.size(), 79u);
  EXPECT_EQ(text.substr(0, 9), "Lx(0,6)\r\n");
}

// A rule that does not fit whole is left out with those after it, never cut inside (which would
// compile to another rule), and the writer says so; an exclusion pair stays together.
TEST_F(RestrictionCodeTest, DisplayHoldsOnlyWholeRulesAndSaysWhenOneIsLeftOut) {
  std::string entries;
  for (int i = 0; i < 6; ++i) entries += "Ax35";  // "Lx(1\xBD,2\xBD)", 9 characters each
  std::array<char, kRestrictionTextSize> text{};
  EXPECT_TRUE(RestrictionCodeToText(model, CodeOf(entries), text));
  const std::string whole = text.data();
  EXPECT_EQ(whole.size(), 64u);
  for (const std::string& more : {std::string("AI34Bi68"), std::string("Ep46Ep8:")}) {
    // "\r\nLI(1\xBD,2)M(3,4)" would end at 80; "\r\nVp(2,3)" fits, "\r\nVp(4,5)" not.
    EXPECT_FALSE(RestrictionCodeToText(model, CodeOf(entries + more), text)) << more;
    const std::string shown = text.data();
    EXPECT_EQ(Compile(shown), more[0] == 'A' ? entries : entries + "Ep46") << shown;
  }
}

// Code entries that a data file may hold; none may write outside its own day or the 280 cells.
TEST_F(RestrictionCodeTest, ApplyWritesOnlyInsideTheEntrysDaysOfTheWeek) {
  const struct {
    std::string entry;
    int firstCell, lastCell;  // the cells written, on every day for "@"; none when first > last
  } cases[] = {
      {"Ax0z", 0, 11},   // to beyond the day: held to its end
      {"Ex:z", 58, 59},  // Friday, from hour 5 to the end
      {"@p\x01"
       "2",
       0, 1},  // from below "0": held to 0
      {"Bz"
       "z\xFF",
       1, 0},          // from beyond the day: nothing
      {"Gx02", 1, 0},  // Sunday is outside a 5-day week
      {"Hx02", 1, 0},  // no such day
      {"A?02", 1, 0},  // no such kind
      {"2x02", 1, 0},  // counting rule
      {"AB2@", 1, 0},  // bands rule
      {"AI02", 1, 0},  // exclusion
  };
  for (const auto& c : cases) {
    std::array<char, kWeekCells + 20> buffer;
    buffer.fill('#');
    ApplyRestrictionCode(model, GridCells(buffer.data(), kWeekCells), CodeOf(c.entry),
                         MergeMode::Marks);
    const bool everyDay = c.entry[0] == '@';
    for (int cell = 0; cell < static_cast<int>(buffer.size()); ++cell) {
      const int offset = everyDay && cell < 60 ? cell % 12 : cell;
      const bool written = offset >= c.firstCell && offset <= c.lastCell;
      EXPECT_EQ(buffer[cell], written ? c.entry[1] : '#') << c.entry << " cell " << cell;
    }
  }
}

TEST_F(RestrictionCodeTest, ApplyHoldsAWeekBeyondItsLimitsToThe280Cells) {
  model.Parameters.DaysPerWeek = 9;
  model.Parameters.HoursPerDay = 30;
  std::array<char, kWeekCells + 20> buffer;
  buffer.fill('#');
  ApplyRestrictionCode(model, GridCells(buffer.data(), kWeekCells),
                       CodeOf("@x0\xFF"
                              "Gz0\xFF"),
                       MergeMode::Prohibitions);
  for (int cell = 0; cell < kWeekCells; ++cell)
    EXPECT_EQ(buffer[cell], cell >= 240 ? 'z' : 'x') << cell;
  for (int cell = kWeekCells; cell < static_cast<int>(buffer.size()); ++cell)
    EXPECT_EQ(buffer[cell], '#') << cell;
}

TEST_F(RestrictionCodeTest, ProhibitionsModeLeavesTheMarksOut) {
  const CodeBytes code = CodeOf("Aa02Bd02Co02Dp02Ex02");
  AvailabilityGrid prohibitions = FreeGrid();
  AvailabilityGrid marks = FreeGrid();
  ApplyRestrictionCode(model, prohibitions, code, MergeMode::Prohibitions);
  ApplyRestrictionCode(model, marks, code, MergeMode::Marks);
  const std::string written = "adopx";
  for (int day = 0; day < 5; ++day) {
    EXPECT_EQ(marks[12 * day], written[day]);
    EXPECT_EQ(prohibitions[12 * day], day < 3 ? '.' : written[day]);
  }
}

TEST_F(RestrictionCodeTest, MergeRestrictionCodeNeverLiftsAProhibition) {
  AvailabilityGrid grid = FreeGrid();
  grid[0] = 'x';
  grid[1] = 'x';
  MergeRestrictionCode(model, grid, CodeOf("A.02Ap24Az46"), MergeMode::Prohibitions);
  EXPECT_EQ(std::string(grid.data(), 7),
            "xxpp"
            "zz.");
  MergeRestrictionCode(model, grid, CodeOf("Ao08"), MergeMode::Marks);
  EXPECT_EQ(std::string(grid.data(), 9), "xxoozzoo.");
}

}  // namespace
}  // namespace zuriplan
