// Data sets for the data-file tests, the fuzz target and the benchmark: a small school with every
// kind of record, and one filled to every capacity; services that record what a read hands to the
// work tables and menus, and a workspace to read into. Free of GoogleTest, so that the benchmark
// and the fuzz target can use it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/data_file_context.h"
#include "model/data_file_writer.h"
#include "model/day_bands.h"
#include "model/messages.h"
#include "model/records.h"
#include "model/timetable_model.h"
#include "platform/host/scripted_host.h"
#include "platform/text/fixed_field.h"

namespace zuriplan::testing {

class RecordingDataFileServices : public DataFileServices {
 public:
  void AddDepartments(const std::vector<std::string>& departments) override {
    Departments.insert(Departments.end(), departments.begin(), departments.end());
  }
  void AddCellTextPhrases(const std::vector<std::string>& phrases) override {
    Phrases.insert(Phrases.end(), phrases.begin(), phrases.end());
  }
  void RecentFilesChanged() override { Calls.emplace_back("RecentFilesChanged"); }
  void DataFileOpened() override { Calls.emplace_back("DataFileOpened"); }

  std::vector<std::string> Departments;
  std::vector<std::string> Phrases;
  std::vector<std::string> Calls;
};

// Everything a data file is read into or written from.
struct Workspace {
  explicit Workspace(const std::filesystem::path& folder) {
    where.ProgramFolder = folder;
    where.CurrentDataPath = (folder / "school.dat").string();
    where.WindowWidth = 1200;
    where.WindowHeight = 900;
    where.ScreenHeight = 1080;
    allocated = AllocateModel(model) == 1;
  }

