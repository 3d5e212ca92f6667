/*
 * Fills the timetable model from a legacy data file image by stepping a LegacyCursor through its
 * sections in file order. The order is subject names, then groups, teachers and rooms with their
 * availability blocks, then assignment lines, and then teacher assignments, the comment and
 * connection colours where the letter has them. Field offsets come from small per-letter tables.
 * Lines look up subjects and resources by abbreviation, so those tables must be read first. Check
 * must accept an image before Read is given it; Read then converts old texts, numbers rows, resets
 * the empty solution and marks the data set loaded.
 */
#include "model/legacy_data_reader.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>

#include "model/colours.h"
#include "model/data_file_read_steps.h"
#include "model/data_file_repair.h"
#include "model/legacy_data_layout.h"
#include "model/legacy_record.h"
#include "model/legacy_texts.h"
#include "model/loaded_data_set.h"
#include "model/lookups.h"

namespace zuriplan {
namespace {

constexpr std::size_t kNoField = static_cast<std::size_t>(-1);
constexpr std::size_t kAbbrevBytes = 5;
constexpr std::size_t kRestrictionBytes = 41;

void ReadSubjectNames(LegacyCursor& in, const LegacyDataHeader& header, std::size_t width,
                      TimetableModel& model) {
  // Records of 26 or 27 bytes hold a 21-byte name and wider ones a 41-byte name; widths 56 and 68
  // add a 9-byte abbreviation after the short one.
  const std::size_t nameBytes = width <= 27 ? 21 : 41;
  const bool hasAbbrev8 = width >= 56;
  // The weight byte follows the texts: width 27 reads it at 26, width 47 at 46, and widths 56 and
  // 68 at 55; it is read as a signed byte.
  const std::size_t weightAt = nameBytes + kAbbrevBytes + (hasAbbrev8 ? 9 : 0);
  for (int slot = 0; slot < header.SubjectNames; ++slot) {
    const LegacyRecord record = in.Next(width);
    SubjectName& name = model.SubjectNames[slot];
    name.Id = slot;
    SetFieldText(name.Name, record.Text(0, nameBytes));
    SetFieldText(name.Abbrev, record.Text(nameBytes, kAbbrevBytes));
    if (hasAbbrev8) SetFieldText(name.Abbrev8, record.Text(nameBytes + kAbbrevBytes, 9));
    // The oldest records have no weighting: every subject weighs 1.
    name.Weight = width == 26 ? 1 : static_cast<int8_t>(record.Byte(weightAt));
    // Only the 68-byte records carry colours, at 56, 60 and 64; the others get theirs from
    // GiveNewSubjectColours.
    if (width == 68) {
      name.BackgroundColour = record.Int32(56);
      name.BackgroundStyle = record.Int32(60);
      name.FontColour = record.Int32(64);
    } else {
      GiveNewSubjectColours(model, slot, name);
    }
  }
  model.SubjectNameCount = header.SubjectNames;
}

// Where a resource record of a letter keeps its fields; kNoField for one it lacks.
struct ResourceFields {
  std::size_t RowAt, NameAt, NameBytes, AbbrevAt, LimitsAt, DepartmentAt, RestrictionsAt;
};

ResourceFields ResourceFieldsOf(char letter) {
  // Up to "9" the record has a 20-byte name, the abbreviation at 21 and the limits at 26. "A" and
  // "B" widen the name to 40 and add restrictions. Later letters start with a 2-byte row number
  // and move the other fields two bytes on.
  if (letter <= '9') return {kNoField, 0, 20, 21, 26, kNoField, kNoField};
  if (letter <= 'B') return {kNoField, 0, 40, 41, 46, kNoField, 49};
  return {0, 2, 40, 43, 48, 50, 92};
}

// Over a record the common start has emptied. A group's name bytes are its shift, level, course
// and letter, so the name is copied as bytes, not as a text.
void ReadResourceRecord(const LegacyRecord& record, const ResourceFields& fields, int slot,
                        Resource& resource) {
  resource.Id = slot;
  if (fields.RowAt != kNoField) resource.LineNumber = record.Int16(fields.RowAt);
  const std::string_view name = record.Bytes(fields.NameAt, fields.NameBytes);
  std::memcpy(resource.Name, name.data(), name.size());
  SetFieldText(resource.Abbrev, record.Text(fields.AbbrevAt, 4));
  // The daily maximum (or the pupils) in the low byte, the daily minimum in the high byte.
  const int16_t limits = record.Int16(fields.LimitsAt);
  // Limits of 773 give a maximum of 773 % 256 = 5 and a minimum of 773 / 256 = 3.
  resource.MaxHours = limits % 256;
  resource.MinHours = limits / 256;
  if (fields.DepartmentAt != kNoField)
    SetFieldText(resource.Department, record.Text(fields.DepartmentAt, 41));
  if (fields.RestrictionsAt != kNoField)
    SetFieldText(resource.Restrictions, record.Text(fields.RestrictionsAt, kRestrictionBytes));
}

// Letters up to "8" keep one code per hour, for both its halves.
void ReadAvailability(const LegacyRecord& block, std::size_t bytes, char letter,
                      Resource& resource) {
  // Cells past the block stay "." when the block is shorter than the grid.
  std::fill(std::begin(resource.Availability), std::end(resource.Availability), '.');
  for (std::size_t i = 0; i < bytes; ++i) {
    const char code = static_cast<char>(block.Byte(i));
    // Before "9", byte 3 fills half-hour cells 6 and 7.
    if (letter > '8')
      resource.Availability[i] = code;
    else
      resource.Availability[2 * i] = resource.Availability[2 * i + 1] = code;
  }
}

void SetGroupField([[maybe_unused]] Resource& group, char* field, int size, std::string_view text) {
  // The field must lie within the group's Name, which holds the level, course and letter.
  assert(field >= group.Name && field + size <= group.Name + sizeof group.Name);
  SetFieldText(field, static_cast<std::size_t>(size), text);
}

// Letter "9" kept the group's course and letter at the start of its name and its level from the
// seventh character on.
void ReshapeGroupName(Resource& group) {
  // The name is copied out first, since the fields are then written over the cleared Name.
  const std::string name(FieldText(group.Name, 20));
  std::memset(group.Name, 0, sizeof group.Name);
  if (name.empty()) return;
  const std::size_t n = name.size();
  // For "ABCDEFGH" the level is "GH", the course "ABCDEFG" and the letter "H"; a name of six
  // characters or fewer gives no level.
  SetGroupField(group, group.Level(), Resource::kLevelSize, n > 6 ? name.substr(6) : "");
  SetGroupField(group, group.Course(), Resource::kCourseSize, name.substr(0, n - 1));
  SetGroupField(group, group.GroupLetter(), Resource::kGroupLetterSize, name.substr(n - 1));
}

// Level, course and letter from an abbreviation such as "3B" or "1ESA".
void GroupFieldsFromAbbrev(Resource& group) {
  const std::string_view abbrev = FieldText(group.Abbrev);
  const std::size_t n = abbrev.size();
  if (n == 0) return;
  // Four characters take a two-character level: "1ESA" gives level "1E", course "S" and letter
  // "A"; "3B" gives level "3", course "3" and letter "B".
  SetGroupField(group, group.Level(), Resource::kLevelSize, abbrev.substr(0, n == 4 ? 2 : 1));
  SetGroupField(group, group.Course(), Resource::kCourseSize, abbrev.substr(n <= 2 ? 0 : n - 2, 1));
  SetGroupField(group, group.GroupLetter(), Resource::kGroupLetterSize, abbrev.substr(n - 1));
}

void ShapeGroup(Resource& group, char letter) {
  // Up to "8" the name is cleared, so the fields always come from the abbreviation; from "A" on,
  // the bytes stay as read.
  if (letter <= '8')
    std::memset(group.Name, 0, sizeof group.Name);
  else if (letter == '9')
    ReshapeGroupName(group);
  // The abbreviation is consulted only when all three fields begin empty.
  const bool noFields =
      group.Level()[0] == 0 && group.Course()[0] == 0 && group.GroupLetter()[0] == 0;
  if (noFields) GroupFieldsFromAbbrev(group);
}

void ReadResources(LegacyCursor& in, const LegacyDataHeader& header, const LegacyDataLayout& layout,
                   ResourceTable& table, int count) {
  const char letter = header.Letter;
  const ResourceFields fields = ResourceFieldsOf(letter);
  // All of a table's records come before its availability blocks, which follow in the same slot
  // order.
  for (int slot = 0; slot < count; ++slot)
    ReadResourceRecord(in.Next(layout.Resource), fields, slot, table[slot]);
  table.Count = count;
  for (int slot = 0; slot < count; ++slot) {
    Resource& resource = table[slot];
    ReadAvailability(in.Next(layout.Availability), layout.Availability, letter, resource);
    if (table.Kind == ResourceKind::Group) ShapeGroup(resource, letter);
    // Teachers of letter "2" take the header's daily limits in place of their record's.
    if (table.Kind == ResourceKind::Teacher && letter == '2') {
      resource.MaxHours = header.Week.TeacherMaxHours;
      resource.MinHours = header.Week.TeacherMinHours;
    }
  }
}

// Where a line record of a letter keeps its fields; kNoField for one it lacks.
struct LineFields {
  std::size_t HoursAt;
  bool HoursAsNumber;
  std::size_t PatternAt, PatternBytes, PupilsAt, KindAt, ConnectionAt;
  std::size_t FlexConnectionAt, ConnectionKindAt, LevelAt;
  std::size_t ConnectedAt, ConnectedBytes, RestrictionsAt;
};

// Letters up to "8" keep the hours as a number and patterns of 8 bytes. "9" to "C" widen patterns
// to 15, add restrictions and move some fields a few bytes along. "D" adds the connection kind and
// level. Later letters widen patterns to 29 and add the flexible connection number.
LineFields LineFieldsOf(char letter) {
  if (letter <= '8')
    return {20, true, 21, 8, 29, 31, 32, kNoField, kNoField, kNoField, 34, 8, kNoField};
  if (letter <= 'A')
    return {20, false, 24, 15, 39, 41, 42, kNoField, kNoField, kNoField, 44, 15, 59};
  if (letter == 'B')
    return {20, false, 24, 15, 40, 42, 44, kNoField, kNoField, kNoField, 46, 15, 61};
  if (letter == 'C')
    return {21, false, 25, 15, 40, 42, 44, kNoField, kNoField, kNoField, 46, 15, 61};
  if (letter == 'D') return {21, false, 25, 15, 40, 42, 44, kNoField, 46, 48, 50, 15, 65};
  return {21, false, 25, 29, 54, 56, 58, 60, 62, 64, 66, 29, 95};
}

// Letter "9" wrote the days of a restriction code as digits "1".."9"; they are letters now.
void ReletterRestrictionDays(Assignment& line) {
  for (std::size_t i = 0; i < sizeof line.Restrictions; i += 4) {
    char& day = line.Restrictions[i];
    // Adding 16 turns "1" into "A" and "9" into "I"; a day sits in every fourth byte.
    if (day >= '1' && day <= '9') day = static_cast<char>(day + 16);
  }
}

void ReadLine(const LegacyRecord& record, const LineFields& fields, char letter, int slot,
              TimetableModel& model) {
  Assignment& line = model.Assignments[slot];
  // The line is cleared first, so any field a letter lacks keeps its cleared value.
  ClearAssignment(line);
  line.Id = slot;
  SetFieldText(line.SubjectAbbrev, record.Text(0, kAbbrevBytes));
  SetFieldText(line.GroupAbbrev, record.Text(5, kAbbrevBytes));
  SetFieldText(line.TeacherAbbrev, record.Text(10, kAbbrevBytes));
  SetFieldText(line.RoomAbbrev, record.Text(15, kAbbrevBytes));
  // Up to "8" the hours are a byte, so 3 becomes the text "3".
  SetFieldText(line.Hours, fields.HoursAsNumber ? std::to_string(record.Byte(fields.HoursAt))
                                                : std::string(record.Text(fields.HoursAt, 4)));
  SetFieldText(line.SessionPattern, record.Text(fields.PatternAt, fields.PatternBytes));
  line.Pupils = record.Int16(fields.PupilsAt);
  line.Kind = static_cast<char>(record.Byte(fields.KindAt));
  line.ConnectionNumber = record.Int16(fields.ConnectionAt);
  if (fields.FlexConnectionAt != kNoField)
    line.FlexConnectionNumber = record.Int16(fields.FlexConnectionAt);
  if (fields.ConnectionKindAt != kNoField)
    line.LegacyConnectionKind = record.Byte(fields.ConnectionKindAt);
  if (fields.LevelAt != kNoField) line.ConnectionLevel = record.Int16(fields.LevelAt);
  SetFieldText(line.ConnectedPattern, record.Text(fields.ConnectedAt, fields.ConnectedBytes));
  if (fields.RestrictionsAt != kNoField)
    SetFieldText(line.Restrictions, record.Text(fields.RestrictionsAt, kRestrictionBytes));

  // Letter "D" kept a flexible connection's number with the kind "F".
  if (letter == 'D' && line.LegacyConnectionKind == 'F') {
    line.FlexConnectionNumber = line.ConnectionNumber;
    line.ConnectionNumber = static_cast<int16_t>(kNone);
  }
  if (letter == '9') ReletterRestrictionDays(line);
  // Subjects and resources are looked up by abbreviation, which is why their sections are read
  // before the lines.
  line.Subject = FindSubjectName(model, FieldText(line.SubjectAbbrev), -1);
  line.Group = FindResourceByAbbrev(model.Groups, FieldText(line.GroupAbbrev), -1);
  line.Teacher = FindResourceByAbbrev(model.Teachers, FieldText(line.TeacherAbbrev), -1);
  line.Room = FindResourceByAbbrev(model.Rooms, FieldText(line.RoomAbbrev), -1);
  RepairAssignment(line);
}

void ReadLines(LegacyCursor& in, const LegacyDataHeader& header, std::size_t width,
               TimetableModel& model) {
  const LineFields fields = LineFieldsOf(header.Letter);
  for (int slot = 0; slot < header.Assignments; ++slot)
    ReadLine(in.Next(width), fields, header.Letter, slot, model);
  model.AssignmentCount = header.Assignments;
}

// Subject and teachers by abbreviation; a teacher that names none leaves its column empty. The
// use counters are not kept: the data set is read without its solution.
void ReadTeacherAssignments(LegacyCursor& in, const LegacyDataHeader& header, std::size_t width,
                            TimetableModel& model) {
  for (int slot = 0; slot < header.TeacherAssignments; ++slot) {
    const LegacyRecord record = in.Next(width);
    TeacherAssignment& row = model.TeacherAssignments[slot];
    ClearTeacherAssignment(row);
    row.Id = slot;
    const int32_t subject = FindSubjectName(model, record.Text(0, kAbbrevBytes), -1);
    // An unknown subject leaves the row's subject as it was cleared.
    if (IsReal(subject, kSubjectNameCapacity)) {
      row.Subject = subject;
      SetFieldText(row.SubjectAbbrev, FieldText(model.SubjectNames[subject].Abbrev));
    }
    SetFieldText(row.Level, record.Text(5, 6));
    SetFieldText(row.Course, record.Text(11, 4));
    // Teacher t's abbreviation sits at 15 + 5t and its group count at 65 + t, so teacher 2 is at
    // 25 and 67.
    for (int t = 0; t < kTeachersPerAssignment; ++t) {
      const std::string_view abbrev = record.Text(15 + kAbbrevBytes * t, kAbbrevBytes);
      const int32_t teacher = FindResourceByAbbrev(model.Teachers, abbrev, -1);
      if (!IsReal(teacher, kResourceCapacity)) continue;
      row.Teachers[t] = teacher;
      SetFieldText(row.TeacherAbbrevs[t], FieldText(model.Teachers[teacher].Abbrev));
      row.GroupCounts[t] = static_cast<int8_t>(record.Byte(65 + t));
    }
  }
  model.TeacherAssignmentCount = header.TeacherAssignments;
}

// Only the colours: the member lists and grids stay empty until the connections are rebuilt.
void ReadConnections(LegacyCursor& in, std::size_t width, TimetableModel& model) {
  // Each connection slot takes one record; its first four bytes are skipped and the colours are
  // read from 4, 8 and 12.
  for (Connection& connection : model.Connections) {
    const LegacyRecord record = in.Next(width);
    connection.BackgroundColour = record.Int32(4);
    connection.BackgroundStyle = record.Int32(8);
    connection.FontColour = record.Int32(12);
  }
}

// HalfHourMode comes from the header, and the view options are zeroed before any section is read.
void StartOptions(const LegacyDataHeader& header, GeneralParameters& parameters) {
  parameters.HalfHourMode = header.HalfHourMode;
  parameters.CrossTableView = 0;
  parameters.UndeterminedTeachers = 0;
  parameters.UndeterminedRooms = 0;
  parameters.FlexibleConnections = 0;
  parameters.PreferenceMacros = 0;
}

// Letters below "C" had no row numbers: the rows count in tens.
void NumberResourceRows(ResourceTable& table) {
  // Slot 0 becomes row 10 and slot 4 row 50.
  for (int slot = 0; slot < table.Count; ++slot) table[slot].LineNumber = 10 * (slot + 1);
}

}  // namespace

// The week is written only when the image is accepted.
DataFileRefusal LegacyDataReader::Check(std::string_view image, DataFileWeek& week) {
  const std::optional<LegacyDataHeader> header = ScanLegacyDataHeader(image);
  if (!header) return DataFileRefusal::Incompatible;
  const DataFileRefusal refusal = CheckLegacyDataImage(image, *header);
  if (refusal == DataFileRefusal::None) week = header->Week;
  return refusal;
}

void LegacyDataReader::Read(std::string_view image, DataFileContext& context) {
  const std::optional<LegacyDataHeader> header = ScanLegacyDataHeader(image);
  // Check must already have accepted the image; without asserts, an unreadable header just leaves
  // the model unread.
  assert(header && CheckLegacyDataImage(image, *header) == DataFileRefusal::None);
  if (!header) return;
  TimetableModel& model = context.Model;
  const char letter = header->Letter;
  const LegacyDataLayout layout = LegacyLayoutOf(*header);
  StartOptions(*header, model.Parameters);
  // The cursor starts at the first section, one byte past the header's last integer.
  LegacyCursor in(image, header->SectionsStart);

  ReadSubjectNames(in, *header, layout.SubjectName, model);
  ReadResources(in, *header, layout, model.Groups, header->Groups);
  ReadResources(in, *header, layout, model.Teachers, header->Teachers);
  // Departments are added once the teachers are read and before the rooms follow.
  AddTeacherDepartments(model, context.Services);
  ReadResources(in, *header, layout, model.Rooms, header->Rooms);
  ReadLines(in, *header, layout.Assignment, model);
  if (layout.TeacherAssignment != 0)
    ReadTeacherAssignments(in, *header, layout.TeacherAssignment, model);
  // The comment is copied as raw bytes.
  if (layout.DataComment != 0) {
    const std::string_view comment = in.Next(layout.DataComment).Bytes(0, layout.DataComment);
    std::copy(comment.begin(), comment.end(), model.DataComment.begin());
  }
  if (layout.Connection != 0) ReadConnections(in, layout.Connection, model);

  // Texts of letters before "B" are converted, and rows of letters before "C" numbered, only after
  // every section is read.
  if (letter < 'B') ConvertLegacyTexts(model);
  if (letter < 'C')
    for (ResourceTable* table : {&model.Groups, &model.Teachers, &model.Rooms})
      NumberResourceRows(*table);
  // After the conversion, so that a half sign written in code page 850 counts.
  SetOptionsShownByData(model);

  // No solution comes with the data: the empty session as the current reader leaves it, so
  // that the empty solution is the same whichever reader gave it (a save and reopen keep it).
  for (int s = 0; s <= model.LastSession; ++s) RepairSession(model.Sessions[s], model.Parameters);

  // The data set is marked loaded with no solution before the opened notice goes out.
  MarkDataSetLoaded(context.State, model.Flags, {.SolutionPresent = false});
  context.Services.DataFileOpened();
}

}  // namespace zuriplan
