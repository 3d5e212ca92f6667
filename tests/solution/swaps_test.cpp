/*
 * Exercises band swaps and teacher swaps on a small model built by the editing fixture. Each test
 * places rings of sessions in cells, runs SwapBands, SwapTeachers or CarryOutSwap through the
 * shared context, then reads the sessions' start cells and teachers and the assignment lines.
 * After each change, ExpectGridsMatchSessions checks that the resource grids still agree with the
 * sessions. Refusals are checked in two ways: a ModelSnapshot taken before is compared with one
 * taken after, and the fixture's host, reports and rooms objects show the messages, reports and
 * room answers collected. Failures are forced with an allocation made to fail and with a row
 * writer that throws.
 */
#include "solution/swaps.h"

#include "platform/dbf/dbf_error.h"
#include "solution/swap_entries.h"
#include "tests/shell/failing_allocation.h"
#include "tests/solution/editing_fixture.h"
#include "tests/support/grid_consistency.h"

namespace zuriplan::testing {
namespace {

class SwapsTest : public EditingFixture {
 protected:
  // Builds a band request. A day of -1 puts the band on every day, and an hour of -1 covers the
  // whole day; the patterns default to * for all. Days use the same index as Cell, but hours use
  // one less: Bands(-1, 2, -1, 4) exchanges Cell hours 3 and 5.
  SwapRequest Bands(int day1, int hour1, int day2, int hour2, const char* teachers = "*") {
    SwapRequest request;
    request.Day1 = day1;
    request.Hour1 = hour1;
    request.Day2 = day2;
    request.Hour2 = hour2;
    SetFieldText(request.TeacherPattern, teachers);
    SetFieldText(request.GroupPattern, "*");
    SetFieldText(request.RoomPattern, "*");
    return request;
  }
  // Names both sides by subject, group and teacher exactly as given, so the tests can pass
  // patterns and blanks. The other request fields keep their SwapRequest defaults.
  SwapRequest Teachers(const char* s1, const char* g1, const char* t1, const char* s2,
                       const char* g2, const char* t2) {
    SwapRequest request;
    SetFieldText(request.Subject1, s1);
    SetFieldText(request.Group1, g1);
    SetFieldText(request.Teacher1, t1);
    SetFieldText(request.Subject2, s2);
    SetFieldText(request.Group2, g2);
    SetFieldText(request.Teacher2, t2);
    return request;
  }
  // A session's first cell, which is -1 while the session is unplaced.
  int Start(int s) const { return model.Sessions[s].StartCell; }
};

TEST_F(SwapsTest, DaysTwoAndFourSwapKeepingTheirHours) {
  const int a = PlacedRing(1, Cell(1, 3));
  const int b = PlacedRing(2, Cell(3, 5), 2);
  const int filtered = PlacedRing(5, Cell(1, 1));
  const int elsewhere = PlacedRing(3, Cell(2, 3));

  SwapBands(context, Bands(1, -1, 3, -1));
  EXPECT_EQ(Start(a), Cell(3, 3));
  EXPECT_EQ(Start(b), Cell(1, 5));
  EXPECT_EQ(Start(b + 1), Cell(1, 6));
  EXPECT_EQ(Start(filtered), Cell(3, 1));
  EXPECT_EQ(Start(elsewhere), Cell(2, 3));

  // a and b stay where the first swap put them, so the teacher pattern decides which sessions
  // move.
  SwapBands(context, Bands(1, -1, 3, -1, "T5"));  // only T5's sessions
  EXPECT_EQ(Start(filtered), Cell(1, 1));
  EXPECT_EQ(Start(a), Cell(3, 3));
  EXPECT_EQ(Start(b), Cell(1, 5));
  ExpectGridsMatchSessions(model, true);
}

// With half-hour mode on, Cell takes a third argument for the half. The hour bands 2 and 4 are
// Cell hours 3 and 5 on every day.
TEST_F(SwapsTest, HoursThreeAndFiveSwapOnEveryDayKeepingTheHalfHour) {
  model.Parameters.HalfHourMode = 1;
  const int firstHalf = PlacedRing(1, Cell(0, 3));
  const int secondHalf = PlacedRing(2, Cell(2, 3, 1), 2);  // two half-hour units
  const int fifth = PlacedRing(3, Cell(4, 5));

  SwapBands(context, Bands(-1, 2, -1, 4));

  EXPECT_EQ(Start(firstHalf), Cell(0, 5));
  EXPECT_EQ(Start(secondHalf), Cell(2, 5, 1)) << "a second-half start stays second-half";
  EXPECT_EQ(Start(fifth), Cell(4, 3));
  // A swap that is carried out shows no placement report.
  EXPECT_TRUE(reports.Shown.empty());
  ExpectGridsMatchSessions(model, true);
}

// A two-hour ring over hours 3 and 4 of day 1, a session at hour 3 and one at hour 4 of day 2:
// swapping the two hours exchanges the single sessions; the ring, in both bands, stays.
TEST_F(SwapsTest, ARingInBothSwappedHoursIsMovedOnce) {
  // The same exchange is asked three ways: on every day, on day 0 only, and with the hours given
  // in reverse order. All three must give the same result. The solution is cleared and LastSession
  // reset so that each request starts from the same rings.
  const SwapRequest requests[] = {Bands(-1, 2, -1, 3), Bands(0, 2, 0, 3), Bands(-1, 3, -1, 2)};
  for (const SwapRequest& request : requests) {
    ClearSolution(model, 1);
    model.LastSession = -1;
    const int ring = PlacedRing(1, Cell(0, 3), 2);
    const int third = PlacedRing(2, Cell(0, 3));
    const int fourth = PlacedRing(3, Cell(0, 4));
    SwapBands(context, request);
    // The ring covers Cell hours 3 and 4, both in the swapped bands, so it is moved onto itself
    // once and stays. Only the single sessions trade hours.
    EXPECT_EQ(Start(ring), Cell(0, 3));
    EXPECT_EQ(Start(ring + 1), Cell(0, 4));
    EXPECT_EQ(Start(third), Cell(0, 4));
    EXPECT_EQ(Start(fourth), Cell(0, 3));
    EXPECT_TRUE(host.Messages.empty());
    ExpectGridsMatchSessions(model, true);
  }
}

// The record arrays are made before anything moves: memory running out leaves the model as it was.
TEST_F(SwapsTest, MemoryRunningOutForTheRecordsChangesNothing) {
  // Two sessions sit at hours 3 and 4 of day 0, so the band swap has something to record.
  // secondArray is the allocation size made to fail.
  PlacedRing(1, Cell(0, 3));
  PlacedRing(2, Cell(0, 4));
  const std::size_t secondArray = kSessionCapacity * sizeof(SwapEntry);
  const std::function<void()> swaps[] = {
      [&] { SwapBands(context, Bands(-1, 2, -1, 3)); },
      [&] { SwapTeachers(context, Teachers("S1", "G1", "T1", "S2", "G2", "T2")); }};
  // Both swap kinds run under the same failure. granted 0 expects the message ending in 1 and
  // granted 1 the one ending in 2, and in every round the model must still match its snapshot.
  for (const auto& swap : swaps)
    for (const int granted : {0, 1}) {
      SCOPED_TRACE(granted);
      host.Messages.clear();
      const ModelSnapshot before(model);
      {
        // The forced failure ends with this scope, before the model is compared, so the comparison
        // allocates normally.
        const OneAllocationFails outOfMemory(secondArray, granted);
        swap();
      }
      EXPECT_TRUE(ModelSnapshot(model) == before);
      ASSERT_EQ(host.Messages.size(), 1u);
      EXPECT_EQ(host.Messages[0].Text,
                std::string("MEMORIA INSUFICIENTE EN INTERCAMBIA ") + (granted == 0 ? "1" : "2"));
    }
}

// Each request below is turned away before anything moves: the model matches its snapshot and no
// message box or report is shown. For example, Bands(1, -1, 5, -1) counts day index 5 as past the
// week.
TEST_F(SwapsTest, BandsThatMakeNoSwapAreRefusedSilently) {
  PlacedRing(1, Cell(1, 3));
  PlacedRing(2, Cell(3, 3));
  const ModelSnapshot before(model);
  const SwapRequest refused[] = {
      Bands(1, 2, 1, 2),                           // the same band
      Bands(-1, -1, -1, -1), Bands(1, -1, 5, -1),  // day past the week
      Bands(-1, 2, -1, 6),                         // hour past the day
      Bands(1, -1, -1, 2),                         // one whole day only
      Bands(1, 2, 3, -1),                          // one whole hour only
      Bands(0, -1, 2, -1),                         // nobody in either band
  };
  for (const SwapRequest& request : refused) SwapBands(context, request);
  EXPECT_TRUE(ModelSnapshot(model) == before);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_TRUE(reports.Shown.empty());
}

// Records each teacher write as a line id and an abbreviation, in call order, so tests can compare
// the rows written, undo writes included.
class RecordingRows : public AssignmentRows {
 public:
  void WriteTeacher(int32_t lineId, std::string_view teacher) override {
    Written.emplace_back(lineId, teacher);
  }
  std::vector<std::pair<int32_t, std::string>> Written;
};

TEST_F(SwapsTest, TeacherSwapChangesSessionsAndLines) {
  RecordingRows rows;
  context.Rows = &rows;
  const int placed = PlacedRing(1, Cell(0, 1));
  const int unplaced = Ring(1);
  const int other = PlacedRing(2, Cell(1, 1));
  const int stranger = PlacedRing(3, Cell(2, 1));

  CarryOutSwap(context, Teachers("S1", "G1", "T1", "S2", "G2", "T2"), kSwapTeachers);

  EXPECT_EQ(model.Sessions[placed].Teacher, 2);
  EXPECT_EQ(model.Sessions[unplaced].Teacher, 2);
  EXPECT_EQ(Start(unplaced), -1) << "an unplaced entry only takes the teacher";
  EXPECT_EQ(model.Sessions[other].Teacher, 1);
  EXPECT_EQ(model.Sessions[stranger].Teacher, 3);
  EXPECT_EQ(Start(placed), Cell(0, 1));
  EXPECT_EQ(model.Assignments[1].Teacher, 2);
  EXPECT_EQ(FieldText(model.Assignments[1].TeacherAbbrev), "T2");
  EXPECT_EQ(model.Assignments[2].Teacher, 1);
  EXPECT_EQ(FieldText(model.Assignments[2].TeacherAbbrev), "T1");
  EXPECT_EQ(rows.Written, (std::vector<std::pair<int32_t, std::string>>{{1, "T2"}, {2, "T1"}}));
  EXPECT_EQ(model.Flags.DataModified, 1);
  ExpectGridsMatchSessions(model, true);
}

// A work table that refuses the second row: the first gets its teacher back and nothing changes.
TEST_F(SwapsTest, ATeacherSwapWhoseRowsCannotBeWrittenChangesNothing) {
  class RefusingRows : public RecordingRows {
   public:
    void WriteTeacher(int32_t lineId, std::string_view teacher) override {
      if (Written.size() == 1 && !Refused) {
        Refused = true;
        throw dbf::DbfError("asig.dbf: disk full",
                            {dbf::DbfFault::CannotWrite, "/program/asig.dbf", {}, {}, ENOSPC});
      }
      RecordingRows::WriteTeacher(lineId, teacher);
    }
    bool Refused = false;
  } rows;
  context.Rows = &rows;
  SetFieldText(model.Assignments[1].TeacherAbbrev, "T1");
  SetFieldText(model.Assignments[2].TeacherAbbrev, "T2");
  PlacedRing(1, Cell(0, 1));
  Ring(1);
  PlacedRing(2, Cell(1, 1));
  const ModelSnapshot before(model);

  CarryOutSwap(context, Teachers("S1", "G1", "T1", "S2", "G2", "T2"), kSwapTeachers);

  EXPECT_TRUE(ModelSnapshot(model) == before);
  // In this setup each session was made with its own line's teacher, so every teacher equals its
  // assignment only if nothing stayed swapped.
  for (int s = 0; s < SessionsInUse(model); ++s)
    EXPECT_EQ(model.Sessions[s].Teacher, model.Sessions[s].Assignment);
  EXPECT_EQ(FieldText(model.Assignments[1].TeacherAbbrev), "T1");
  EXPECT_EQ(model.Assignments[2].Teacher, 2);
  EXPECT_EQ(rows.Written, (std::vector<std::pair<int32_t, std::string>>{{1, "T2"}, {1, "T1"}}))
      << "the row written first gets its teacher back";
  ASSERT_FALSE(host.Messages.empty());
  // The message names the file, the write fault and the full disk, and says no change was made.
  // DataModified stays 0 as well.
  EXPECT_EQ(host.Messages.back().Text,
            "No se ha podido escribir el profesor en asig.dbf: no se puede escribir el archivo "
            "asig.dbf (no queda espacio en el disco). No se ha hecho el cambio.");
  EXPECT_EQ(model.Flags.DataModified, 0);
  ExpectGridsMatchSessions(model, true);
}

// Group 1 has a two-hour TEC ring on Martes 1-2 and a two-hour EF ring on Miércoles 1-2, and a
// session at hour 3 of both days. Swapping hours 2 and 3 moves each ring an hour later (its second
// hour is in the band) onto the session that moves to hour 2: the report says so, with "Poner"
// disabled, and nothing moves; without the sessions at hour 3 the swap is carried out.
TEST_F(SwapsTest, ASwapWhoseEntriesCollideIsRefusedInTheReportWithTheReason) {
  // The test runs once with the hour-3 sessions that cause the collision and once without them.
  // Each round rebuilds the model and clears the reports and messages.
  for (const bool collide : {true, false}) {
    SCOPED_TRACE(collide);
    ClearSolution(model, 1);
    model.LastSession = -1;
    reports.Shown.clear();
    host.Messages.clear();
    const int tec = Ring(1, 1, 1, 1, 2);
    const int ef = Ring(2, 1, 2, 2, 2);
    ASSERT_EQ(PlaceRing(model, tec, Cell(1, 1)), 0);
    ASSERT_EQ(PlaceRing(model, ef, Cell(2, 1)), 0);
    if (collide) {
      ASSERT_EQ(PlaceRing(model, Ring(3, 1, 3, 3, 1), Cell(1, 3)), 0);
      ASSERT_EQ(PlaceRing(model, Ring(4, 1, 4, 4, 1), Cell(2, 3)), 0);
    }
    const ModelSnapshot before(model);

    // Band hours 1 and 2 are Cell hours 2 and 3.
    SwapBands(context, Bands(-1, 1, -1, 2));

    // Neither round shows a message box; a collision is reported only through the placement
    // report.
    EXPECT_TRUE(host.Messages.empty()) << host.Messages.back().Text;
    ExpectGridsMatchSessions(model, true);
    if (!collide) {
      EXPECT_TRUE(reports.Shown.empty());
      // Without the collision, both rings move one hour later and start at hour 2.
      EXPECT_EQ(Start(tec), Cell(1, 2));
      EXPECT_EQ(Start(ef), Cell(2, 2));
      continue;
    }
    EXPECT_TRUE(ModelSnapshot(model) == before);
    ASSERT_EQ(reports.Shown.size(), 1u);
    const PlacementReport& report = reports.Shown[0];
    EXPECT_TRUE(report.Blocked) << "\"Poner\" is disabled";
    // says counts the report lines that contain the given words, so each expected line must appear
    // exactly once.
    const auto says = [&](std::string_view words) {
      return std::count_if(report.Lines.begin(), report.Lines.end(), [&](const std::string& line) {
        return line.find(words) != std::string::npos;
      });
    };
    std::string lines;
    for (const std::string& line : report.Lines) lines += line + "\n";
    EXPECT_EQ(says("Choca con otra sesión que también se mueve: (S2"), 1) << "EF, moved first\n"
                                                                          << lines;
    EXPECT_EQ(says("¡¡¡Imposible efectuar cambios!!!."), 1);
  }
}

// A connection ring holds sessions of both teachers: it is recorded once, moved once, and each of
// its members takes the other teacher; also when it holds the second teacher's only session.
TEST_F(SwapsTest, ATeacherSwapMovesARingOfBothTeachersOnce) {
  for (const bool secondElsewhere : {true, false}) {
    SCOPED_TRACE(secondElsewhere);
    ClearSolution(model, 1);
    model.LastSession = -1;
    for (int line : {1, 2}) model.Assignments[line].Teacher = line;
    const int first = Ring(1);
    const int second = Ring(2);
    // Linking each member to the other makes a two-member connection ring, which is placed as one
    // at day 0, hour 1.
    model.Sessions[first].NextMember = second;
    model.Sessions[second].NextMember = first;
    ASSERT_EQ(PlaceRing(model, first, Cell(0, 1)), 0);
    const int alone = secondElsewhere ? PlacedRing(2, Cell(1, 1)) : -1;

    CarryOutSwap(context, Teachers("S1", "G1", "T1", "S2", "G2", "T2"), kSwapTeachers);

    EXPECT_TRUE(host.Messages.empty()) << host.Messages.back().Text;
    EXPECT_EQ(model.Sessions[first].Teacher, 2);
    EXPECT_EQ(model.Sessions[second].Teacher, 1);
    EXPECT_EQ(Start(first), Cell(0, 1));
    EXPECT_EQ(Start(second), Cell(0, 1));
    if (alone >= 0) {
      EXPECT_EQ(model.Sessions[alone].Teacher, 1);
      EXPECT_EQ(Start(alone), Cell(1, 1));
    }
    // The teacher grids at the ring's cell show first under teacher 2 and second under teacher 1,
    // so the ring was placed back with the exchanged teachers.
    EXPECT_EQ(model.Teachers.Grids[2][Cell(0, 1)], first);
    EXPECT_EQ(model.Teachers.Grids[1][Cell(0, 1)], second);
    EXPECT_EQ(model.Assignments[1].Teacher, 2);
    EXPECT_EQ(model.Assignments[2].Teacher, 1);
    ExpectGridsMatchSessions(model, true);
  }
}

// Every refusal leaves the model as it was.
TEST_F(SwapsTest, RefusalsLeaveTheModelAsItWas) {
  // Name labels the trace, Setup builds the model, Result picks the kind of swap CarryOutSwap
  // runs, and Reported says a placement report is expected.
  struct Case {
    const char* Name;
    std::function<void()> Setup;
    SwapRequest Request;
    int Result;
    const char* Message;  // the message box shown, if any
    bool Reported = false;
  };
  // Line 7's room list ring moves from day 1 to day 3, where its chosen room R7 is taken: the
  // room dialog answers.
  const auto roomListOntoItsBusyRoom = [this](std::optional<std::string> typed) {
    SetFieldText(model.Assignments[7].RoomAbbrev, "R*");
    const int s = Ring(7, 7, 7, kOpen, 1);
    model.Sessions[s].ChosenRoom = 7;
    ASSERT_EQ(PlaceRing(model, s, Cell(1, 3)), 0);
    ASSERT_EQ(PlaceRing(model, Ring(5, 5, 5, 7, 1), Cell(3, 3)), 0);
    ASSERT_EQ(PlaceRing(model, Ring(6), Cell(3, 3)), 0);  // R6 too
    rooms.Typed.push_back(typed);
  };
  const Case cases[] = {
      {"refused in the report",
       [this] {
         PlacedRing(1, Cell(1, 3));
         PlacedRing(6, Cell(3, 3));
         PlacedRing(1, Cell(3, 5));  // outside the band: the same subject that day warns
         // The report is answered with a refusal, so nothing is placed.
         reports.Result = kReportRefuse;
       },
       Bands(1, 2, 3, 2), kSwapBands, nullptr, true},
      {"blocked by a fixed session",
       [this] {
         PlacedRing(1, Cell(1, 3));
         const int fixed = Ring(4, 1, 4, 4, 1);
         ASSERT_EQ(PlaceRing(model, fixed, Cell(3, 3)), 0);
         // kFixedFlag pins this session on day 3, which blocks T1's day swap.
         model.Sessions[fixed].Flags = kFixedFlag;
       },
       Bands(1, -1, 3, -1, "T1"), kSwapBands, nullptr, true},
      {"entries that collide",
       [this] {
         PlacedRing(1, Cell(0, 3), 2);  // hours 3 and 4 of group 1 go to hours 2 and 3
         Ring(2, 1, 2, 2, 1);           // group 1's hour 2 goes to hour 3
         ASSERT_EQ(PlaceRing(model, model.LastSession, Cell(0, 2)), 0);
       },
       Bands(-1, 2, -1, 1), kSwapBands, nullptr, true},
      {"a teacher pattern",
       [this] {
         PlacedRing(1, Cell(0, 1));
         PlacedRing(2, Cell(1, 1));
       },
       Teachers("S1", "G1", "T*", "S2", "G2", "T2"), kSwapTeachers, "Profesor desconocido."},
      {"a group pattern",
       [this] {
         PlacedRing(1, Cell(0, 1));
         PlacedRing(2, Cell(1, 1));
       },
       Teachers("S1", "G*", "T1", "S2", "G2", "T2"), kSwapTeachers, "Grupo desconocido."},
      {"incomplete", [this] { PlacedRing(1, Cell(0, 1)); },
       Teachers("S1", "G1", "T1", "S2", "", "T2"), kSwapTeachers, "Datos incompletos"},
      {"the same teacher", [this] { PlacedRing(1, Cell(0, 1)); },
       Teachers("S1", "G1", "T1", "S2", "G2", "T1"), kSwapTeachers, "El profesor es el mismo."},
      {"no second side", [this] { PlacedRing(1, Cell(0, 1)); },
       Teachers("S1", "G1", "T1", "S2", "G2", "T2"), kSwapTeachers,
       "La segunda asignatura, no existe o no tiene profesor fijo"},
      {"teacher swap blocked by a fixed session",
       [this] {
         PlacedRing(1, Cell(0, 1));
         PlacedRing(2, Cell(1, 1));
         const int busy = Ring(5, 5, 1, 5, 1);  // T1 is fixed where line 2 stands
         ASSERT_EQ(PlaceRing(model, busy, Cell(1, 1)), 0);
         model.Sessions[busy].Flags = kFixedFlag;
       },
       Teachers("S1", "G1", "T1", "S2", "G2", "T2"), kSwapTeachers, nullptr, true},
      {"a cancelled room choice", [&] { roomListOntoItsBusyRoom(std::nullopt); },
       Bands(1, -1, 3, -1, "T7"), kSwapBands, nullptr, true},
      {"a busy room typed", [&] { roomListOntoItsBusyRoom(std::string("R6")); },
       Bands(1, -1, 3, -1, "T7"), kSwapBands, nullptr, true},
  };
  // Each case starts from the same base: an empty solution, line i given teacher i and
  // abbreviation T followed by i, no messages, and reports answered with kReportPlace.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearSolution(model, 1);
    model.LastSession = -1;
    for (int i = 0; i < kUsedResources; ++i) {
      model.Assignments[i].Teacher = i;
      SetFieldText(model.Assignments[i].TeacherAbbrev, "T" + std::to_string(i));
    }
    host.Messages.clear();
    reports.Result = kReportPlace;
    reports.Shown.clear();
    c.Setup();
    // The flags are cleared after Setup, so only what the swap itself changes can differ from the
    // snapshot.
    model.Flags.SolutionModified = 0;
    model.Flags.DataModified = 0;
    const ModelSnapshot before(model);
    CarryOutSwap(context, c.Request, c.Result);
    const ModelSnapshot after(model);
    EXPECT_TRUE(after == before);
    // The sessions and grids are also compared on their own, so a failure names what differs.
    for (std::size_t s = 0; s < before.Sessions.size(); ++s)
      EXPECT_TRUE(after.Sessions[s] == before.Sessions[s]) << "session " << s;
    EXPECT_TRUE(after.Grids == before.Grids);
    EXPECT_EQ(after.SolutionModified, before.SolutionModified);
    ExpectGridsMatchSessions(model, true);
    EXPECT_EQ(model.Flags.DataModified, 0);
    EXPECT_EQ(model.Assignments[1].Teacher, 1);
    EXPECT_EQ(reports.Shown.size(), c.Reported ? 1u : 0u);
    // For the room cases this means the dialog took the queued answer; the other cases queue none.
    EXPECT_TRUE(rooms.Typed.empty()) << "the room dialog was asked";
    if (c.Message != nullptr) {
      ASSERT_FALSE(host.Messages.empty());
      EXPECT_EQ(host.Messages.back().Text, c.Message);
    }
  }
}

}  // namespace
}  // namespace zuriplan::testing
