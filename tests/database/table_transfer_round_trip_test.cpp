// Model to tables to model: every kind of record comes back as it was, with its line numbers.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/record_codec.h"
#include "model/restriction_code.h"
#include "platform/text/fixed_field.h"
#include "tests/database/table_transfer_fixture.h"

namespace zuriplan::testing {
namespace {

// One week shape per test instance, with the text lengths the teacher row in slot 0 is expected to
// get in its "CUAD1" and "CUAD2" fields; in both cases the two lengths add up to twice days times
// hours: 60 + 0 for 5 x 6, and 200 + 80 = 280 for 7 x 20.
struct WeekCase {
  int Days, Hours;
  std::size_t FirstLength, SecondLength;  // of "CUAD1" and "CUAD2"
};

// The shared fixture (model, transfer, dataMod) run once per WeekCase.
class TransferRoundTrip : public TableTransferTest,
                          public ::testing::WithParamInterface<WeekCase> {};

// Takes the text by value and lets TextToRestrictionCode write it into the fixed-size code array,
// which is what the round trip later compares byte for byte.
void Compile(const TimetableModel& m, char (&code)[kRestrictionCodeSize], std::string text) {
  TextToRestrictionCode(m, code, text);
}

// Sets every field of one subject slot; the name carries a byte above ASCII so the trip must carry
// it as it is. The count becomes slot + 1, so filling slots 0 and then 2 gives a count of 3 with
// slot 1 left free.
void PutSubject(TimetableModel& m, int slot, const char* abbrev, int8_t weight, int32_t background,
                int32_t style, int32_t font) {
  SubjectName& s = m.SubjectNames[slot];
  s.Id = slot;
  SetFieldText(s.Abbrev, abbrev);
  SetFieldText(s.Name, std::string("Asignatura ") + abbrev + " \xE1");
  SetFieldText(s.Abbrev8, std::string(abbrev) + "-LARGA");
  s.Weight = weight;
  s.BackgroundColour = background;
  s.BackgroundStyle = style;
  s.FontColour = font;
  m.SubjectNameCount = slot + 1;
}

// Returns the record so callers can set further fields in the same statement; the table count
// becomes slot + 1, as with subjects.
Resource& PutResource(ResourceTable& table, int slot, const char* abbrev, int lineNumber) {
  Resource& r = table[slot];
  r.Id = slot;
  r.LineNumber = lineNumber;
  SetFieldText(r.Abbrev, abbrev);
  table.Count = slot + 1;
  return r;
}

// The four abbreviations are set as text only; callers set the resolved references themselves.
Assignment& PutLine(TimetableModel& m, int slot, const char* subject, const char* group,
                    const char* teacher, const char* room) {
  Assignment& a = m.Assignments[slot];
  a.Id = slot;
  SetFieldText(a.SubjectAbbrev, subject);
  SetFieldText(a.GroupAbbrev, group);
  SetFieldText(a.TeacherAbbrev, teacher);
  SetFieldText(a.RoomAbbrev, room);
  m.AssignmentCount = slot + 1;
  return a;
}

// Every kind with a free slot between used ones, every field given a value a load can give
// back: references resolved as the loader resolves them, colours already normalised.
void FillEveryKind(TimetableModel& m) {
  // Read after the test has set the week, so the availability marks below land on the first,
  // middle and last cells of whichever week is being tried.
  const int cells = m.Parameters.CellsInUse();
  // Weights -3 and 127 and a background of -2147483643 put values near both ends of their types
  // through the trip.
  PutSubject(m, 0, "MAT", -3, 0x00C0FFEE, 4, 0x0000FF);
  PutSubject(m, 2, "LEN", 127, -2147483643, 7, 0);

  Resource& ana = PutResource(m.Teachers, 0, "ANA", 10);
  SetFieldText(ana.Name,
               "Ana Garc\xED"
               "a");
  SetFieldText(ana.Department, "Ciencias");
  ana.MaxHours = 5;
  ana.MinHours = 2;
  Compile(m, ana.Restrictions, "Lx(1,2) p(3,4)");
  ana.Availability[0] = 'o';
  ana.Availability[cells - 1] = 'x';
  // Teacher slot 1 stays free; its row must be absent from the table and its slot must come back
  // as it was.
  PutResource(m.Teachers, 2, "LUIS", 20).Availability[cells / 2] = 'p';

  for (int slot : {0, 1}) {
    Resource& g = PutResource(m.Groups, slot, slot == 0 ? "1A" : "1B", 10 * (slot + 1));
    SetFieldText(g.Shift(), Resource::kShiftSize, "M");
    SetFieldText(g.Level(), Resource::kLevelSize, "1ESO");
    SetFieldText(g.Course(), Resource::kCourseSize, "1");
    SetFieldText(g.GroupLetter(), Resource::kGroupLetterSize, slot == 0 ? "A" : "B");
    g.MaxHours = 28 + slot;
  }
  Compile(m, m.Groups[1].Restrictions, "Vx(5,6)");

  Resource& a1 = PutResource(m.Rooms, 0, "A1", 10);
  SetFieldText(a1.Name, "Aula 1");
  SetFieldText(a1.Department, "B");
  a1.MaxHours = 30;
  SetFieldText(PutResource(m.Rooms, 1, "LAB", 20).Name, "Laboratorio");

  Assignment& first = PutLine(m, 0, "MAT", "1A", "ANA", "A1");
  // Each reference is 0 because "MAT", "1A", "ANA" and "A1" all sit in slot 0 of their tables.
  first.Subject = first.Group = first.Teacher = first.Room = 0;
  first.Building = 'B';
  SetFieldText(first.Hours, "4");
  SetFieldText(first.SessionPattern, "2 1 1");
  first.Pupils = 28;
  first.Kind = 'N';
  first.ConnectionNumber = 7;
  Compile(m, first.Restrictions, "Mp(3,4)");
  // Abbreviations containing an asterisk load as kOpen, as the row tests show for "*" and "A*1",
  // so both references are set to kOpen here.
  Assignment& open = PutLine(m, 2, "LEN", "1B", "*", "A*");
  open.Subject = 2;
  open.Group = 1;
  open.Teacher = open.Room = kOpen;
  // Text with a byte above ASCII in the hours and the pattern must come back unchanged.
  SetFieldText(open.Hours, "3\xBD");
  SetFieldText(open.SessionPattern, "2 1\xBD");
  // A negative pupil count is kept as it is.
  open.Pupils = -5;
  open.Kind = 'G';
  open.FlexConnectionNumber = 12;
  open.ConnectionLevel = 3;
  SetFieldText(open.ConnectedPattern, "(1 1)");
  PutLine(m, 3, "XX", "ZZ", "", "");  // names nothing: every reference stays none

  // Columns 0 and 3 are used and 1 and 2 left empty, so columns are matched by position and not
  // packed.
  TeacherAssignment& shared = m.TeacherAssignments[0];
  shared.Id = 0;
  shared.Subject = 0;
  SetFieldText(shared.SubjectAbbrev, "MAT");
  SetFieldText(shared.Level, "1ESO");
  SetFieldText(shared.Course, "1");
  SetFieldText(shared.TeacherAbbrevs[0], "ANA");
  shared.Teachers[0] = 0;
  shared.GroupCounts[0] = 2;
  SetFieldText(shared.TeacherAbbrevs[3], "LUIS");
  shared.Teachers[3] = 2;
  shared.GroupCounts[3] = 1;
  // Slot 2 with count 3 leaves slot 1 free; its unknown abbreviations must survive without
  // resolving.
  TeacherAssignment& unknown = m.TeacherAssignments[2];
  unknown.Id = 2;
  SetFieldText(unknown.SubjectAbbrev, "XX");
  SetFieldText(unknown.TeacherAbbrevs[0], "ZZZ");
  m.TeacherAssignmentCount = 3;
}

// Encodes into a zero-filled array of exactly N bytes and copies it out, so records of every kind
// can sit in one list and be compared as bytes.
template <std::size_t N, class Record>
std::vector<uint8_t> Stored(const Record& record) {
  std::array<uint8_t, N> bytes{};
  EncodeRecord(record, std::span<uint8_t, N>(bytes));
  return {bytes.begin(), bytes.end()};
}

// Every record as the data file stores it, with the counts and line numbers.
struct Snapshot {
  // Encoded records of every slot, free ones included, in the order subjects, teachers, groups,
  // rooms, assignments, teacher assignments.
  std::vector<std::vector<uint8_t>> Records;
  // Teacher, group and room counts first, then the subject, assignment and teacher-assignment
  // counts.
  std::vector<int32_t> Counts;
  LineNumberTables Lines;

