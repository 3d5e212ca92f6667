/*
 * Tests CellItemText, which turns one layout item code into the text shown on one line of a
 * session's cell, and AvailabilityLetter, which picks a resource's letter for a time. The fixture
 * builds a model; each test places sessions, edits the model, and asks the Text helper for the
 * result. Text writes the code into slot 3 of a one-teacher layout and builds the CellTextContext
 * and CellLine from the session's start cell. The cases cover every code, overridden and chosen
 * resources, per-line rules, run durations, joined groups and the availability letter.
 */
#include "printing/cell_item_text.h"

#include <gtest/gtest.h>

#include <string>

#include "model/restriction_code.h"
#include "tests/solution/timetable_fixture.h"

namespace zuriplan::testing {
namespace {

class CellItemTextTest : public TimetableFixture {
 protected:
  // The base SetUp runs first so that the model exists before the layout is defaulted for six
  // hours. The letters grid is taken from teacher 1 here, so tests that change that teacher's
  // availability must rebuild it.
  void SetUp() override {
    TimetableFixture::SetUp();
    DefaultViewCellLayout(layout, CellLayoutView::OneTeacher, 6);
    letters = AvailabilityLetters(model, ResourceKind::Teacher, 1);
  }

  // Each call overwrites slot 3, so only the last code written matters. The start cell splits into
  // a day and a cell within it: with 12 cells per day, start 14 gives day 1, cell 2. A negative
  // StartCell counts as cell 0. The entity is the session's teacher in teacher views and its group
  // otherwise.
  std::string Text(const char* code, int session, int line = 0,
                   CellMedium medium = CellMedium::Screen,
                   ResourceKind view = ResourceKind::Teacher) {
    SetCode(layout, 3, code);
    const Session& s = model.Sessions[session];
    const int cellsPerDay = model.Parameters.CellsPerDay();
    const int start = s.StartCell < 0 ? 0 : s.StartCell;
    const CellTextContext context{model, options.HourTable, layout, view, medium};
    const int entity = view == ResourceKind::Teacher ? s.Teacher : s.Group;
    return CellItemText(
        context, 3,
        CellLine{session, entity, start / cellsPerDay, start % cellsPerDay, line, letters});
  }

