// The records of the timetable model. Their field order and widths follow the data file's stored
// layouts (see record_codec.h, which writes every field at its stored offset); in memory the links
// to grids and member lists are real pointers or containers and may differ in size.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zuriplan {

// Sentinels shared by every table and lookup.
inline constexpr int32_t kNone = 29999;    // free record, reference to nothing
inline constexpr int32_t kOpen = 29998;    // "*" abbreviation: undetermined teacher, open room list
inline constexpr int32_t kFreeCell = -1;   // free cell, unplaced session, free cell text
inline constexpr int32_t kFreedCell = -2;  // teacher or room cell freed by a removal

// True when index reaches a real record of a table of the given capacity.
constexpr bool IsReal(int64_t index, int64_t capacity) { return index >= 0 && index < capacity; }

inline constexpr int kSubjectNameCapacity = 1200;
inline constexpr int kResourceCapacity = 400;  // each of groups, teachers, rooms
inline constexpr int kAssignmentCapacity = 6000;
inline constexpr int kTeacherAssignmentCapacity = 500;
inline constexpr int kSessionCapacity = 12000;
inline constexpr int kCellTextCapacity = 3000;
inline constexpr int kConnectionCapacity = 1000;
inline constexpr int kResourceCommentCapacity = 3 * kResourceCapacity;
inline constexpr int kCommentTextSize = 1200;   // data comment and solution comment
inline constexpr int kCommentBufferSize = 300;  // one resource comment
inline constexpr int kMaxDays = 7;
inline constexpr int kMaxHours = 20;
inline constexpr int kWeekCells = kMaxDays * kMaxHours * 2;  // 280 half-hour cells
inline constexpr int kPaletteSize = 24;
inline constexpr int kTeachersPerAssignment = 10;
inline constexpr char kHalfSign = '\xBD';  // "½" in Windows-1252

// Which of the three resource tables a record belongs to. The numbered orders that views, loads
// and cell layouts use have enums of their own.
enum class ResourceKind { Group, Teacher, Room };

using OccupancyGrid = std::array<int32_t, kWeekCells>;

struct SubjectName {
  int32_t Id;
  char Name[41];
  char Abbrev[5];
  char Abbrev8[9];
  int8_t Weight;
  int32_t BackgroundColour;  // 0x00BBGGRR
  int32_t BackgroundStyle;
  int32_t FontColour;
};

struct Resource {
  int32_t Id;
  int32_t LineNumber;
  char Name[41];  // groups overlay Shift, Level, Course and GroupLetter on these bytes
  char Abbrev[5];
  int32_t MaxHours;  // teachers: most hours per day; groups and rooms: pupils or places
  int32_t MinHours;
  char Department[41];  // teachers: department; rooms: building (first letter used)
  char Restrictions[41];
  char Availability[kWeekCells];
  int32_t* Occupancy;  // the slot's own grid; survives every clear and every file read

  // The group overlay of Name, at the stored offsets 8, 10, 16 and 20.
  static constexpr int kShiftSize = 2, kLevelSize = 6, kCourseSize = 4, kGroupLetterSize = 2;
  char* Shift() { return Name; }
  char* Level() { return Name + 2; }
  char* Course() { return Name + 8; }
  char* GroupLetter() { return Name + 12; }
  const char* Shift() const { return Name; }
  const char* Level() const { return Name + 2; }
  const char* Course() const { return Name + 8; }
  const char* GroupLetter() const { return Name + 12; }
};

struct Assignment {
  int32_t Id;
  char SubjectAbbrev[5];
  char GroupAbbrev[5];
  char TeacherAbbrev[5];  // a first "*" makes the teacher undetermined
  char RoomAbbrev[5];     // a "*" anywhere makes an open room list
  int32_t Subject;
  int32_t Group;
  int32_t Teacher;
  int32_t Room;
  char Building;
  char Hours[4];
  char SessionPattern[29];
  int16_t Pupils;
  char Kind;
  int16_t ConnectionNumber;
  int16_t FlexConnectionNumber;
  uint8_t LegacyConnectionKind;
  int16_t ConnectionLevel;
  char ConnectedPattern[29];
  char Restrictions[41];
};

inline constexpr int kMaxPatternEntries = 14;

// Derived per assignment line by the connection builder; never stored.
struct AssignmentExtra {
  int32_t LineNumber;
  int32_t TeacherAssignmentLine;
  int32_t SessionCount;
  int32_t ConnectedCount;
  int32_t WeeklySessions;
  uint8_t SessionLengths[kMaxPatternEntries + 1];    // half-hour counts, 0-terminated
  uint8_t ConnectedLengths[kMaxPatternEntries + 1];  // counts or '(' ')' '.', 0-terminated
  uint8_t InArrangement;
};

struct TeacherAssignment {
  int32_t Id;
  int32_t Subject;
  char SubjectAbbrev[5];
  char Level[6];
  char Course[5];
  int32_t Teachers[kTeachersPerAssignment];
  char TeacherAbbrevs[kTeachersPerAssignment][5];
  int8_t GroupCounts[kTeachersPerAssignment];
  uint8_t UseCounts[kTeachersPerAssignment];
};

// Session flag bits; only Fixed and Marked are stored.
inline constexpr uint8_t kFixedFlag = 1;
inline constexpr uint8_t kMarkedFlag = 2;
inline constexpr uint8_t kMovedFlag = 4;

struct Session {
  int32_t Assignment;  // kNone for an empty member of a connection ring
  int32_t Subject;
  int32_t Group;
  int32_t Teacher;
  int32_t ChosenTeacher;
  int32_t SavedTeacher;
  int32_t Room;
  int32_t ChosenRoom;
  int32_t SavedRoom;
  int32_t OverrideGroup;
  int32_t OverrideTeacher;
  int32_t OverrideRoom;
  int32_t TeacherAssignmentLine;
  int32_t NextMember;
  uint8_t Flags;
  int32_t StartCell;
  int8_t Length;
  int32_t Pupils;
  char Kind;
  int16_t UnitShift;
  int16_t UnitIndex;
  int16_t BlockUnits;
  int16_t BlockId;
  char Building;
  int16_t ConnectionNumber;
  int16_t FlexConnectionNumber;
  int16_t ConnectionLevel;
  uint8_t Split;
  uint8_t GridRow;
  uint8_t GridColumn;
  int32_t RegenerationMark;
};

inline constexpr int kCellTextLines = 5;

struct CellText {
  int16_t CellPosition;
  int32_t OwnerTeacher;
  int32_t OwnerGroup;
  int32_t OwnerRoom;
  char Lines[kCellTextLines][26];
};

struct ConnectionGridCell {
  int32_t Assignment;
  uint8_t Length;  // in the mark row: the column's mark
  int16_t UnitIndex;
  int16_t BlockUnits;
  int16_t UnitShift;
  int16_t BlockId;
  int32_t PlacedCell;
  int32_t BuiltSession;
};

struct Connection {
  std::vector<int32_t> Members;  // member count + 1 assignment indices, -1 filled; empty when none
  int32_t BackgroundColour;
  int32_t BackgroundStyle;
  int32_t FontColour;
  int32_t Flexible;
  std::vector<ConnectionGridCell> Grid;  // (Rows + 1) x Columns, row-major; empty when not built
  int32_t Rows;
  int32_t Columns;
};

struct ResourceComment {
  char OwnerKind;  // 'P' teacher, 'G' group, 'A' room
  int32_t OwnerIndex;
  char Text[kCommentBufferSize];
};

}  // namespace zuriplan