  // The line-number tables are copied at construction, so clearing the model afterwards leaves
  // this snapshot as it was.
  explicit Snapshot(const TimetableModel& m) : Lines(m.TableLineNumbers) {
    for (const SubjectName& r : m.SubjectNames) Records.push_back(Stored<kSubjectNameBytes>(r));
    for (const ResourceTable* table : {&m.Teachers, &m.Groups, &m.Rooms}) {
      for (const Resource& r : table->Records) Records.push_back(Stored<kResourceBytes>(r));
      Counts.push_back(table->Count);
    }
    for (const Assignment& r : m.Assignments) Records.push_back(Stored<kAssignmentBytes>(r));
    for (const TeacherAssignment& r : m.TeacherAssignments)
      Records.push_back(Stored<kTeacherAssignmentBytes>(r));
    Counts.insert(Counts.end(), {m.SubjectNameCount, m.AssignmentCount, m.TeacherAssignmentCount});
  }
};

TEST_P(TransferRoundTrip, GivesBackEveryRecordOfEveryKind) {
  const WeekCase week = GetParam();
  model.Parameters.DaysPerWeek = week.Days;
  model.Parameters.HoursPerDay = week.Hours;
  FillEveryKind(model);

  // The snapshot is taken after storing because a store normalises colours in memory before
  // writing them.
  transfer.StoreAllTables();
  const Snapshot stored(model);
  EXPECT_EQ(TextAt(dataMod.TablaProf, 0, "CUAD1").size(), week.FirstLength);
  EXPECT_EQ(TextAt(dataMod.TablaProf, 0, "CUAD2").size(), week.SecondLength);
  // Assignments use slots 0, 2 and 3.
  EXPECT_EQ(dataMod.TablaAsig.RecordCount(), 3);  // the free slot has no row

  // Both the records and the line numbers are cleared so the load has to rebuild each of them from
  // the tables.
  ClearModel(model);
  model.TableLineNumbers = {};
  transfer.LoadAllTables();
  const Snapshot loaded(model);

  // Checked first so the loop below never indexes past the loaded list.
  ASSERT_EQ(loaded.Records.size(), stored.Records.size());
  for (std::size_t i = 0; i < stored.Records.size(); ++i)
    EXPECT_EQ(loaded.Records[i], stored.Records[i]) << "record " << i << " of the snapshot";
  EXPECT_EQ(loaded.Counts, stored.Counts);
  EXPECT_EQ(loaded.Lines.SubjectNames, stored.Lines.SubjectNames);
  EXPECT_EQ(loaded.Lines.Teachers, stored.Lines.Teachers);
  EXPECT_EQ(loaded.Lines.Groups, stored.Lines.Groups);
  EXPECT_EQ(loaded.Lines.Rooms, stored.Lines.Rooms);
  EXPECT_EQ(loaded.Lines.TeacherAssignments, stored.Lines.TeacherAssignments);
  // Line numbers count the rows, not the slots: the subject after a free slot is on line 2.
  EXPECT_EQ(model.TableLineNumbers.SubjectNames[2], 2);
  EXPECT_EQ(model.TableLineNumbers.Teachers[2], 2);
  // Loading is expected to leave the model marked as unmodified.
  EXPECT_EQ(model.Flags.DataModified, 0);
}

// A short week whose cells all fit in "CUAD1", and a long one that spills into "CUAD2".
INSTANTIATE_TEST_SUITE_P(Weeks, TransferRoundTrip,
                         ::testing::Values(WeekCase{5, 6, 60, 0}, WeekCase{7, 20, 200, 80}));

}  // namespace
}  // namespace zuriplan::testing
