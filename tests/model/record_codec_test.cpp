/*
 * Pins the byte layout of each fixed-size file record and checks that it round-trips. Each case
 * fills a record with distinct values, encodes it and compares chosen byte runs against
 * little-endian numbers and zero-padded text built by the small helpers. MakeCase then decodes
 * that image and encodes the result again so the two images can be compared. One test walks every
 * case; two more decode buffers of 'x' or 0xFF bytes to see which fields come back terminated,
 * kept or cleared.
 */
#include "model/record_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

using Bytes = std::vector<uint8_t>;

// Splits value into width bytes, lowest first: Le(0x0102, 2) gives {0x02, 0x01}. Bits above width
// are dropped.
Bytes Le(uint32_t value, int width) {
  Bytes bytes;
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  return bytes;
}
// Negative values go through the unsigned cast, so Le32(-1) is four 0xFF bytes and Le16(-2) is
// {0xFE, 0xFF}.
Bytes Le32(int32_t value) { return Le(static_cast<uint32_t>(value), 4); }
Bytes Le16(int16_t value) { return Le(static_cast<uint16_t>(value), 2); }
Bytes Zeros(int width) { return Bytes(width, 0); }
// A text field's image is its characters followed by zeros up to width: Text("MAT", 5) is M, A, T,
// 0, 0. Longer text is cut to width by the resize.
Bytes Text(std::string_view text, int width) {
  Bytes bytes(text.begin(), text.end());
  bytes.resize(width, 0);
  return bytes;
}

// Only the listed runs of an image are compared, so bytes that no run covers may hold anything,
// including the 0xAA fill.
struct ByteRun {
  std::size_t offset;
  Bytes bytes;
};

struct GoldenCase {
  std::string record;
  Bytes encoded;  // of a record filled with distinct values
  std::vector<ByteRun> expected;
  Bytes reencoded;  // encoded again after decoding
  // These runs hold bytes that decoding does not bring back; they are patched into a copy of
  // encoded before it is compared with reencoded.
  std::vector<ByteRun> resetOnReading;
};

// Encodes over 0xAA so that unwritten padding shows, then decodes into a blank record and
// encodes that again: a field the decoder misses comes back as 0.
template <std::size_t N, class R>
GoldenCase MakeCase(std::string name, const R& filled, std::vector<ByteRun> expected,
                    std::vector<ByteRun> resetOnReading = {}) {
  GoldenCase golden{std::move(name), Bytes(N, 0xAA), std::move(expected), Bytes(N, 0xAA),
                    std::move(resetOnReading)};
  EncodeRecord(filled, std::span<uint8_t, N>(golden.encoded.data(), N));
  R decoded{};
  DecodeRecord(std::span<const uint8_t, N>(golden.encoded.data(), N), decoded);
  EncodeRecord(decoded, std::span<uint8_t, N>(golden.reencoded.data(), N));
  return golden;
}

GoldenCase SubjectNameCase() {
  SubjectName r{};
  r.Id = 0x01020304;
  SetFieldText(r.Name, "Matematicas");
  SetFieldText(r.Abbrev, "MAT");
  SetFieldText(r.Abbrev8, "MATEMAT");
  // Weight takes one byte at offset 59, so -3 appears there as 0xFD.
  r.Weight = -3;
  r.BackgroundColour = 0xC0FFEE;
  r.BackgroundStyle = 6;
  r.FontColour = 0x112233;
  return MakeCase<kSubjectNameBytes>("SubjectName", r,
                                     {{0, Le32(0x01020304)},
                                      {4, Text("Matematicas", 41)},
                                      {45, Text("MAT", 5)},
                                      {50, Text("MATEMAT", 9)},
                                      {59, {0xFD}},
                                      {60, Le32(0xC0FFEE)},
                                      {64, Le32(6)},
                                      {68, Le32(0x112233)}});
}

