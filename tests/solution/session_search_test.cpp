/*
 * Tests the session searches FindSession, FindRowSession and FindIdenticalSession against a small
 * school built on EditingFixture. SetUp creates seven sessions, each differing in one criterion,
 * and stores their indices in fields. Each test writes criteria text into the held edit buffer
 * through Buffer, runs a search from a start index, and checks the returned index. Some tests also
 * check the held working session, the host's last message, the buffer's day-hour text or the room
 * chosen for a room list. Expected results are named by pointers to those fields, so one table of
 * cases can cover many criteria.
 */
#include "solution/session_search.h"

#include <gtest/gtest.h>

#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_operations.h"
#include "platform/text/cp1252.h"
#include "solution/session_load.h"
#include "tests/solution/editing_fixture.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

// A school to search: line 1 placed once and unplaced once, an undetermined teacher on line 2
// whose teacher-assignment row offers T3 and T4, a room list "R*" on line 3, a group pattern on
// line 4, a three-hour block on line 5, a type "P" on line 6.
class SessionSearchTest : public EditingFixture {
 protected:
  // The base SetUp must run first, because it provides the model that these sessions are added to.
  // The teacher-assignment row is cleared to kNone before T3 and T4 are set, so it offers exactly
  // those two teachers. Setting the count to 1 makes row 0 visible to the search.
  void SetUp() override {
    EditingFixture::SetUp();
    placedOne = PlacedRing(1, Cell(0, 1));
    unplacedOne = Ring(1);
    openTeacher = Ring(2, 2, kOpen, 2, 1);
    model.TeacherAssignments.resize(1);
    TeacherAssignment& row = model.TeacherAssignments[0];
    std::fill(std::begin(row.Teachers), std::end(row.Teachers), kNone);
    row.Teachers[0] = 3;
    row.Teachers[1] = 4;
    model.TeacherAssignmentCount = 1;
    model.Sessions[openTeacher].TeacherAssignmentLine = 0;
    // kNone leaves the open teacher without a chosen list teacher, so any teacher of its row can
    // match.
    model.Sessions[openTeacher].ChosenTeacher = kNone;
    roomList = Ring(3, 3, 3, kOpen, 1);
    SetFieldText(model.Assignments[3].RoomAbbrev, "R*");
    groupPattern = Ring(4, kOpen, 4, 4, 1);
    threeHours = Ring(5, 3);
    typed = Ring(6);
    model.Sessions[typed].Kind = 'P';
  }

  // Every buffer field is rewritten on each call, so no criterion carries over from an earlier
  // case. A criterion left at its empty default matches anything, as the "empty type is any" case
  // shows.
  void Buffer(const char* subject, const char* group = "", const char* teacher = "",
              const char* room = "", const char* duration = "", const char* type = "") {
    EditBuffer& b = model.Held.Buffer;
    SetFieldText(b.Subject, subject);
    SetFieldText(b.Group, group);
    SetFieldText(b.Teacher, teacher);
    SetFieldText(b.Room, room);
    SetFieldText(b.Duration, duration);
    SetFieldText(b.Type, type);
  }
  // The day-hour field holds CP1252 text, so it is converted to UTF-8 before being compared with
  // the accented literals.
  std::string DayHour() const { return Cp1252ToUtf8(FieldText(model.Held.Buffer.DayHour)); }
  // Returns "" when the host showed nothing, so an empty Message in a case means that no message
  // is expected.
  std::string LastMessage() const { return host.Messages.empty() ? "" : host.Messages.back().Text; }

 public:
  // These fields are public so the case tables can form pointers to them through the fixture's own
  // name. A derived test body may not take such a pointer to a protected member.
  int placedOne = 0, unplacedOne = 0, openTeacher = 0, roomList = 0, groupPattern = 0,
      threeHours = 0, typed = 0;
};

using Found = int SessionSearchTest::*;

