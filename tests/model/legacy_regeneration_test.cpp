// Regenerating solutions read from legacy solution files, whose sessions hold a whole block each
// and whose rings have no empty members: every session that still exists keeps its cells, the
// later units of a block one unit further on each.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "model/data_file_reader.h"
#include "model/legacy_data_reader.h"
#include "model/legacy_solution_file.h"
#include "model/regeneration.h"
#include "tests/model/data_file_fixture.h"
#include "tests/model/legacy_file_builders.h"
#include "tests/model/organising_fixture.h"
#include "tests/support/grid_consistency.h"

namespace zuriplan::testing {
namespace {

// The letters that kept their solution apart and a block in one session.
constexpr std::string_view kOldSolutionLetters = "456789ABCD";

LegacyLine Line(std::string subject, std::string group, std::string teacher, int hours,
                std::string pattern, int connection = 0, std::string connected = "") {
  LegacyLine line{std::move(subject), std::move(group), std::move(teacher), ""};
  line.Hours = hours;
  line.Pattern = std::move(pattern);
  line.Connection = connection;
  line.Connected = std::move(connected);
  return line;
}

// The line as a member of a flexible connection at the level (letter "D" marks it "F").
LegacyLine Flexible(LegacyLine line, int level) {
  line.ConnectionKind = 'F';
  line.Level = level;
  return line;
}

// A session of the line at start (-1 unplaced) of length cells; the connection number is only
// stored from letter "B" on.
LegacySession OldSession(const LegacyLine& line, int start, int length = 2,
                         int connection = 29999) {
  LegacySession session{line.Subject, line.Group, line.Teacher, "", line.Room};
  session.Start = start;
  session.Length = length;
  session.Connection = connection;
  session.FlexibleMark = line.ConnectionKind;
  session.Level = line.Level;
  return session;
}

// Appends the members as one ring laid out as the old organiser did: the first member leads to
// the last, every other one to the one before it.
void AddRing(LegacySolutionFile& file, std::vector<LegacySession> members) {
  const int first = static_cast<int>(file.Sessions.size());
  for (std::size_t k = 0; k < members.size(); ++k) {
    members[k].Next =
        k == 0 ? first + static_cast<int>(members.size()) - 1 : first + static_cast<int>(k) - 1;
    file.Sessions.push_back(members[k]);
  }
}

// Five days of six whole hours; subjects MAT, LEN, ING; groups 1A, 1B; teachers ANA, LUIS, PEPE;
// rooms A1, A2, A3.
LegacyDataFile School(char letter, std::vector<LegacyLine> lines) {
  LegacyDataFile file;
  file.Letter = letter;
  file.MagicTail = ".10E";
  file.Subjects = {
      {"Matematicas", "MAT", "Matemat"}, {"Lengua", "LEN", "Lengua"}, {"Ingles", "ING", "Ingles"}};
  file.Groups = {{"Primero A", "1A"}, {"Primero B", "1B"}};
  file.Teachers = {{"Ana Garcia", "ANA"}, {"Luis Perez", "LUIS"}, {"Pepe Ruiz", "PEPE"}};
  file.Rooms = {{"Aula 1", "A1"}, {"Aula 2", "A2"}, {"Aula 3", "A3"}};
  file.Lines = std::move(lines);
  return file;
}

class LegacyRegenerationTest : public DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    app.context.Legacy = &reader;
  }

  // Reads the data file and its solution file as the open command does.
  void Read(const LegacyDataFile& data, const LegacySolutionFile& solution) {
    ASSERT_EQ(LoadDataFile(app.context, Put("school.dat", data.Image())), 1)
        << ::testing::PrintToString(Shown());
    ASSERT_EQ(ReadLegacySolutionFile(app.context, Put("school.R01", solution.Image())), 1)
        << ::testing::PrintToString(Shown());
    app.host.Messages.clear();
  }

  int Regenerate() {
    return RegenerateSolution(app.model, tables, checks, app.state, app.host, app.messages);
  }

  // The start cells of a line's sessions, sorted; -1 for unplaced ones.
  std::vector<int> CellsOf(int line) const {
    std::vector<int> cells;
    for (int s = 0; s <= app.model.LastSession; ++s)
      if (app.model.Sessions[s].Assignment == line)
        cells.push_back(app.model.Sessions[s].StartCell);
    std::sort(cells.begin(), cells.end());
    return cells;
  }