GoldenCase GroupResourceCase() {
  static OccupancyGrid grid;
  Resource r{};
  r.Id = 7;
  r.LineNumber = 0x0A0B0C0D;
  SetFieldText(r.Shift(), Resource::kShiftSize, "M");
  SetFieldText(r.Level(), Resource::kLevelSize, "ESO");
  SetFieldText(r.Course(), Resource::kCourseSize, "2");
  SetFieldText(r.GroupLetter(), Resource::kGroupLetterSize, "B");
  SetFieldText(r.Abbrev, "2B");
  r.MaxHours = 30;
  r.MinHours = -1;
  SetFieldText(r.Department, "Norte");
  SetFieldText(r.Restrictions, "Lx25");
  std::fill(std::begin(r.Availability), std::end(r.Availability), '.');
  r.Availability[0] = 'P';
  r.Availability[279] = 'N';
  r.Occupancy = grid.data();
  // The four accessor fields fill bytes 8 to 21, and the run of 27 zeros up to Abbrev at 49 shows
  // the encoder writes that whole span over the fill. Availability starts at 146, so cell 279
  // lands at 146 + 279 = 425, and the six bytes after it are written as zeros.
  return MakeCase<kResourceBytes>("Resource", r,
                                  {{0, Le32(7)},
                                   {4, Le32(0x0A0B0C0D)},
                                   {8, Text("M", 2)},
                                   {10, Text("ESO", 6)},
                                   {16, Text("2", 4)},
                                   {20, Text("B", 2)},
                                   {22, Zeros(27)},
                                   {49, Text("2B", 5)},
                                   {54, Zeros(2)},
                                   {56, Le32(30)},
                                   {60, Le32(-1)},
                                   {64, Text("Norte", 41)},
                                   {105, Text("Lx25", 41)},
                                   {146, Text("P.", 2)},
                                   {425, Text("N", 1)},
                                   {426, Zeros(6)}});
}

GoldenCase AssignmentCase() {
  Assignment r{};
  r.Id = 0x1234;
  SetFieldText(r.SubjectAbbrev, "MAT");
  SetFieldText(r.GroupAbbrev, "2B");
  SetFieldText(r.TeacherAbbrev, "JPG");
  SetFieldText(r.RoomAbbrev, "A1*");
  r.Subject = 11;
  r.Group = 12;
  // kOpen and kNone are stored as full 32-bit values, at 32 and 36.
  r.Teacher = kOpen;
  r.Room = kNone;
  r.Building = 'C';
  SetFieldText(r.Hours, "2\xBD");
  SetFieldText(r.SessionPattern, "2 1\xBD");
  r.Pupils = -2;
  // Single-letter fields such as Kind and LegacyConnectionKind take two bytes in the image: the
  // letter, then a zero written over the fill.
  r.Kind = 'G';
  r.ConnectionNumber = 999;
  r.FlexConnectionNumber = 0x0102;
  r.LegacyConnectionKind = 'K';
  r.ConnectionLevel = 9;
  SetFieldText(r.ConnectedPattern, "(1 1)");
  SetFieldText(r.Restrictions, "Mx03");
  return MakeCase<kAssignmentBytes>(
      "Assignment", r, {{0, Le32(0x1234)},       {4, Text("MAT", 5)},    {9, Text("2B", 5)},
                        {14, Text("JPG", 5)},    {19, Text("A1*", 5)},   {24, Le32(11)},
                        {28, Le32(12)},          {32, Le32(kOpen)},      {36, Le32(kNone)},
                        {40, Text("C", 1)},      {41, Text("2\xBD", 4)}, {45, Text("2 1\xBD", 29)},
                        {74, Le16(-2)},          {76, {'G', 0}},         {78, Le16(999)},
                        {80, Le16(0x0102)},      {82, {'K', 0}},         {84, Le16(9)},
                        {86, Text("(1 1)", 29)}, {115, Text("Mx03", 41)}});
}

GoldenCase TeacherAssignmentCase() {
  TeacherAssignment r{};
  r.Id = 3;
  r.Subject = 44;
  SetFieldText(r.SubjectAbbrev, "MAT");
  SetFieldText(r.Level, "ESO");
  SetFieldText(r.Course, "1");
  // Each slot gets a value tied to its index, so a shifted slot shows. Only the first and last
  // slots are checked: Teachers[9] = 109 sits at 24 + 9 × 4 = 60, GroupCounts[0] = -5 is 0xFB at
  // 114, and UseCounts[9] = 209 is at 124 + 9 = 133.
  for (int i = 0; i < kTeachersPerAssignment; ++i) {
    r.Teachers[i] = 100 + i;
    SetFieldText(r.TeacherAbbrevs[i], "T" + std::to_string(i));
    r.GroupCounts[i] = static_cast<int8_t>(i - 5);
    r.UseCounts[i] = static_cast<uint8_t>(200 + i);
  }
  return MakeCase<kTeacherAssignmentBytes>("TeacherAssignment", r,
                                           {{0, Le32(3)},
                                            {4, Le32(44)},
                                            {8, Text("MAT", 5)},
                                            {13, Text("ESO", 6)},
                                            {19, Text("1", 5)},
                                            {24, Le32(100)},
                                            {60, Le32(109)},
                                            {64, Text("T0", 5)},
                                            {109, Text("T9", 5)},
                                            {114, {0xFB}},
                                            {123, {4}},
                                            {124, {200}},
                                            {133, {209}},
                                            {134, Zeros(2)}});
}