  CellLayout layout;
  AvailabilityGrid letters{};
};

// The codes are matched without regard to case ("pR4", "aS40"). An unknown code, "." or an empty
// code yields empty text.
TEST_F(CellItemTextTest, EveryCodeOfAPlainSession) {
  const int s = Placed(1, Cell(0, 2));
  model.Assignments[1].Building = 'B';
  model.Assignments[1].ConnectionNumber = 7;
  const struct {
    const char* code;
    std::string expected;
  } cases[] = {{"As4", "S1"},
               {"As8", "SUBJ1"},
               {"As40", "Subject 1"},
               {"Pr4", "T1"},
               {"Pr40", "Teacher 1"},
               {"Dep", "Dept 1"},
               {"Gr", "G1"},
               {"Tur", "M"},
               {"Niv", "ESO"},
               {"Cur", "1"},
               {"Gru", "B"},
               {"Au4", "R1"},
               {"Au40", "Room 1"},
               {"Edif", "B"},
               {"Con", "7"},
               {"Hora", "02:00"},
               {"Dura", "[60m]"},
               {"NAI", "21"},
               {"pR4", "T1"},
               {"aS40", "Subject 1"},
               {"Xyz", ""},
               {".", ""},
               {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Text(c.code, s), c.expected);
  }
}

// Shows the fallbacks. An override teacher wins. An open teacher falls back to the chosen teacher,
// or to nothing. A connection of 0 counts as none. A missing building comes from the room, and
// there is nothing when there is no room either.
TEST_F(CellItemTextTest, EffectiveResourcesAndMissingSources) {
  const int s = Placed(1, Cell(0, 2));
  Session& session = model.Sessions[s];
  Assignment& line = model.Assignments[1];
  const struct {
    const char* why;
    void (*change)(Session&, Assignment&);
    const char* code;
    std::string expected;
  } cases[] = {
      {"an override teacher comes first", [](Session& x, Assignment&) { x.OverrideTeacher = 5; },
       "Pr4", "T5"},
      {"the list teacher of an open teacher",
       [](Session& x, Assignment&) {
         x.Teacher = kOpen;
         x.ChosenTeacher = 3;
       },
       "Pr4", "T3"},
      {"an open teacher without list teacher", [](Session& x, Assignment&) { x.Teacher = kOpen; },
       "Pr40", ""},
      {"the room chosen from a list",
       [](Session& x, Assignment&) {
         x.Room = kOpen;
         x.ChosenRoom = 4;
       },
       "Au4", "R4"},
      {"an override group", [](Session& x, Assignment&) { x.OverrideGroup = 2; }, "Gr", "G2"},
      {"no subject name", [](Session& x, Assignment&) { x.Subject = kNone; }, "As4", ""},
      {"no pupils", [](Session&, Assignment& l) { l.Pupils = 0; }, "NAI", ""},
      {"no connection", [](Session&, Assignment& l) { l.ConnectionNumber = kNone; }, "Con", ""},
      {"connection 0 is none", [](Session&, Assignment& l) { l.ConnectionNumber = 0; }, "Con", ""},
      {"building of the room", [](Session&, Assignment& l) { l.Building = 0; }, "Edif", "N"},
      {"no building and no room",
       [](Session& x, Assignment& l) {
         l.Building = 0;
         x.Room = kNone;
       },
       "Edif", ""},
  };
  // The change functions write through references into the model, so both records are restored
  // before every case to keep one case's change out of the next.
  const Session saved = session;
  const Assignment savedLine = line;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    session = saved;
    line = savedLine;
    c.change(session, line);
    EXPECT_EQ(Text(c.code, s), c.expected);
  }
}

TEST_F(CellItemTextTest, PrefHoraAndDuraOnlyOnTheFirstLineOfEachHalfHour) {
  const int s = Placed(1, Cell(0, 2));
  layout.LineCount = 3;
  for (const char* code : {"Pref", "Hora", "Dura"}) {
    for (int line = 0; line < 6; ++line) {
      SCOPED_TRACE(std::string(code) + " line " + std::to_string(line));
      EXPECT_EQ(Text(code, s, line).empty(), line != 0 && line != 3);
    }
  }
  EXPECT_EQ(Text("As4", s, 4), "S1") << "the other codes are on every line";
}

TEST_F(CellItemTextTest, DurationMeasuresTheRunOnScreenAndOneHourInTheAllEntityPrint) {
  // The last argument of Placed makes this session two cells long.
  const int twoHours = Placed(1, Cell(1, 2), 2);
  const int single = Placed(2, Cell(1, 5));
  Placed(2, Cell(1, 6));  // the same line again: another ring, but equivalent
  EXPECT_EQ(Text("Dura", twoHours), "[120m]");
  // The all-entity print counts only one hour, whatever the run's length.
  EXPECT_EQ(Text("Dura", twoHours, 0, CellMedium::AllEntityPrint), "[60m]");
  EXPECT_EQ(Text("Dura", single), "[120m]") << "an equivalent ring continues the run";
  SetFieldText(options.HourTable[2].Minutes, "55");
  // The run covers hour rows 2 and 3, so lowering row 2 to 55 minutes gives 55 + 60 = 115.
  EXPECT_EQ(Text("Dura", twoHours), "[115m]") << "each hour adds its own row's minutes";
}

TEST_F(CellItemTextTest, JoinedGroupsOfATeachersRing) {
  // One teacher with groups A, B and C in one ring; a member of another teacher and one without
  // group are left out.
  const int first = AddSession(0, 0, 6, 0);
  AddSession(1, 1, 6, 1);
  AddSession(2, 7, 5, 2);
  AddSession(3, kNone, 6, 3);
  AddSession(4, 2, 6, 4);
  Link(first, 5);
  // The expected 15 is 10 + 0 + 5. The 99 pupils of the member belonging to another teacher are
  // left out.
  model.Assignments[0].Pupils = 10;
  model.Assignments[1].Pupils = 0;
  model.Assignments[4].Pupils = 5;
  model.Assignments[2].Pupils = 99;
  // Joining only takes effect when the layout's JoinGroups flag is set.
  layout.JoinGroups = 1;
  EXPECT_EQ(Text("Gru", first), "A,B,C");
  EXPECT_EQ(Text("NAI", first), "15");
  EXPECT_EQ(Text("Gru", first, 0, CellMedium::Screen, ResourceKind::Group), "A")
      << "only teacher views join";

  // A session in no ring shows only its own group. Its pupil sum of 0 gives empty text, not "0".
  const int lone = AddSession(0, 0, 6, 0);
  model.Assignments[0].Pupils = 0;
  EXPECT_EQ(Text("Gru", lone), "A");
  EXPECT_EQ(Text("NAI", lone), "") << "a sum of 0 gives nothing";
}

TEST_F(CellItemTextTest, AvailabilityLetterTakesTheCodeOverTheGrid) {
  Resource& teacher = model.Teachers[1];
  // The grid starts as '.' everywhere, with 'p' and 'o' set at a few cells. The restriction text
  // below then marks an hour with 'x'.
  std::fill(std::begin(teacher.Availability), std::end(teacher.Availability), '.');
  teacher.Availability[Cell(0, 1)] = 'p';
  teacher.Availability[Cell(0, 2)] = 'p';
  teacher.Availability[Cell(0, 3)] = 'p';
  teacher.Availability[Cell(1, 1)] = 'o';
  char text[] = "Lx(1,2)";  // the second hour of Monday
  TextToRestrictionCode(model, teacher.Restrictions, text);

  const struct {
    int day, halfHour;
    char expected;
  } cases[] = {{0, 0, 'p'}, {0, 2, 'x'}, {0, 3, 'x'}, {0, 4, 'p'}, {0, 5, '.'}, {1, 0, 'o'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.day << "/" << c.halfHour);
    // At the restricted times the restriction's letter wins over the grid letter.
    EXPECT_EQ(AvailabilityLetter(model, ResourceKind::Teacher, 1, c.day, c.halfHour), c.expected);
  }
  const int s = Placed(1, Cell(0, 2));
  // Rebuilt because SetUp read the letters before this test changed the availability. "Pref" reads
  // this grid and shows the same 'x'.
  letters = AvailabilityLetters(model, ResourceKind::Teacher, 1);
  EXPECT_EQ(Text("Pref", s), "x");
}

}  // namespace
}  // namespace zuriplan::testing