TEST_F(SessionSearchTest, CriteriaAsATable) {
  struct Case {
    const char* Name;
    const char* Subject;
    const char* Group;
    const char* Teacher;
    const char* Room;
    const char* Duration;
    const char* Type;
    int Start;
    Found Expected;  // null: nothing found
    const char* Message;
  };
  const Case cases[] = {
      {"from 0 the unplaced one first", "S1", "", "", "", "", "", 0,
       &SessionSearchTest::unplacedOne, ""},
      {"every criterion from 1", "S1", "G1", "T1", "R1", "1", "", 1,
       &SessionSearchTest::unplacedOne, ""},
      {"a later start wraps round", "S1", "", "", "", "", "", 2, &SessionSearchTest::placedOne, ""},
      {"no subject", "", "", "", "", "", "", 0, nullptr,
       "Se debe escribir un nombre de asignatura."},
      {"unknown subject", "S9", "", "", "", "", "", 0, nullptr, "Asignatura desconocida."},
      {"unknown group", "S1", "G9", "", "", "", "", 0, nullptr, "Grupo desconocido."},
      {"unknown teacher", "S1", "", "T9", "", "", "", 0, nullptr, "Profesor desconocido."},
      {"unknown room", "S1", "", "", "R9", "", "", 0, nullptr, "Aula desconocida."},
      {"another group", "S1", "G2", "", "", "", "", 0, nullptr,
       "Esta sesión no existe en los datos"},
      {"another teacher", "S1", "", "T2", "", "", "", 0, nullptr,
       "Esta sesión no existe en los datos"},
      {"group pattern finds the pattern group", "S4", "G*", "", "", "", "", 0,
       &SessionSearchTest::groupPattern, ""},
      {"exact group misses the pattern group", "S4", "G4", "", "", "", "", 0, nullptr,
       "Esta sesión no existe en los datos"},
      {"open teacher: a teacher of its row", "S2", "", "T4", "", "", "", 0,
       &SessionSearchTest::openTeacher, ""},
      {"open teacher: a teacher not in its row", "S2", "", "T5", "", "", "", 0, nullptr,
       "Esta sesión no existe en los datos"},
      {"open teacher under a \"*\" criterion", "S2", "", "*", "", "", "", 0,
       &SessionSearchTest::openTeacher, ""},
      {"a determined teacher under \"*\"", "S1", "", "*", "", "", "", 0, nullptr,
       "Esta sesión no existe en los datos"},
      {"room list matched through its pattern", "S3", "", "", "R5", "", "", 0,
       &SessionSearchTest::roomList, ""},
      {"room list under a room pattern", "S3", "", "", "R*", "", "", 0,
       &SessionSearchTest::roomList, ""},
      {"three hours", "S5", "", "", "", "3", "", 0, &SessionSearchTest::threeHours, ""},
      {"two hours miss a one-hour session", "S1", "", "", "", "2", "", 0, nullptr,
       "Esta sesión no existe en los datos"},
      {"type matches", "S6", "", "", "", "", "P", 0, &SessionSearchTest::typed, ""},
      {"type differs", "S6", "", "", "", "", "X", 0, nullptr, "Esta sesión no existe en los datos"},
      {"empty type is any", "S6", "", "", "", "", "", 0, &SessionSearchTest::typed, ""},
  };
  // Messages are cleared for each case, because LastMessage would otherwise report a message left
  // by an earlier case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    host.Messages.clear();
    // 77 matches none of the sessions, so a failing search must visibly overwrite it with -1
    // rather than leave it unchanged.
    model.Held.WorkingSession = 77;
    Buffer(c.Subject, c.Group, c.Teacher, c.Room, c.Duration, c.Type);
    // For example, "a later start wraps round" resolves to placedOne. Starting at 2 passes the
    // unplaced S1 session, so the search wraps to index 0.
    const int expected = c.Expected == nullptr ? -1 : this->*c.Expected;
    EXPECT_EQ(FindSession(context, c.Start), expected);
    EXPECT_EQ(model.Held.WorkingSession, expected);
    EXPECT_EQ(LastMessage(), c.Message);
    // Only the "not in the data" failure also writes "Sesión desconocida." into the day-hour
    // field. Input errors such as an unknown subject are not checked for it.
    if (c.Expected == nullptr && std::string(c.Message).starts_with("Esta")) {
      EXPECT_EQ(DayHour(), "Sesión desconocida.");
    }
  }
}

TEST_F(SessionSearchTest, FromZeroAPlacedSessionOnlyWhenNoUnplacedOneMatches) {
  // Once unplacedOne is placed, every S1 session is placed, so a search from 0 must fall back to a
  // placed one.
  ASSERT_EQ(PlaceRing(model, unplacedOne, Cell(1, 2)), 0);
  Buffer("S1");
  EXPECT_EQ(FindSession(context, 0), placedOne);
  EXPECT_EQ(FindSession(context, -5), placedOne) << "below 0 reads as 0";
}

TEST_F(SessionSearchTest, LaterUnitsAndSplitSessionsPassAnyDuration) {
  Buffer("S5", "", "", "", "2");
  // threeHours + 1 is the block's second unit. Searched from there, it passes a two-hour criterion
  // that the first unit fails.
  EXPECT_EQ(FindSession(context, threeHours + 1), threeHours + 1);
  // Marking the first unit as split lets it pass the same two-hour criterion.
  model.Sessions[threeHours].Split = 1;
  EXPECT_EQ(FindSession(context, 0), threeHours);
}

TEST_F(SessionSearchTest, AnOpenTeacherWithAListTeacherPassesOnlyThatTeacher) {
  // With T3 chosen, the open-teacher session now matches T3 alone, even though its row also offers
  // T4.
  model.Sessions[openTeacher].ChosenTeacher = 3;
  Buffer("S2", "", "T3");
  EXPECT_EQ(FindSession(context, 0), openTeacher);
  Buffer("S2", "", "T4");
  EXPECT_EQ(FindSession(context, 0), -1) << "T4 is in the row, but T3 was chosen";
  // With the count at 0 the search sees no teacher-assignment row.
  model.TeacherAssignmentCount = 0;  // no row: any list teacher passes a "*" criterion
  Buffer("S2", "", "*");
  EXPECT_EQ(FindSession(context, 0), openTeacher);
}