GoldenCase SessionCase() {
  Session r{};
  r.Assignment = 5;
  r.Subject = 6;
  r.Group = 7;
  r.Teacher = kOpen;
  r.ChosenTeacher = 8;
  r.SavedTeacher = 9;
  r.Room = 10;
  r.ChosenRoom = 11;
  r.SavedRoom = 12;
  r.OverrideGroup = 13;
  r.OverrideTeacher = 14;
  r.OverrideRoom = 15;
  r.TeacherAssignmentLine = 16;
  r.NextMember = 0xABCDEF;
  r.Flags = kFixedFlag | kMarkedFlag | kMovedFlag;
  r.StartCell = -1;
  r.Length = 2;
  r.Pupils = 25;
  r.Kind = 'T';
  r.UnitShift = 0x0102;
  r.UnitIndex = 3;
  r.BlockUnits = 4;
  r.BlockId = kNone;
  r.Building = 'B';
  r.ConnectionNumber = 21;
  r.FlexConnectionNumber = 22;
  r.ConnectionLevel = 23;
  r.Split = 1;
  r.GridRow = 250;
  r.GridColumn = 251;
  r.RegenerationMark = 1;
  std::vector<ByteRun> expected;
  // The fourteen link fields are 32-bit values in this order from offset 0, so link i sits at 4 ×
  // i and NextMember ends up at 52.
  const int32_t links[] = {5, 6, 7, kOpen, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0xABCDEF};
  for (std::size_t i = 0; i < std::size(links); ++i) expected.push_back({4 * i, Le32(links[i])});
  // Flags is set with kMovedFlag as well, yet the expected byte at 56 holds only the fixed and
  // marked bits, followed by three zeros. At 90, Split, GridRow and GridColumn take one byte each,
  // followed by three zero bytes before RegenerationMark at 96.
  expected.insert(expected.end(), {{56, {kFixedFlag | kMarkedFlag, 0, 0, 0}},
                                   {60, Le32(-1)},
                                   {64, {2, 0, 0, 0}},
                                   {68, Le32(25)},
                                   {72, {'T', 0}},
                                   {74, Le16(0x0102)},
                                   {76, Le16(3)},
                                   {78, Le16(4)},
                                   {80, Le16(kNone)},
                                   {82, {'B', 0}},
                                   {84, Le16(21)},
                                   {86, Le16(22)},
                                   {88, Le16(23)},
                                   {90, {1, 250, 251, 0, 0, 0}},
                                   {96, Le32(1)}});
  return MakeCase<kSessionBytes>("Session", r, std::move(expected));
}

GoldenCase CellTextCase() {
  CellText r{};
  r.CellPosition = 0x0123;
  r.OwnerTeacher = kNone;
  r.OwnerGroup = 4;
  r.OwnerRoom = 0x01020304;
  SetFieldText(r.Lines[0], "Guardia");
  // Twenty-five letters fill Lines[4] to one short of its 26 bytes, which start at 16 + 4 × 26 =
  // 120; the last byte stays zero, as do the two bytes after it.
  SetFieldText(r.Lines[4], "ABCDEFGHIJKLMNOPQRSTUVWXY");
  return MakeCase<kCellTextBytes>("CellText", r,
                                  {{0, Le16(0x0123)},
                                   {2, Zeros(2)},
                                   {4, Le32(kNone)},
                                   {8, Le32(4)},
                                   {12, Le32(0x01020304)},
                                   {16, Text("Guardia", 26)},
                                   {42, Zeros(26)},
                                   {120, Text("ABCDEFGHIJKLMNOPQRSTUVWXY", 26)},
                                   {146, Zeros(2)}});
}

GoldenCase ConnectionCase() {
  Connection r{};
  r.Members = {1, 2, -1};
  r.BackgroundColour = 0x00FF00;
  r.BackgroundStyle = 3;
  r.FontColour = 0x0000FF;
  r.Flexible = 1;
  r.Grid.resize(15);
  r.Rows = 2;
  r.Columns = 5;
  // Members, Flexible and Grid are set, yet bytes 0 to 3 and 16 to 23 are expected as zeros over
  // the fill. Rows and Columns are written at 24 and 28 but come back 0 from decoding, hence the
  // reset run.
  return MakeCase<kConnectionBytes>("Connection", r,
                                    {{0, Zeros(4)},
                                     {4, Le32(0x00FF00)},
                                     {8, Le32(3)},
                                     {12, Le32(0x0000FF)},
                                     {16, Zeros(8)},
                                     {24, Le32(2)},
                                     {28, Le32(5)}},
                                    {{24, Zeros(8)}});
}

GoldenCase ResourceCommentCase() {
  ResourceComment r{};
  r.OwnerKind = 'A';
  r.OwnerIndex = 399;
  SetFieldText(r.Text, "Planta baja");
  // OwnerKind takes four bytes: the letter and three zeros.
  return MakeCase<kResourceCommentBytes>(
      "ResourceComment", r, {{0, {'A', 0, 0, 0}}, {4, Le32(399)}, {8, Text("Planta baja", 300)}});
}