  std::vector<std::vector<int>> CellsOfEveryLine() const {
    std::vector<std::vector<int>> cells;
    for (int line = 0; line < app.model.AssignmentCount; ++line) cells.push_back(CellsOf(line));
    return cells;
  }

  LegacyDataReader reader;
  OrganisingTables tables;
  ScriptedChecks checks{app.model};
};

// The lines of the school every letter writes:
//   0 MAT 1A ANA A1   "211"                 the block at 0 (fixed), single hours at 12 and 24
//   1 LEN 1A LUIS A2  "11", connection 7 "1"  with line 2 at 4, its own hour at 14
//   2 ING 1B PEPE A3  "11", connection 7 "1"  with line 1 at 4, its own hour at 16
//   3 ING 1B LUIS A2  "1"                      never placed
std::vector<LegacyLine> SchoolLines() {
  LegacyLine mat = Line("MAT", "1A", "ANA", 4, "211");
  LegacyLine len = Line("LEN", "1A", "LUIS", 2, "11", 7, "1");
  LegacyLine ing = Line("ING", "1B", "PEPE", 2, "11", 7, "1");
  LegacyLine unplaced = Line("ING", "1B", "LUIS", 1, "1");
  mat.Room = "A1";
  len.Room = unplaced.Room = "A2";
  ing.Room = "A3";
  return {mat, len, ing, unplaced};
}

LegacySolutionFile SchoolSolution(char letter) {
  const std::vector<LegacyLine> lines = SchoolLines();
  LegacySolutionFile file;
  file.Letter = letter;
  AddRing(file, {OldSession(lines[1], 4, 2, 7), OldSession(lines[2], 4, 2, 7)});
  LegacySession block = OldSession(lines[0], 0, 4);
  block.Flags = kFixedFlag;
  AddRing(file, {block});
  AddRing(file, {OldSession(lines[0], 12)});
  AddRing(file, {OldSession(lines[0], 24)});
  AddRing(file, {OldSession(lines[1], 14)});
  AddRing(file, {OldSession(lines[2], 16)});
  AddRing(file, {OldSession(lines[3], -1)});
  return file;
}

const std::vector<std::vector<int>> kSchoolCells = {{0, 2, 12, 24}, {4, 14}, {4, 16}, {-1}};

TEST_F(LegacyRegenerationTest, EveryOldLetterKeepsEverySessionAtItsCells) {
  for (const char letter : kOldSolutionLetters) {
    SCOPED_TRACE(std::string("letter ") + letter);
    Read(School(letter, SchoolLines()), SchoolSolution(letter));

    ASSERT_EQ(Regenerate(), 1);
    EXPECT_EQ(CellsOfEveryLine(), kSchoolCells);
    for (int s = 0; s <= app.model.LastSession; ++s) {
      const Session& session = app.model.Sessions[s];
      const bool inBlock = session.Assignment == 0 && session.BlockUnits == 2;
      EXPECT_EQ(session.Flags, inBlock ? kFixedFlag : 0) << "session " << s;
    }
    ExpectGridsMatchSessions(app.model, true);
    EXPECT_TRUE(app.host.Messages.empty());
    EXPECT_EQ(FormatLetter(app.state.LoadedHeader), 'H');

    // Now in the current layout: the current matcher keeps the units where they are (the old
    // one would find no session as long as a whole block).
    ASSERT_EQ(Regenerate(), 1);
    EXPECT_EQ(CellsOfEveryLine(), kSchoolCells);
    ExpectGridsMatchSessions(app.model, true);
  }
}

TEST_F(LegacyRegenerationTest, EveryOldLetterLosesOnlyTheSessionsOfADeletedLine) {
  for (const char letter : kOldSolutionLetters) {
    SCOPED_TRACE(std::string("letter ") + letter);
    Read(School(letter, SchoolLines()), SchoolSolution(letter));
    ClearAssignment(app.model.Assignments[0]);

    ASSERT_EQ(Regenerate(), 1);
    EXPECT_EQ(CellsOfEveryLine(), (std::vector<std::vector<int>>{{}, {4, 14}, {4, 16}, {-1}}));
    EXPECT_LT(app.model.Groups.Grids[0][0], 0);
    ExpectGridsMatchSessions(app.model, true);
    EXPECT_TRUE(app.host.Messages.empty());
  }
}