TEST_F(SessionSearchTest, AFoundRoomListTakesTheSearchedRoomButNeverAPattern) {
  // Searching for R5 under the room pattern picks R5 as the list's chosen room.
  Buffer("S3", "", "T3", "R5");
  ASSERT_EQ(FindSession(context, 0), roomList);
  EXPECT_EQ(model.Sessions[roomList].ChosenRoom, 5);
  Buffer("S3", "", "T3", "R*");
  ASSERT_EQ(FindSession(context, 0), roomList);
  EXPECT_EQ(model.Sessions[roomList].ChosenRoom, 5) << "a pattern leaves the chosen room";
  // T2 is not the line's teacher, so the search must fail.
  Buffer("S3", "", "T2", "R6");
  EXPECT_EQ(FindSession(context, 0), -1) << "T2 is not the line's teacher";
  // No teacher is given and R6 does not change the chosen room, so the room stays 5.
  Buffer("S3", "", "", "R6");
  ASSERT_EQ(FindSession(context, 0), roomList);
  EXPECT_EQ(model.Sessions[roomList].ChosenRoom, 5) << "only members of the searched teacher";
}

// The editor's row change: the row's fields, TIPO included, become the criteria, so the type of an
// earlier held session never hides the row's session.
TEST_F(SessionSearchTest, ARowChangeTakesTheRowsTypeAndFindsTheUndeterminedTeachersSession) {
  // Each case appends and posts one row to a DBF table with six character fields. FindRowSession
  // then reads that row as its criteria.
  TempDir dir;
  dbf::Session files;
  using dbf::FieldDef;
  dbf::CreateTable(files, dir.Path().string(), "ROWS.DBF",
                   {FieldDef::Character("ASIG", 4), FieldDef::Character("PROF", 4),
                    FieldDef::Character("GRUP", 4), FieldDef::Character("AULA", 4),
                    FieldDef::Character("SESI", 3), FieldDef::Character("TIPO", 1)});
  dbf::Table rows(files);
  rows.SetDatabaseName(dir.Path().string());
  rows.SetTableName("ROWS.DBF");
  rows.Open();
  struct Case {
    const char* Name;
    const char* Subject;
    const char* Teacher;
    const char* Group;
    const char* Room;
    const char* Type;
    Found Expected;
  };
  const Case cases[] = {
      {"the \"*\" line, no type", "S2", "*", "G2", "R2", "", &SessionSearchTest::openTeacher},
      {"a typed line", "S6", "T6", "G6", "R6", "P", &SessionSearchTest::typed},
      {"a room list line", "S3", "T3", "G3", "R*", "", &SessionSearchTest::roomList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The stale type "X" would reject the typed session if the row's TIPO were not copied into the
    // buffer.
    Buffer("S9", "", "", "", "", "X");  // an earlier held session of another type
    ASSERT_TRUE(rows.Append());
    rows.FieldByName("ASIG").SetString(c.Subject);
    rows.FieldByName("PROF").SetString(c.Teacher);
    rows.FieldByName("GRUP").SetString(c.Group);
    rows.FieldByName("AULA").SetString(c.Room);
    rows.FieldByName("SESI").SetString("1");
    rows.FieldByName("TIPO").SetString(c.Type);
    ASSERT_TRUE(rows.Post());
    EXPECT_EQ(FindRowSession(context, rows), this->*c.Expected);
    // The buffer's Type must afterwards equal the row's TIPO, including an empty TIPO.
    EXPECT_EQ(FieldText(model.Held.Buffer.Type), c.Type);
  }
}

TEST_F(SessionSearchTest, IdenticalSessions) {
  EXPECT_EQ(FindIdenticalSession(context, placedOne), unplacedOne);
  EXPECT_EQ(DayHour(), "Sin colocar");
  EXPECT_EQ(FindIdenticalSession(context, unplacedOne), placedOne);
  EXPECT_EQ(DayHour(), "Dia: 1, Hora: 1.0");
  EXPECT_EQ(model.Held.WorkingSession, placedOne);
  // A session with no twin returns its own index.
  EXPECT_EQ(FindIdenticalSession(context, typed), typed) << "the only one of its kind";
  EXPECT_EQ(FindIdenticalSession(context, threeHours), threeHours) << "later units are skipped";
  // A search from -1 finds nothing, writes "Sesión desconocida." and sets the working session to
  // -1.
  EXPECT_EQ(FindIdenticalSession(context, -1), -1);
  EXPECT_EQ(DayHour(), "Sesión desconocida.");
  EXPECT_EQ(model.Held.WorkingSession, -1);
}

TEST_F(SessionSearchTest, IdenticalSessionsOfAnOpenTeacherGoByTheListTeacher) {
  const int other = Ring(2, 2, kOpen, 2, 1);
  const int third = Ring(2, 2, kOpen, 2, 1);
  model.Sessions[openTeacher].ChosenTeacher = 4;
  model.Sessions[other].ChosenTeacher = 3;
  model.Sessions[third].ChosenTeacher = 4;
  EXPECT_EQ(FindIdenticalSession(context, openTeacher), third);
  EXPECT_EQ(FindIdenticalSession(context, third), openTeacher);
}

}  // namespace
}  // namespace zuriplan::testing