TEST(RecordCodec, EveryRecordHasItsGoldenBytesAndRoundTrips) {
  const GoldenCase cases[] = {SubjectNameCase(),       GroupResourceCase(),  AssignmentCase(),
                              TeacherAssignmentCase(), SessionCase(),        CellTextCase(),
                              ConnectionCase(),        ResourceCommentCase()};
  for (const GoldenCase& golden : cases) {
    SCOPED_TRACE(golden.record);
    for (const ByteRun& run : golden.expected) {
      SCOPED_TRACE("offset " + std::to_string(run.offset));
      // A run reaching past the image stops the test here instead of reading outside the buffer.
      ASSERT_LE(run.offset + run.bytes.size(), golden.encoded.size());
      const Bytes actual(golden.encoded.begin() + run.offset,
                         golden.encoded.begin() + run.offset + run.bytes.size());
      EXPECT_EQ(actual, run.bytes);
    }
    // Both images start from the same 0xAA fill, so apart from the patched runs a byte the second
    // encode misses or writes differently makes this comparison fail.
    Bytes expectedAgain = golden.encoded;
    for (const ByteRun& run : golden.resetOnReading)
      std::copy(run.bytes.begin(), run.bytes.end(), expectedAgain.begin() + run.offset);
    EXPECT_EQ(golden.reencoded, expectedAgain);
  }
}

// Views the first N bytes of a buffer as the fixed-size span that DecodeRecord takes; the buffer
// must hold at least N bytes.
template <std::size_t N>
std::span<const uint8_t, N> Image(const Bytes& bytes) {
  return std::span<const uint8_t, N>(bytes.data(), N);
}

TEST(RecordCodec, DecodingTerminatesEveryTextFieldButNotTheAvailabilityCodes) {
  const Bytes letters(kResourceBytes, 'x');  // the longest record; no zero anywhere

  Resource resource{};
  DecodeRecord(Image<kResourceBytes>(letters), resource);
  EXPECT_EQ(FieldText(resource.Name).size(), 40u);
  EXPECT_EQ(FieldText(resource.Abbrev).size(), 4u);
  EXPECT_EQ(FieldText(resource.Department).size(), 40u);
  EXPECT_EQ(FieldText(resource.Restrictions).size(), 40u);
  // Availability holds one code per cell rather than text, so its last cell keeps the 'x'.
  EXPECT_EQ(resource.Availability[kWeekCells - 1], 'x');

  Assignment line{};
  DecodeRecord(Image<kAssignmentBytes>(letters), line);
  EXPECT_EQ(FieldText(line.Hours).size(), 3u);
  EXPECT_EQ(FieldText(line.SessionPattern).size(), 28u);
  EXPECT_EQ(FieldText(line.ConnectedPattern).size(), 28u);
  EXPECT_EQ(FieldText(line.Restrictions).size(), 40u);

  TeacherAssignment teachers{};
  DecodeRecord(Image<kTeacherAssignmentBytes>(letters), teachers);
  EXPECT_EQ(FieldText(teachers.Level).size(), 5u);
  EXPECT_EQ(FieldText(teachers.TeacherAbbrevs[9]).size(), 4u);

  CellText text{};
  DecodeRecord(Image<kCellTextBytes>(letters), text);
  for (const auto& textLine : text.Lines) EXPECT_EQ(FieldText(textLine).size(), 25u);

  ResourceComment comment{};
  DecodeRecord(Image<kResourceCommentBytes>(letters), comment);
  EXPECT_EQ(FieldText(comment.Text).size(), 299u);
}

TEST(RecordCodec, DecodingKeepsTheResourceGridAndDropsEveryConnectionLink) {
  const Bytes ones(kResourceBytes, 0xFF);

  OccupancyGrid grid;
  Resource resource{};
  resource.Occupancy = grid.data();
  DecodeRecord(Image<kResourceBytes>(ones), resource);
  // The Occupancy pointer set before decoding is still there afterwards, so it is not taken from
  // the image.
  EXPECT_EQ(resource.Occupancy, grid.data());

  Connection connection{};
  connection.Members = {4, -1};
  connection.Grid.resize(6);
  DecodeRecord(Image<kConnectionBytes>(ones), connection);
  // Members and Grid are emptied, and Flexible, Rows and Columns become zero whatever the bytes
  // hold. BackgroundColour is read, so four 0xFF bytes give -1.
  EXPECT_TRUE(connection.Members.empty());
  EXPECT_TRUE(connection.Grid.empty());
  EXPECT_EQ(connection.Flexible, 0);
  EXPECT_EQ(connection.Rows, 0);
  EXPECT_EQ(connection.Columns, 0);
  EXPECT_EQ(connection.BackgroundColour, -1);
}

}  // namespace
}  // namespace zuriplan
