/*
 * Converts one session record of a legacy solution file, of any layout from letter "4" to "G",
 * into a Session. ToWorkRecord first lays the record's bytes into the 78-byte layout of letters
 * "E" to "G" through the letter's table of field moves, leaving defaults where the letter has no
 * field. ConvertLegacySession then reads every field from that one layout, so only the move tables
 * differ per letter. Abbreviations are looked up in the model, whose lines must already carry
 * their connection numbers, because letters from "B" on find their line by that number and older
 * letters copy it from the line.
 */
#include "model/legacy_session.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>

#include "model/legacy_data_layout.h"
#include "model/legacy_record.h"
#include "model/lookups.h"
#include "platform/text/cp850.h"

namespace zuriplan {
namespace {

// Every letter's record is first laid into the record of letters "E" to "G": nine abbreviations
// of 5 bytes (subject, group, teacher, chosen teacher, room, chosen room, hand-set group, teacher
// and room), then the numbers at the offsets below.
constexpr std::size_t kWorkRecordBytes = 78;
constexpr std::size_t kAbbrevBytes = 5;
constexpr int kAbbrevs = 9;
enum WorkOffset : std::size_t {
  kNextMemberAt = 46,
  kFlagsAt = 48,
  kStartCellAt = 50,
  kLengthAt = 52,
  kPupilsAt = 54,
  kKindAt = 56,
  kConnectionAt = 58,
  kUnitShiftAt = 60,
  kUnitIndexAt = 62,
  kBlockUnitsAt = 64,
  kBlockIdAt = 66,
  kLevelAt = 70,
  kFlexConnectionAt = 72,
  kSplitAt = 74,
  kGridRowAt = 75,
  kGridColumnAt = 76,
};

// Bytes of a letter's record copied to the work record.
struct FieldMove {
  // From and To are byte offsets in the letter's record and in the work record; a move whose
  // source runs past a short record copies only the bytes that are there.
  std::size_t From, To, Size;
};

// Bytes 15 to 24 go to offset 20, so they land as abbreviations 4 and 5, room and chosen room.
// Abbreviation 3, the chosen teacher, stays blank, as do the three hand-set ones.
constexpr FieldMove kHourMoves[] = {  // "4".."8"; start and length are converted apart
    {0, 0, 15},        {15, 20, 10},       {25, kNextMemberAt, 2},
    {27, kFlagsAt, 1}, {30, kPupilsAt, 2}, {32, kKindAt, 1}};
constexpr std::size_t kStartHourAt = 28, kHoursAt = 29;
constexpr FieldMove kMoves9[] = {{0, 0, 15},         {15, 20, 10},          {25, kNextMemberAt, 2},
                                 {27, kFlagsAt, 1},  {28, kStartCellAt, 2}, {30, kLengthAt, 1},
                                 {31, kPupilsAt, 2}, {33, kKindAt, 1}};
// Letter "A" carries the first six abbreviations in place (30 bytes) but no connection, unit or
// block fields, so those keep their defaults.
constexpr FieldMove kMovesA[] = {
    {0, 0, 30},         {30, kNextMemberAt, 2}, {32, kFlagsAt, 1}, {33, kStartCellAt, 2},
    {35, kLengthAt, 1}, {36, kPupilsAt, 2},     {38, kKindAt, 1}};
// From "B" on, byte 32 is passed over, and the connection number, unit index and block id are
// carried.
constexpr FieldMove kMovesBC[] = {{0, 0, 30},
                                  {30, kNextMemberAt, 2},
                                  {33, kFlagsAt, 1},
                                  {34, kStartCellAt, 2},
                                  {36, kLengthAt, 1},
                                  {37, kPupilsAt, 2},
                                  {39, kKindAt, 1},
                                  {40, kConnectionAt, 2},
                                  {42, kUnitIndexAt, 2},
                                  {44, kBlockIdAt, 2}};
// Letter "D" carries all nine abbreviations and the connection level; byte 64 is not moved but
// read apart as the flexible mark.
constexpr FieldMove kMovesD[] = {{0, 0, 45},
                                 {45, kNextMemberAt, 2},
                                 {48, kFlagsAt, 1},
                                 {49, kStartCellAt, 2},
                                 {51, kLengthAt, 1},
                                 {52, kPupilsAt, 2},
                                 {55, kKindAt, 1},
                                 {57, kConnectionAt, 2},
                                 {59, kUnitIndexAt, 2},
                                 {61, kBlockIdAt, 2},
                                 {65, kLevelAt, 2}};
constexpr std::size_t kFlexibleMarkAtD = 64;
constexpr FieldMove kMovesEG[] = {{0, 0, kWorkRecordBytes}};

// Letters compare in ASCII order, where "4".."9" lie below "A".."G", so this chain of ranges picks
// one table per letter.
std::span<const FieldMove> MovesOf(char letter) {
  if (letter <= '8') return kHourMoves;
  if (letter == '9') return kMoves9;
  if (letter == 'A') return kMovesA;
  if (letter <= 'C') return kMovesBC;
  if (letter == 'D') return kMovesD;
  return kMovesEG;
}

using WorkRecord = std::array<char, kWorkRecordBytes>;

void PutInt16(WorkRecord& work, std::size_t at, int value) {
  work[at] = static_cast<char>(value & 0xFF);
  work[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

WorkRecord ToWorkRecord(std::string_view record, char letter) {
  // Zero-filled, so any field that no move reaches reads as zero or as a blank abbreviation.
  WorkRecord work{};
  // The defaults go in before the moves, so only letters whose moves cover these offsets replace
  // them; for "E".."G" the whole record overwrites them.
  for (const std::size_t at : {kConnectionAt, kBlockIdAt, kLevelAt, kFlexConnectionAt})
    PutInt16(work, at, kNone);
  PutInt16(work, kBlockUnitsAt, 1);
  for (const FieldMove& move : MovesOf(letter)) {
    const std::string_view bytes = LegacyRecord(record).Bytes(move.From, move.Size);
    // Copies bytes.size(), which is less than move.Size when the record ends early, so the
    // defaults stay behind it.
    std::memcpy(work.data() + move.To, bytes.data(), bytes.size());
  }
  if (letter <= '8') {
    const LegacyRecord hours(record);
    const uint8_t start = hours.Byte(kStartHourAt);
    // A start hour of 3 gives cell 6; 255 means unplaced and becomes kFreeCell.
    PutInt16(work, kStartCellAt, start == 255 ? kFreeCell : 2 * start);
    // Capped at 255 because the length is one byte: 4 hours give 8 cells, but 200 hours give 255
    // rather than 400.
    work[kLengthAt] = static_cast<char>(std::min(2 * hours.Byte(kHoursAt), 255));
  }
  return work;
}

// Blanks are trimmed before the conversion, so only an ASCII space counts as padding.
std::string TrimmedAbbrev(const LegacyRecord& work, int index, bool oem) {
  std::string abbrev(work.Text(kAbbrevBytes * index, kAbbrevBytes));
  while (!abbrev.empty() && abbrev.back() == ' ') abbrev.pop_back();
  if (oem) Cp850ToCp1252InPlace(abbrev.data(), abbrev.size());
  return abbrev;
}

bool IsConnectionNumber(int16_t number) { return number >= 1 && number <= 999; }

}  // namespace

// The width sets how far the cursor moves per record, so it must match the file's layout even
// where the letter's moves stop short of it.
std::size_t LegacySessionRecordBytes(char letter) {
  if (!LetterIn(letter, '4', 'G')) return 0;
  if (letter <= '8') return 33;
  if (letter == '9') return 34;
  if (letter == 'A') return 39;
  if (letter <= 'C') return 48;
  return letter == 'D' ? 67 : kWorkRecordBytes;
}

Session ConvertLegacySession(std::string_view record, char letter, const TimetableModel& model) {
  const WorkRecord bytes = ToWorkRecord(record, letter);
  const LegacyRecord work(std::string_view(bytes.data(), bytes.size()));
  std::array<std::string, kAbbrevs> abbrevs;
  // Only the first six were ever written in code page 850.
  for (int i = 0; i < kAbbrevs; ++i) abbrevs[i] = TrimmedAbbrev(work, i, letter < 'B' && i < 6);
  const auto& [subject, group, teacher, chosenTeacher, room, chosenRoom, handGroup, handTeacher,
               handRoom] = abbrevs;

  Session session = EmptySession();
  session.NextMember = work.Int16(kNextMemberAt);
  // Only the fixed and marked bits are kept; any other bit in the byte is dropped.
  session.Flags = work.Byte(kFlagsAt) & (kFixedFlag | kMarkedFlag);
  session.StartCell = work.Int16(kStartCellAt);
  session.Length = static_cast<int8_t>(work.Byte(kLengthAt));
  session.Pupils = work.Int16(kPupilsAt);
  session.Kind = static_cast<char>(work.Byte(kKindAt));
  session.ConnectionNumber = work.Int16(kConnectionAt);
  session.UnitShift = work.Int16(kUnitShiftAt);
  session.UnitIndex = work.Int16(kUnitIndexAt);
  session.BlockUnits = work.Int16(kBlockUnitsAt);
  session.BlockId = work.Int16(kBlockIdAt);
  session.ConnectionLevel = work.Int16(kLevelAt);
  session.FlexConnectionNumber = work.Int16(kFlexConnectionAt);
  session.Split = work.Byte(kSplitAt);
  session.GridRow = work.Byte(kGridRowAt);
  session.GridColumn = work.Byte(kGridColumnAt);
  // Up to "D", a connection number outside 1..999 becomes none, and this must happen before the
  // line lookup that uses it.
  if (letter <= 'D' && !IsConnectionNumber(session.ConnectionNumber))
    session.ConnectionNumber = static_cast<int16_t>(kNone);

  session.Assignment =
      letter > 'A' ? FindAssignmentByKey(model, subject, group, teacher, session.ConnectionNumber)
                   : FindAssignment(model, subject, group, teacher);
  session.Subject = FindSubjectName(model, subject, -1);
  session.Group = FindResourceByAbbrev(model.Groups, group, -1);
  session.Teacher = FindResourceByAbbrev(model.Teachers, teacher, -1);
  session.ChosenTeacher = session.SavedTeacher =
      FindResourceByAbbrev(model.Teachers, chosenTeacher, -1);
  session.Room = FindResourceByAbbrev(model.Rooms, room, -1);
  session.ChosenRoom = session.SavedRoom = FindResourceByAbbrev(model.Rooms, chosenRoom, -1);
  session.OverrideGroup = FindResourceByAbbrev(model.Groups, handGroup, -1);
  session.OverrideTeacher = FindResourceByAbbrev(model.Teachers, handTeacher, -1);
  session.OverrideRoom = FindResourceByAbbrev(model.Rooms, handRoom, -1);

  const Assignment* line = model.AssignmentAt(session.Assignment);
  // Letters below "B" store no usable connection number, so it is taken from the found line, or
  // set to none when no line matched.
  if (letter < 'B')
    session.ConnectionNumber = line != nullptr ? line->ConnectionNumber : int16_t{kNone};
  // The mark is read from the original record because the work record has no field for it. The
  // number moves to FlexConnectionNumber only after the line lookup has used it.
  if (letter == 'D' && LegacyRecord(record).Byte(kFlexibleMarkAtD) == 'F') {
    session.FlexConnectionNumber = session.ConnectionNumber;
    session.ConnectionNumber = static_cast<int16_t>(kNone);
  }
  // As the organiser gives it, so that no session points at teacher-assignment row 0 by default.
  const AssignmentExtra* extra = model.AssignmentExtraAt(session.Assignment);
  session.TeacherAssignmentLine = extra != nullptr ? extra->TeacherAssignmentLine : kNone;
  return session;
}

}  // namespace zuriplan