struct OldRingCase {
  const char* Name;
  char Letter;
  std::vector<LegacyLine> Lines;
  // The rings of the solution file, each a list of (line, start, length, connection).
  std::vector<std::vector<std::array<int, 4>>> Rings;
  std::function<void(TimetableModel&)> Change;
  std::vector<std::vector<int>> Cells;  // of every line after the regeneration
};

const OldRingCase kOldRingCases[] = {
    {"a block of two hours gives its cells to both units",
     'A',
     {Line("MAT", "1A", "ANA", 2, "2")},
     {{{0, 6, 4, 29999}}},
     nullptr,
     {{6, 8}}},
    // "1½1": the half sign (0xBD) puts the week in half-hour mode.
    {"in half-hour mode a block of an hour and a half and one of an hour, unit by unit",
     'C',
     {Line("MAT", "1A", "ANA", 2,
           "1\xBD"
           "1")},
     {{{0, 6, 3, 29999}}, {{0, 13, 2, 29999}}},
     nullptr,
     {{6, 7, 8, 13, 14}}},
    {"a connected block of three hours beside a one-hour member, in a ring with empty members",
     'C',
     {Line("MAT", "1A", "ANA", 3, "3", 5, "3"), Line("LEN", "1B", "LUIS", 1, "1", 5, "1")},
     {{{0, 12, 6, 5}, {1, 12, 2, 5}}},
     nullptr,
     {{12, 14, 16}, {12}}},
    {"a lone hour of a connected line takes the line's own session, not the connection",
     '7',
     {Line("MAT", "1A", "ANA", 2, "11", 5, "1"), Line("LEN", "1B", "LUIS", 1, "1", 5, "1")},
     {{{0, 40, 2, 29999}}, {{0, 30, 2, 5}, {1, 30, 2, 5}}},
     nullptr,
     {{30, 40}, {30}}},
    {"a flexible connection with a two-hour block beside a one-hour member",
     'D',
     {Flexible(Line("MAT", "1A", "ANA", 2, "2", 9, "2"), 1),
      Flexible(Line("LEN", "1B", "LUIS", 1, "1", 9, "1"), 2)},
     {{{0, 20, 4, 9}, {1, 20, 2, 9}}},
     nullptr,
     {{20, 22}, {20}}},
    {"a connected ring is matched whole or not at all",
     'D',
     {Line("MAT", "1A", "ANA", 1, "1", 5, "1"), Line("LEN", "1B", "LUIS", 1, "1", 5, "1")},
     {{{0, 20, 2, 5}, {1, 20, 2, 5}}},
     [](TimetableModel& m) { ClearAssignment(m.Assignments[1]); },
     {{-1}, {}}},
    {"a block whose line now has sessions of another length is left unplaced",
     '9',
     {Line("MAT", "1A", "ANA", 2, "2")},
     {{{0, 6, 4, 29999}}},
     [](TimetableModel& m) { SetFieldText(m.Assignments[0].SessionPattern, "11"); },
     {{-1, -1}}},
    {"a block whose line has another teacher keeps its cells in the second pass",
     'B',
     {Line("MAT", "1A", "ANA", 2, "2")},
     {{{0, 6, 4, 29999}}},
     [](TimetableModel& m) { SetFieldText(m.Assignments[0].TeacherAbbrev, "PEPE"); },
     {{6, 8}}},
};

TEST_F(LegacyRegenerationTest, OldRingsAndBlocksAreMatchedByTheirWholeLength) {
  for (const OldRingCase& c : kOldRingCases) {
    SCOPED_TRACE(c.Name);
    LegacySolutionFile solution;
    solution.Letter = c.Letter;
    for (const auto& ring : c.Rings) {
      std::vector<LegacySession> members;
      for (const auto& [line, start, length, connection] : ring)
        members.push_back(OldSession(c.Lines[line], start, length, connection));
      AddRing(solution, members);
    }
    Read(School(c.Letter, c.Lines), solution);
    if (c.Change) c.Change(app.model);

    ASSERT_EQ(Regenerate(), 1);
    EXPECT_EQ(CellsOfEveryLine(), c.Cells);
    ExpectGridsMatchSessions(app.model, true);
    for (int s = 0; s <= app.model.LastSession; ++s)
      if (app.model.Sessions[s].Assignment < kAssignmentCapacity) {
        EXPECT_EQ(app.model.Sessions[s].Length, app.model.Parameters.Step())
            << "session " << s << " is one unit";
      }
  }
}

}  // namespace
}  // namespace zuriplan::testing