  TimetableModel model;
  bool allocated = false;
  Settings settings;
  SettingsEnvironment where;
  DataFileState state;
  ScriptedHost host;
  Messages messages;
  RecordingDataFileServices services;
  DataFileContext context{model, settings, where, state, host, messages, services};
};

inline void PutSubject(TimetableModel& m, int slot, std::string_view abbrev,
                       std::string_view name) {
  SubjectName& s = m.SubjectNames[slot];
  s.Id = slot;
  SetFieldText(s.Abbrev, abbrev);
  SetFieldText(s.Name, name);
  SetFieldText(s.Abbrev8, std::string(name.substr(0, 8)));
  s.Weight = static_cast<int8_t>(slot + 1);
  s.BackgroundColour = 0x00C0FFEE + slot;
  s.BackgroundStyle = slot % 8;
  s.FontColour = 0x000000FF;
  m.SubjectNameCount = std::max(m.SubjectNameCount, slot + 1);
}

inline Resource& PutTeacherOrRoom(ResourceTable& table, int slot, std::string_view abbrev,
                                  std::string_view name, std::string_view department) {
  Resource& r = table[slot];
  r.Id = slot;
  r.LineNumber = slot + 1;
  SetFieldText(r.Abbrev, abbrev);
  SetFieldText(r.Name, name);
  SetFieldText(r.Department, department);
  r.MaxHours = 5;
  r.MinHours = 1;
  table.Count = std::max(table.Count, slot + 1);
  return r;
}

inline Resource& PutGroup(ResourceTable& groups, int slot, std::string_view abbrev,
                          std::string_view level, std::string_view course,
                          std::string_view letter) {
  Resource& g = groups[slot];
  g.Id = slot;
  g.LineNumber = slot + 1;
  SetFieldText(g.Abbrev, abbrev);
  SetFieldText(g.Shift(), Resource::kShiftSize, "M");
  SetFieldText(g.Level(), Resource::kLevelSize, level);
  SetFieldText(g.Course(), Resource::kCourseSize, course);
  SetFieldText(g.GroupLetter(), Resource::kGroupLetterSize, letter);
  g.MaxHours = 25 + slot;
  groups.Count = std::max(groups.Count, slot + 1);
  return g;
}

struct LineFields {
  std::string_view Subject, Group, Teacher, Room;
  int32_t SubjectIndex, GroupIndex, TeacherIndex, RoomIndex;
};

inline Assignment& PutLine(TimetableModel& m, int slot, const LineFields& fields) {
  Assignment& a = m.Assignments[slot];
  a.Id = slot;
  SetFieldText(a.SubjectAbbrev, fields.Subject);
  SetFieldText(a.GroupAbbrev, fields.Group);
  SetFieldText(a.TeacherAbbrev, fields.Teacher);
  SetFieldText(a.RoomAbbrev, fields.Room);
  a.Subject = fields.SubjectIndex;
  a.Group = fields.GroupIndex;
  a.Teacher = fields.TeacherIndex;
  a.Room = fields.RoomIndex;
  SetFieldText(a.Hours, "4");
  SetFieldText(a.SessionPattern, "2 1 1");
  a.Pupils = 28;
  a.Kind = 'N';
  m.AssignmentCount = std::max(m.AssignmentCount, slot + 1);
  return a;
}

struct SessionFields {
  int32_t Line, Group, Teacher, Room;
  int32_t Start;  // kFreeCell when unplaced
  int32_t Next;
};

// A session of the line as the organiser builds it (over a cleared session), entered into the
// occupancy grids of the resources it uses when placed.
inline Session& PutSession(TimetableModel& m, int index, const SessionFields& fields) {
  Session& s = m.Sessions[index];
  s.Assignment = fields.Line;
  s.Subject = IsReal(fields.Line, kAssignmentCapacity) ? m.Assignments[fields.Line].Subject : kNone;
  s.Group = fields.Group;
  s.Teacher = fields.Teacher;
  s.Room = fields.Room;
  s.NextMember = fields.Next;
  s.StartCell = fields.Start;
  s.Length = static_cast<int8_t>(m.Parameters.Step());
  s.Pupils = 28;
  s.Kind = 'N';
  s.TeacherAssignmentLine = kNone;
  m.LastSession = std::max(m.LastSession, index);
  return s;
}

inline void EnterSession(TimetableModel& m, int index, int32_t group, int32_t teacher,
                         int32_t room) {
  const Session& s = m.Sessions[index];
  for (int c = s.StartCell; c < s.StartCell + s.Length; ++c) {
    if (IsReal(group, kResourceCapacity)) m.Groups.Grids[group][c] = index;
    if (IsReal(teacher, kResourceCapacity)) m.Teachers.Grids[teacher][c] = index;
    if (IsReal(room, kResourceCapacity)) m.Rooms.Grids[room][c] = index;
  }
}

// A small school with every kind of record: subject names, groups, teachers and rooms (with free
// slots between used ones), lines with an undetermined teacher, an open room list, connection
// numbers and a flexible connection, a teacher assignment, connections with colours and derived
// fields, fixed, marked and unplaced sessions in a ring of two and rings of one, a connection
// filler, cell texts with a free slot between, resource comments and both comments. Its option
// flags are those its data show, and its use counts are those its sessions give.
inline void FillSchool(TimetableModel& m) {
  ClearSolution(m, 1);
  GeneralParameters& p = m.Parameters;
  p.Cuts = {3, 0, 0, 0, 0, 0};
  p.CrossTableView = 1;
  p.UndeterminedTeachers = 1;
  p.UndeterminedRooms = 1;
  p.FlexibleConnections = 1;
  p.PreferenceMacros = 1;
  RebuildDayBands(m);

  PutSubject(m, 0, "MAT", "Matem\xE1ticas");
  PutSubject(m, 2, "LEN", "Lengua");
  m.SubjectNames[1].Id = kNone;

  PutGroup(m.Groups, 0, "1A", "1ESO", "1", "A").Availability[7] = 'x';
  PutGroup(m.Groups, 1, "1B", "1ESO", "1", "B");
  Resource& ana = PutTeacherOrRoom(m.Teachers, 0, "ANA",
                                   "Ana Garc\xED"
                                   "a",
                                   "Ciencias");
  SetFieldText(ana.Restrictions, "L0104");
  ana.Availability[0] = 'o';
  ana.Availability[279] = 'z';
  PutTeacherOrRoom(m.Teachers, 1, "LUIS", "Luis P\xE9rez", "Letras");
  PutTeacherOrRoom(m.Teachers, 3, "EVA", "Eva Ruiz", "");
  PutTeacherOrRoom(m.Teachers, 4, "JON", "Jon Sanz", "Ciencias");
  PutTeacherOrRoom(m.Rooms, 0, "A1", "Aula 1", "B");
  PutTeacherOrRoom(m.Rooms, 1, "LAB", "Laboratorio", "C");

  PutLine(m, 0, {"MAT", "1A", "ANA", "A1", 0, 0, 0, 0});
  Assignment& shared = PutLine(m, 1, {"LEN", "1B", "*", "LAB", 2, 1, kOpen, 1});
  shared.ConnectionNumber = 7;
  shared.FlexConnectionNumber = 5;
  shared.ConnectionLevel = 2;
  SetFieldText(shared.ConnectedPattern, "(1 1)");
  shared.Building = 'C';
  PutLine(m, 3, {"LEN", "1A", "LUIS", "*", 2, 0, 1, kOpen});

  TeacherAssignment& ta = m.TeacherAssignments[0];
  ta.Id = 0;
  ta.Subject = 2;
  SetFieldText(ta.SubjectAbbrev, "LEN");
  SetFieldText(ta.Level, "1ESO");
  SetFieldText(ta.Course, "1");
  ta.Teachers[0] = 1;
  ta.Teachers[1] = 3;
  SetFieldText(ta.TeacherAbbrevs[0], "LUIS");
  SetFieldText(ta.TeacherAbbrevs[1], "EVA");
  ta.GroupCounts[0] = 1;
  ta.GroupCounts[1] = 1;
  ta.UseCounts[0] = 1;  // session 3 below
  m.TeacherAssignmentCount = 1;

  m.Connections[7].BackgroundColour = 0x00123456;
  m.Connections[7].BackgroundStyle = 2;
  m.Connections[7].FontColour = 0x00FFFFFF;
  m.Connections[7].Members = {1, -1};
  m.Connections[7].Flexible = 0;
  m.Connections[7].Rows = 1;
  m.Connections[7].Columns = 2;
  m.Connections[7].Grid.assign(4, ConnectionGridCell{});
  m.Connections[5].Flexible = 1;
  SetFieldText(m.DataComment.data(), m.DataComment.size(), "Datos del colegio");

  PutSession(m, 0, {0, 0, 0, 0, 0, 1}).Flags = kFixedFlag;
  PutSession(m, 1, {0, 0, 0, 0, 2, 0}).Flags = kFixedFlag;
  for (const int s : {0, 1}) {
    m.Sessions[s].BlockUnits = 2;
    m.Sessions[s].BlockId = 1;
  }
  m.Sessions[1].UnitIndex = 1;
  PutSession(m, 2, {0, 0, 0, 0, kFreeCell, 2});
  Session& chosen = PutSession(m, 3, {1, 1, kOpen, 1, 12, 3});
  chosen.Flags = kMarkedFlag;
  chosen.ChosenTeacher = 1;
  chosen.TeacherAssignmentLine = 0;
  chosen.ConnectionNumber = 7;
  chosen.FlexConnectionNumber = 5;
  chosen.ConnectionLevel = 2;
  chosen.GridRow = 1;
  chosen.GridColumn = 2;
  chosen.Building = 'C';
  Session& again = PutSession(m, 4, {1, 1, kOpen, 1, 14, 4});
  again.ChosenTeacher = 1;
  again.TeacherAssignmentLine = 0;
  Session& open = PutSession(m, 5, {3, 0, 1, kOpen, 24, 5});
  open.ChosenRoom = 0;
  open.SavedRoom = 0;
  open.OverrideGroup = 1;
  open.Split = 1;
  open.RegenerationMark = 1;
  Session& filler = PutSession(m, 6, {kNone, kNone, kNone, kNone, kFreeCell, 6});
  filler.TeacherAssignmentLine = 0;
  EnterSession(m, 0, 0, 0, 0);
  EnterSession(m, 1, 0, 0, 0);
  EnterSession(m, 3, 1, 1, 1);
  EnterSession(m, 4, 1, 1, 1);
  EnterSession(m, 5, 1, 1, 0);
  m.Teachers.Grids[3][9] = kFreedCell;
  SetFieldText(m.SolutionComment.data(), m.SolutionComment.size(), "Soluci\xF3n de prueba");

  CellText& duty = m.CellTexts[0];
  duty.CellPosition = 4;
  duty.OwnerTeacher = 0;
  SetFieldText(duty.Lines[0], "Guardia");
  CellText& meeting = m.CellTexts[2];
  meeting.CellPosition = 20;
  meeting.OwnerGroup = 1;
  meeting.OwnerRoom = 1;
  SetFieldText(meeting.Lines[0],
               "Tutor\xED"
               "a");
  SetFieldText(meeting.Lines[2], "Guardia");
  m.CellTextCount = 2;

  m.ResourceComments[0] = {'P', 0, {}};
  SetFieldText(m.ResourceComments[0].Text, "Jefa de estudios");
  m.ResourceComments[2] = {'G', 1, {}};
  SetFieldText(m.ResourceComments[2].Text,
               "Grupo biling\xFC"
               "e");
}

// Every table at its capacity in a week of 5 days of 8 hours; two sessions per line, two thirds
// of them placed; every other line has an undetermined teacher, which its sessions choose, and
// the teacher assignments share out the lines' subjects by level.
inline void FillToCapacity(TimetableModel& m) {
  ClearSolution(m, 1);
  m.Parameters.HoursPerDay = 8;
  m.Parameters.UndeterminedTeachers = 1;
  const int cells = m.Parameters.CellsInUse();
  for (int s = 0; s < kSubjectNameCapacity; ++s)
    PutSubject(m, s, "S" + std::to_string(s), "Subject");
  for (int r = 0; r < kResourceCapacity; ++r) {
    PutGroup(m.Groups, r, "G" + std::to_string(r), "L" + std::to_string(r % 6), "1", "A");
    PutTeacherOrRoom(m.Teachers, r, "T" + std::to_string(r), "Teacher",
                     "D" + std::to_string(r % 9));
    PutTeacherOrRoom(m.Rooms, r, "R" + std::to_string(r), "Room", "B");
  }
  const auto teacherOf = [](int line) { return (line * 7) % kResourceCapacity; };
  for (int a = 0; a < kAssignmentCapacity; ++a) {
    const bool undetermined = a % 2 == 0;
    PutLine(m, a,
            {"S1", "G1", undetermined ? "*" : "T1", "R1", a % kSubjectNameCapacity,
             a % kResourceCapacity, undetermined ? kOpen : teacherOf(a), a % 400});
  }
  for (int t = 0; t < kTeacherAssignmentCapacity; ++t) {
    TeacherAssignment& row = m.TeacherAssignments[t];
    row.Id = t;
    row.Subject = t;
    SetFieldText(row.Level, "L" + std::to_string(t % 6));
    SetFieldText(row.Course, "1");
    row.Teachers[0] = teacherOf(t);
  }
  m.TeacherAssignmentCount = kTeacherAssignmentCapacity;
  for (int s = 0; s < kSessionCapacity; ++s) {
    const int line = s / 2;
    const int32_t start = (s % 3 == 0) ? kFreeCell : (s * 2) % (cells - 2);
    Session& session = PutSession(
        m, s, {line, line % kResourceCapacity, m.Assignments[line].Teacher, line % 400, start, s});
    if (session.Teacher == kOpen) session.ChosenTeacher = teacherOf(line);
  }
  for (int c = 0; c < kCellTextCapacity; ++c) {
    m.CellTexts[c].CellPosition = static_cast<int16_t>((c * 2) % cells);
    m.CellTexts[c].OwnerTeacher = c % kResourceCapacity;
    SetFieldText(m.CellTexts[c].Lines[0], "Texto " + std::to_string(c % 50));
  }
  for (int k = 0; k < kResourceCommentCapacity; ++k) {
    m.ResourceComments[k] = {'P', k % kResourceCapacity, {}};
    SetFieldText(m.ResourceComments[k].Text, "Comentario");
  }
}

// The file image of the school as the writer makes it.
inline std::string SchoolImage() {
  TimetableModel school;
  AllocateModel(school);
  FillSchool(school);
  PrepareModelForWrite(school);
  return EncodeDataFile(school);
}

}  // namespace zuriplan::testing
