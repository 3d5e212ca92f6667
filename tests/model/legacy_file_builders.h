// Legacy data, solution and cell-text files for the tests, laid out field by field in file order
// as each format letter wrote them, independently of the reader's own tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuriplan::testing {

// Appends the fields of a record in file order.
class RecordBytes {
 public:
  // The text, cut to width and zero-filled to it.
  RecordBytes& Text(std::string_view text, std::size_t width) {
    // Every call adds exactly width bytes: "MAT" at width 5 becomes "MAT" and two zero bytes, and
    // "NOBODY" at width 5 is cut to "NOBOD" with no terminating zero.
    bytes_ += std::string(text.substr(0, width));
    bytes_.append(width - std::min(text.size(), width), '\0');
    return *this;
  }
  // Only the low eight bits of value reach the file, so 255 is written as the byte 0xFF.
  RecordBytes& Byte(int value) {
    bytes_ += static_cast<char>(value);
    return *this;
  }
  // Little-endian: 2 * 256 + 5 = 517 is written as the bytes 05 02.
  RecordBytes& Int16(int value) { return Byte(value & 0xFF).Byte((value >> 8) & 0xFF); }
  RecordBytes& Int32(int32_t value) {
    // The high half is shifted as unsigned so a negative value gives its two's-complement bytes;
    // 0x00123456 is written as 56 34 12 00.
    return Int16(value & 0xFFFF).Int16(static_cast<int>((static_cast<uint32_t>(value) >> 16)));
  }
  RecordBytes& Skip(std::size_t bytes) {
    bytes_.append(bytes, '\0');
    return *this;
  }
  std::size_t Size() const { return bytes_.size(); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The magic of a legacy letter; character 11 "1" asks for the long subject names of "5".."B".
inline std::string LegacyMagic(char letter, std::string_view tail = ".10E") {
  // With the default tail, letter 'G' gives "VEMORA-VG.10E"; the tail's second character is what
  // PutSubject reads to choose a name width.
  return "VEMORA-V" + std::string(1, letter) + std::string(tail);
}

// A group's name area in the current layout: shift, level, course and letter.
inline std::string GroupNameArea(std::string_view shift, std::string_view level,
                                 std::string_view course, std::string_view letter) {
  // Fourteen bytes, each part zero-filled: ("M", "1ESO", "1", "A") gives "M", one zero, "1ESO",
  // two zeros, "1", three zeros, "A", one zero.
  RecordBytes area;
  area.Text(shift, 2).Text(level, 6).Text(course, 4).Text(letter, 2);
  return area.Bytes();
}

// Weight is written from letter "5" on, Abbrev8 from "C" on, and the colour, style and font colour
// only from "D" on.
struct LegacySubject {
  std::string Name, Abbrev, Abbrev8;
  int Weight = 3;
  int32_t Colour = 0x00112233, Style = 6, FontColour = 0x00FFFFFF;
};

// Row and Department are written only from letter "C" on and Restrictions from "A" on; Codes go
// into a separate availability block after all records of the table.
struct LegacyResource {
  LegacyResource(std::string name, std::string abbrev, int limits = 0, int row = 0,
                 std::string department = "", std::string restrictions = "", std::string codes = "")
      : Name(std::move(name)),
        Abbrev(std::move(abbrev)),
        Limits(limits),
        Row(row),
        Department(std::move(department)),
        Restrictions(std::move(restrictions)),
        Codes(std::move(codes)) {}

  std::string Name;  // bytes as stored: for groups of "A" and later, GroupNameArea
  std::string Abbrev;
  int Limits = 0;  // low byte maximum or pupils, high byte minimum
  int Row = 0;
  std::string Department, Restrictions;
  std::string Codes;  // availability from the first unit (hours up to "8", else halves); "." after
};

// Restrictions are written from letter "9" on, ConnectionKind and Level from "D" on, and
// FlexConnection only after "D".
struct LegacyLine {
  LegacyLine(std::string subject, std::string group, std::string teacher, std::string room)
      : Subject(std::move(subject)),
        Group(std::move(group)),
        Teacher(std::move(teacher)),
        Room(std::move(room)) {}

  std::string Subject, Group, Teacher, Room;
  int Hours = 4;  // written as text from "9" on
  std::string Pattern = "2 1 1";
  int Pupils = 28;
  char Kind = 'N';
  int Connection = 0, FlexConnection = 29999, Level = 29999;
  char ConnectionKind = 0;
  std::string Connected, Restrictions;
};

// Written only from letter "A" on, as 85 bytes: 15 for subject, level and course, then ten 5-byte
// teachers, ten group bytes and ten use bytes.
struct LegacyTeacherAssignment {
  LegacyTeacherAssignment(std::string subject, std::string level, std::string course)
      : Subject(std::move(subject)), Level(std::move(level)), Course(std::move(course)) {}

  std::string Subject, Level, Course;
  std::array<std::string, 10> Teachers;
  std::array<int, 10> Groups{}, Uses{};
};

// A data file of one legacy letter, written as that letter's layouts lay it out.
struct LegacyDataFile {
  char Letter = 'G';
  std::string MagicTail = ".10E";
  // These go into the header in a fixed order together with the table sizes; changing their order
  // changes what the reader sees.
  int Days = 5, Hours = 6, CutPairA = 0, CutPairB = 0, Max = 5, Min = 2, Cut3 = 0, Cut4 = 0;
  int HalfHours = 0;
  std::vector<LegacySubject> Subjects;
  std::vector<LegacyResource> Groups, Teachers, Rooms;
  std::vector<LegacyLine> Lines;
  std::vector<LegacyTeacherAssignment> TeacherAssignments;
  std::string Comment;
  std::vector<std::array<int32_t, 3>> Connections;  // colour, style, font colour; rest default

  // The magic, a space, then fifteen numbers each followed by a space; the counts come from the
  // vectors, so adding a record updates its count without further edits.
  std::string Header() const {
    std::string text = LegacyMagic(Letter, MagicTail) + ' ';
    const int values[] = {Days,
                          Hours,
                          CutPairA,
                          CutPairB,
                          Max,
                          Min,
                          static_cast<int>(Subjects.size()),
                          static_cast<int>(Groups.size()),
                          static_cast<int>(Teachers.size()),
                          static_cast<int>(Rooms.size()),
                          static_cast<int>(Lines.size()),
                          Cut3,
                          Cut4,
                          HalfHours,
                          static_cast<int>(TeacherAssignments.size())};
    // Each number, including the last, is followed by a space, so the binary image starts directly
    // after that space.
    for (const int value : values) text += std::to_string(value) + ' ';
    return text;
  }

  // File order: subjects; then for groups, teachers and rooms, their records followed by their
  // availability codes; lines; teacher-assignment rows from "A"; the 1200-byte comment from "4";
  // 1000 connection records from "D"; the text header goes in front.
  std::string Image() const {
    RecordBytes out;
    for (const LegacySubject& s : Subjects) PutSubject(out, s);
    // Characters compare by ASCII here and below, so digits come before letters: '4' < '9' < 'A' <
    // 'G'.
    for (const auto* table : {&Groups, &Teachers, &Rooms}) {
      for (const LegacyResource& r : *table) PutResource(out, r);
      // Five days of six hours give 30 units up to letter "8" and 60 half-hour units from "9" on.
      const std::size_t units = static_cast<std::size_t>(Days * Hours * (Letter > '8' ? 2 : 1));
      // The codes are padded with dots and then cut to the unit count, so "xo" with 30 units
      // becomes "xo" followed by 28 dots.
      for (const LegacyResource& r : *table) out.Text(r.Codes + std::string(units, '.'), units);
    }
    for (const LegacyLine& line : Lines) PutLine(out, line);
    if (Letter >= 'A')
      for (const LegacyTeacherAssignment& row : TeacherAssignments) PutTeacherAssignment(out, row);
    if (Letter >= '4') out.Text(Comment, 1200);
    // Always 1000 records of 16 bytes each, whatever the size of Connections; entries beyond it
    // are written as colour 0, style 5, font colour 0.
    if (Letter >= 'D')
      for (int k = 0; k < 1000; ++k) {
        const auto colours = k < static_cast<int>(Connections.size())
                                 ? Connections[k]
                                 : std::array<int32_t, 3>{0, 5, 0};
        out.Int32(0x7777).Int32(colours[0]).Int32(colours[1]).Int32(colours[2]);
      }
    return Header() + out.Bytes();
  }

 private:
  // Record sizes: 26 bytes up to "4"; 27 or 47 for "5" to "B", depending on the magic tail; 56 for
  // "C"; 68 from "D".
  void PutSubject(RecordBytes& out, const LegacySubject& s) const {
    if (Letter <= '4') {
      out.Text(s.Name, 21).Text(s.Abbrev, 5);
    } else if (Letter <= 'B') {
      out.Text(s.Name, MagicTail[1] == '0' ? 21 : 41).Text(s.Abbrev, 5).Byte(s.Weight);
    } else {
      out.Text(s.Name, 41).Text(s.Abbrev, 5).Text(s.Abbrev8, 9).Byte(s.Weight);
      if (Letter >= 'D') out.Int32(s.Colour).Int32(s.Style).Int32(s.FontColour);
    }
  }

  // Record sizes: 37 bytes up to "9", 98 for "A", 100 for "B" and 144 from "C"; Limits is always
  // two little-endian bytes.
  void PutResource(RecordBytes& out, const LegacyResource& r) const {
    if (Letter <= '9') {
      out.Text(r.Name, 20).Skip(1).Text(r.Abbrev, 4).Skip(1).Int16(r.Limits).Skip(9);
    } else if (Letter <= 'B') {
      out.Text(r.Name, 40).Skip(1).Text(r.Abbrev, 4).Skip(1).Int16(r.Limits).Skip(1);
      out.Text(r.Restrictions, 41).Skip(Letter == 'A' ? 8 : 10);
    } else {
      out.Int16(r.Row).Text(r.Name, 40).Skip(1).Text(r.Abbrev, 4).Skip(1).Int16(r.Limits);
      out.Text(r.Department, 41).Skip(1).Text(r.Restrictions, 41).Skip(11);
    }
  }

  // The four 5-byte abbreviations come first in every letter; after them the record is 42 bytes up
  // to "8", 100 for "9" and "A", 102 for "B" and "C", 106 for "D" and 136 later.
  void PutLine(RecordBytes& out, const LegacyLine& l) const {
    out.Text(l.Subject, 5).Text(l.Group, 5).Text(l.Teacher, 5).Text(l.Room, 5);
    const std::string hours = std::to_string(l.Hours);
    if (Letter <= '8') {
      // Up to "8" the hour count is one binary byte, not the text kept in hours.
      out.Byte(l.Hours).Text(l.Pattern, 8).Int16(l.Pupils).Byte(l.Kind).Int16(l.Connection);
      out.Text(l.Connected, 8);
    } else if (Letter <= 'A') {
      out.Text(hours, 4).Text(l.Pattern, 15).Int16(l.Pupils).Byte(l.Kind).Int16(l.Connection);
      out.Text(l.Connected, 15).Text(l.Restrictions, 41);
    } else if (Letter <= 'C') {
      // "B" and "C" both give 102 bytes but place the pad byte differently: "C" before the hour
      // text, "B" after the pattern.
      if (Letter == 'C') out.Skip(1);
      out.Text(hours, 4).Text(l.Pattern, 15);
      if (Letter == 'B') out.Skip(1);
      out.Int16(l.Pupils).Byte(l.Kind).Skip(1).Int16(l.Connection);
      out.Text(l.Connected, 15).Text(l.Restrictions, 41);
    } else if (Letter == 'D') {
      out.Skip(1).Text(hours, 4).Text(l.Pattern, 15).Int16(l.Pupils).Byte(l.Kind).Skip(1);
      out.Int16(l.Connection).Byte(l.ConnectionKind).Skip(1).Int16(l.Level);
      out.Text(l.Connected, 15).Text(l.Restrictions, 41);
    } else {
      out.Skip(1).Text(hours, 4).Text(l.Pattern, 29).Int16(l.Pupils).Byte(l.Kind).Skip(1);
      out.Int16(l.Connection).Int16(l.FlexConnection).Byte(l.ConnectionKind).Skip(1);
      out.Int16(l.Level).Text(l.Connected, 29).Text(l.Restrictions, 41);
    }
  }

  // The arrays always have ten slots, so every row has the same length; empty teacher slots become
  // five zero bytes.
  static void PutTeacherAssignment(RecordBytes& out, const LegacyTeacherAssignment& row) {
    out.Text(row.Subject, 5).Text(row.Level, 6).Text(row.Course, 4);
    for (const std::string& teacher : row.Teachers) out.Text(teacher, 5);
    for (const int groups : row.Groups) out.Byte(groups);
    for (const int uses : row.Uses) out.Byte(uses);
  }
};

// A small school in the layouts of one letter: two subject names, two groups (the second with
// an empty name area), two teachers, a room, a line with a connection and one with an
// undetermined teacher, a teacher-assignment row, the data comment and a connection's colours.
inline LegacyDataFile LegacySchool(char letter) {
  LegacyDataFile file;
  file.Letter = letter;
  // Only stored in the header; 2 + 21 * 5 gives 107.
  file.CutPairA = 2 + 21 * 5;
  file.CutPairB = 4;
  file.Max = 6;
  file.Min = 1;
  file.Subjects = {{"Matematicas", "MAT", "Matemat", 3, 0x00112233, 6, 0x00FFFFFF},
                   {"Lengua", "LEN", "Lengua", 2, 0x00445566, 1, 0}};
  // Letter "9" still stores a plain 12-character name; the others use the 14-byte name area, which
  // fits into both the 20- and the 40-byte name fields.
  const std::string firstGroupName =
      letter == '9' ? "123456LEVELX" : GroupNameArea("M", "1ESO", "1", "A");
  // The second group's empty name makes its name field all zero bytes.
  file.Groups = {{firstGroupName, "1A", 25, 3, "", "G01", "xo"}, {"", "3B", 30, 4, "", "", ""}};
  // Limits 2 * 256 + 5 = 517: maximum 5 in the low byte and minimum 2 in the high byte.
  file.Teachers = {{"Ana Garcia", "ANA", 2 * 256 + 5, 7, "Ciencias", "L0104", "oo"},
                   {"Luis Perez", "LUIS", 1 * 256 + 4, 8, "Letras", "", ""}};
  file.Rooms = {{"Aula 1", "A1", 30, 2, "B", "", ""}};
  LegacyLine connected{"MAT", "1A", "ANA", "A1"};
  connected.Connection = 7;
  connected.Connected = "1 1";
  connected.Restrictions = "M02";
  LegacyLine undetermined{"LEN", "3B", "*", "A1"};
  undetermined.Hours = 3;
  undetermined.Pattern = "1 1 1";
  file.Lines = {connected, undetermined};
  LegacyTeacherAssignment row{"LEN", "3", "3"};
  row.Teachers[0] = "ANA";
  row.Teachers[1] = "LUIS";
  // Six characters, so only "NOBOD" reaches the 5-byte teacher field.
  row.Teachers[2] = "NOBODY";
  // Assigning three values to the ten-slot array sets the other seven slots to zero.
  row.Groups = {1, 2, 3};
  row.Uses = {9, 9, 9};
  file.TeacherAssignments = {row};
  file.Comment = "Datos del colegio";
  // Eight entries so that index 7 exists, matching the connection number 7 of the connected line;
  // Image writes the default colours for the other 992 records.
  file.Connections.assign(8, {0, 5, 0});
  file.Connections[7] = {0x00123456, 2, 0x00FFFFFF};
  return file;
}

// Up to "9" ChosenTeacher is not written; Connection, UnitIndex and BlockId are written from "B"
// on; the Hand fields from "D" on; UnitShift, BlockUnits, FlexConnection, Split and the grid
// position only after "D".
struct LegacySession {
  LegacySession(std::string subject, std::string group, std::string teacher,
                std::string chosenTeacher, std::string room)
      : Subject(std::move(subject)),
        Group(std::move(group)),
        Teacher(std::move(teacher)),
        ChosenTeacher(std::move(chosenTeacher)),
        Room(std::move(room)) {}

  std::string Subject, Group, Teacher, ChosenTeacher, Room, ChosenRoom;
  std::string HandGroup, HandTeacher, HandRoom;
  int Next = 0, Flags = 0;
  int Start = -1;  // a cell; letters up to "8" store it as an hour (255 unplaced)
  int Length = 2;  // cells; letters up to "8" store hours
  int Pupils = 28;
  char Kind = 'N';
  int Connection = 29999, UnitShift = 0, UnitIndex = 0, BlockUnits = 1, BlockId = 29999;
  int Level = 29999, FlexConnection = 29999;
  char FlexibleMark = 0;  // letter "D"
  int Split = 0, GridRow = 0, GridColumn = 0;
};

// The constructor fills only the first of the five lines; Room and the other lines stay empty
// unless set.
struct LegacyCellText {
  LegacyCellText(int cell, std::string teacher, std::string group, std::string firstLine)
      : Cell(cell), Teacher(std::move(teacher)), Group(std::move(group)) {
    Lines[0] = std::move(firstLine);
  }

  int Cell = -1;
  std::string Teacher, Group, Room;
  std::array<std::string, 5> Lines;
};

// A legacy solution file: the magic, the highest session index, one byte, the sessions and the
// solution comment.
struct LegacySolutionFile {
  char Letter = 'G';
  std::vector<LegacySession> Sessions;
  std::string Comment;

  // The header count is the highest session index, so an empty file writes -1; the magic always
  // uses the default tail.
  std::string Image() const {
    RecordBytes out;
    for (const LegacySession& s : Sessions) PutSession(out, s);
    out.Text(Comment, 1200);
    return LegacyMagic(Letter) + ' ' + std::to_string(static_cast<int>(Sessions.size()) - 1) + ' ' +
           out.Bytes();
  }

 private:
  // Record sizes: 33 bytes up to "8", 34 for "9", 39 for "A", 48 for "B" and "C", 67 for "D" and
  // 78 later.
  void PutSession(RecordBytes& out, const LegacySession& s) const {
    if (Letter <= '9') {
      out.Text(s.Subject, 5).Text(s.Group, 5).Text(s.Teacher, 5);
      out.Text(s.Room, 5).Text(s.ChosenRoom, 5).Int16(s.Next).Byte(s.Flags);
      if (Letter <= '8')
        out.Byte(s.Start < 0 ? 255 : s.Start / 2).Byte(s.Length / 2);
      else
        out.Int16(s.Start).Byte(s.Length);
      out.Int16(s.Pupils).Byte(s.Kind);
      return;
    }
    out.Text(s.Subject, 5).Text(s.Group, 5).Text(s.Teacher, 5).Text(s.ChosenTeacher, 5);
    out.Text(s.Room, 5).Text(s.ChosenRoom, 5);
    if (Letter == 'A') {
      out.Int16(s.Next).Byte(s.Flags).Int16(s.Start).Byte(s.Length).Int16(s.Pupils).Byte(s.Kind);
    } else if (Letter <= 'C') {
      out.Int16(s.Next).Skip(1).Byte(s.Flags).Int16(s.Start).Byte(s.Length).Int16(s.Pupils);
      out.Byte(s.Kind).Int16(s.Connection).Int16(s.UnitIndex).Int16(s.BlockId).Skip(2);
    } else if (Letter == 'D') {
      out.Text(s.HandGroup, 5).Text(s.HandTeacher, 5).Text(s.HandRoom, 5);
      out.Int16(s.Next).Skip(1).Byte(s.Flags).Int16(s.Start).Byte(s.Length).Int16(s.Pupils);
      out.Skip(1).Byte(s.Kind).Skip(1).Int16(s.Connection).Int16(s.UnitIndex).Int16(s.BlockId);
      out.Skip(1).Byte(s.FlexibleMark).Int16(s.Level);
    } else {
      out.Text(s.HandGroup, 5).Text(s.HandTeacher, 5).Text(s.HandRoom, 5).Skip(1);
      out.Int16(s.Next).Byte(s.Flags).Skip(1).Int16(s.Start).Byte(s.Length).Skip(1);
      out.Int16(s.Pupils).Byte(s.Kind).Skip(1).Int16(s.Connection).Int16(s.UnitShift);
      out.Int16(s.UnitIndex).Int16(s.BlockUnits).Int16(s.BlockId).Skip(2).Int16(s.Level);
      out.Int16(s.FlexConnection).Byte(s.Split).Byte(s.GridRow).Byte(s.GridColumn).Skip(1);
    }
  }
};

// The cell-text file beside a legacy solution file.
struct LegacyCellTextFile {
  char Letter = 'G';
  std::vector<LegacyCellText> Texts;
  std::optional<int> Count;  // the count written; the number of texts when empty

  // Each record holds a cell number, three 5-byte abbreviations and five 26-byte lines; it is 146
  // bytes up to "8", 147 for "A" and 148 for "9" and from "B" on.
  std::string Image() const {
    RecordBytes out;
    for (const LegacyCellText& t : Texts) {
      if (Letter <= '8' || Letter == 'A') {
        // A negative cell becomes 255; from "9" on, except for "A", the cell is two bytes, so -1
        // is written as FF FF.
        out.Byte(t.Cell < 0 ? 255 : t.Cell);
        if (Letter == 'A') out.Skip(1);
      } else {
        out.Int16(t.Cell);
      }
      out.Text(t.Teacher, 5).Text(t.Group, 5).Text(t.Room, 5);
      for (const std::string& line : t.Lines) out.Text(line, 26);
      if (Letter > '8' && Letter != 'A') out.Skip(1);
    }
    // The records are always all written, so a Count that differs from Texts.size() gives a header
    // whose count does not match the records.
    const int count = Count.value_or(static_cast<int>(Texts.size()));
    return LegacyMagic(Letter) + ' ' + std::to_string(count) + ' ' + out.Bytes();
  }
};

}  // namespace zuriplan::testing
