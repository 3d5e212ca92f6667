#include "model/half_hours.h"

#include <gtest/gtest.h>

#include <string>

namespace zuriplan {
namespace {

TEST(ParseHalfHours, ReadsHoursAndAFinalHalfSign) {
  const struct {
    std::string_view text;
    int halfHours;
  } cases[] = {
      {"\xBD", 1},   // half sign alone
      {"1\xBD", 3},  //
      {"2\xBD", 5},  //
      {"1\xBD"
       "2",
       2},              // a half sign that is not last cuts the text
      {"12", 24},       //
      {"", 0},          //
      {"ab", 0},        //
      {" 2 ", 4},       // blanks trimmed
      {"2\xBDx", 5},    // cut at the first foreign character
      {"1234", 246},    // only the first 3 characters count
      {"\xBD\xBD", 0},  //
      {std::string_view("3\0"
                        "9",
                        3),
       6},  // a zero byte ends a field
  };
  for (const auto& c : cases) EXPECT_EQ(ParseHalfHours(c.text), c.halfHours) << c.text;
}

TEST(NthSessionLength, WalksDigitsHalfSignsAndMarks) {
  const std::string_view text =
      "2\xBD"
      "1(.)0";
  const int expected[] = {5, 2, '(', '.', ')', 0, 0};
  for (int n = 0; n < 7; ++n) EXPECT_EQ(NthSessionLength(text, n), expected[n]) << n;
  EXPECT_EQ(NthSessionLength(text, -1), 0);
}

TEST(NthSessionLength, AForeignCharacterEndsTheEntries) {
  // A blank or a half sign without its digit is no session length; reading it as one would give
  // a negative or absurd length.
  for (const std::string_view text : {"2 2",
                                      "2\xBD\xBD"
                                      "2"}) {
    EXPECT_GT(NthSessionLength(text, 0), 0) << text;
    EXPECT_EQ(NthSessionLength(text, 1), 0) << text;
    EXPECT_EQ(NthSessionLength(text, 2), 0) << text;
  }
}

}  // namespace
}  // namespace zuriplan
