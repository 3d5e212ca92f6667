#include "platform/text/fixed_field.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zuriplan {
namespace {

struct Overlaid {
  char Name[6];
  char Guard[2];  // the field after Name: a write to Name must never reach it
};

struct SetCase {
  const char* text;
  const char* expected;
};

TEST(FixedField, SetCutsAtSizeLessOneAndZeroFills) {
  const SetCase cases[] = {
      {"", ""}, {"abc", "abc"}, {"abcde", "abcde"}, {"abcdef", "abcde"}, {"abcdefghij", "abcde"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Overlaid record;
    std::memset(&record, 'x', sizeof record);
    SetFieldText(record.Name, c.text);
    EXPECT_EQ(FieldText(record.Name), c.expected);
    for (std::size_t i = std::strlen(c.expected); i < sizeof record.Name; ++i)
      EXPECT_EQ(record.Name[i], '\0') << i;
    EXPECT_EQ(std::string_view(record.Guard, 2), "xx");
  }
  // A default text points nowhere; it empties the field like "".
  Overlaid record;
  std::memset(&record, 'x', sizeof record);
  SetFieldText(record.Name, std::string_view{});
  EXPECT_EQ(FieldText(record.Name), "");
}

TEST(FixedField, ReadStopsAtZeroOrFieldEnd) {
  Overlaid record;
  std::memcpy(record.Name, "ab\0de\0", 6);
  std::memcpy(record.Guard, "zz", 2);
  EXPECT_EQ(FieldText(record.Name), "ab");
  std::memcpy(record.Name, "abcdef", 6);  // a field from a file without its terminator
  EXPECT_EQ(FieldText(record.Name), "abcdef");
  EXPECT_EQ(FieldText(record.Name, 3), "abc");
}

TEST(FixedField, PointerFormsServeOverlaidFieldsAndAliasing) {
  char buffer[8];
  SetFieldText(buffer, sizeof buffer, "  trimmed");
  EXPECT_EQ(FieldText(buffer, sizeof buffer), "  trimm");
  SetFieldText(buffer, sizeof buffer,
               FieldText(buffer, sizeof buffer).substr(2));  // text inside the field
  EXPECT_EQ(FieldText(buffer), "trimm");
  EXPECT_EQ(buffer[7], '\0');
  SetFieldText(buffer, 0, "ignored");  // no room at all: nothing written
  EXPECT_EQ(FieldText(buffer), "trimm");
}

}  // namespace
}  // namespace zuriplan
