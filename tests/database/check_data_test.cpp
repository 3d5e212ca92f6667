/*
 * Tests DataChecks::CheckData, the whole-data check that decides whether organising may start: 1
 * allows it and 0 refuses. Prepare does what numbering does before it asks: it builds the
 * connections, sizes the load tables and fills one priority entry per slot. Run then calls
 * CheckData. The tests cover the section headings, errors that refuse, the optional warnings pass
 * offered through a yes/no message from the host, the loads, ratios and usable cells written into
 * tables and terms, lines a flexible connection could not place, and NumberAssignments, which
 * calls the check. CountingPanels counts panel adjustments.
 */
#include "database/check_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>

#include "database/check_assignments.h"
#include "model/connections.h"
#include "model/numbering.h"
#include "model/weekly_load.h"
#include "tests/database/data_check_fixture.h"

namespace zuriplan::testing {
namespace {

struct CountingPanels : ErrorPanels {
  // Each failing run in these tests adjusts the panels once: two runs give 2 and one run gives 1.
  void AdjustPanels() override { ++Calls; }
  int Calls = 0;
};

// The first row of every result, whatever the check finds.
const ErrorRow kErrorsHeading{"ERRORES:", "", -1, -1};

class CheckDataTest : public DataCheckFixture {
 protected:
  void SetUp() override {
    DataCheckFixture::SetUp();
    // checks is made after the base SetUp, from the fixture's context and this class's host,
    // panels and settings. Those members are declared before checks, so they outlive it.
    checks = std::make_unique<DataChecks>(Context(), host, panels, settings);
  }

  // What NumberAssignments does before it asks: the connections built, the tables allocated.
  void Prepare(bool buildConnections = true) {
    // The pending flag is set even when nothing is built here. With buildConnections false, any
    // build is left to CheckData, which the tests on failed builds and unarranged members rely on.
    model.Flags.ConnectionsPending = 1;
    if (buildConnections) {
      ASSERT_EQ(AssignConnections(model, host, messages), 1);
    }
    // Sized to capacity and zeroed, so CheckData can index any group, teacher, room or connection
    // number.
    tables.GroupLoads.assign(kResourceCapacity, 0);
    tables.TeacherLoads.assign(kResourceCapacity, 0);
    tables.RoomLoads.assign(kResourceCapacity, 0);
    tables.PriorityList.clear();
    // One entry per slot with zeroed fields. CheckData fills UsableCells, for example 60 for a
    // free 5-day, 12-cell week.
    for (int slot = 0; slot < model.AssignmentCount; ++slot)
      tables.PriorityList.push_back({slot, 0, 0.0f});
    terms.GroupLoadRatios.assign(kResourceCapacity, 0.0f);
    terms.TeacherLoadRatios.assign(kResourceCapacity, 0.0f);
    terms.RoomLoadRatios.assign(kResourceCapacity, 0.0f);
    terms.ConnectionSizes.assign(kConnectionCapacity, 0.0f);
  }

  int Run(bool buildConnections = true) {
    Prepare(buildConnections);
    return checks->CheckData(tables, terms);
  }

  // An undetermined teacher in 1A, whose teacher assignment counts that group, and two lines
  // connected by number 7.
  void PutCleanLines() {
    // A default line with teacher "*" in 1A, and two LEN lines of 2 hours each joined by
    // connection 7. ConnectionSizes[7] therefore comes out as 2.0.
    AddLine({.Teacher = "*"});
    AddLine({.Subject = "LEN",
             .Group = "1B",
             .Teacher = "T2",
             .Hours = "2",
             .Sessions = "2",
             .Connected = "2",
             .Number = 7});
    AddLine({.Subject = "LEN",
             .Teacher = "T1",
             .Room = "",
             .Hours = "2",
             .Sessions = "2",
             .Connected = "2",
             .Number = 7});
  }

  std::vector<ErrorRow> RowsOf(std::string_view tabla) {
    std::vector<ErrorRow> rows = Findings();
    // Keeps only the findings of one table, such as "ASIG" or "GRUPOS".
    std::erase_if(rows, [&](const ErrorRow& row) { return row.Tabla != tabla; });
    return rows;
  }

  Settings settings;
  CountingPanels panels;
  std::unique_ptr<DataChecks> checks;
  OrganisingTables tables;
  PriorityTerms terms;
};

TEST_F(CheckDataTest, NothingToOrganiseIsAnError) {
  // Either case lacks something to organise: without subjects, a line and no subject names; with
  // subjects, a subject and no lines. Both give the same error. Run(false) skips the build because
  // there is nothing to connect.
  for (const bool withSubjects : {false, true}) {
    model.SubjectNameCount = 0;
    model.AssignmentCount = 0;
    if (withSubjects)
      PutSubject(0, "MAT");
    else
      AddLine({});
    EXPECT_EQ(Run(false), 0);
    EXPECT_EQ(Rows(), (std::vector<ErrorRow>{kErrorsHeading,
                                             {"No hay asignaturas para colocar.", "", -1, -1}}));
    EXPECT_EQ(model.Flags.ErrorsFound, 1);
  }
  EXPECT_EQ(panels.Calls, 2);
}

TEST_F(CheckDataTest, CleanDataMayBeOrganisedAndTheTablesAreFilled) {
  PutSmallSchool();
  PutCleanLines();
  model.Flags.ErrorsFound = 1;  // from an earlier check: the reset clears it

  // Loads are counted in half-hours: T2's LEN line of 2 hours gives 4, and 1A's two lines give 12.
  // Every section heading appears even when it has no rows.
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(model.Flags.ErrorsFound, 0);
  EXPECT_TRUE(host.Messages.empty());  // no warnings offered
  EXPECT_EQ(Texts(), (std::vector<std::string>{"ERRORES:", "EN NOMBRES DE ASIGNATURAS",
                                               "EN ASIGNATURAS", "EN ASIGNATURAS DE PROFESORES",
                                               "EN GRUPOS:", "EN PROFESORES:", "EN AULAS:"}));
  EXPECT_EQ(tables.GroupLoads[0], WeeklyLoad(model, LoadKind::Group, 0));
  EXPECT_EQ(tables.GroupLoads[0], 12);
  EXPECT_EQ(tables.TeacherLoads[1], 4);
  EXPECT_EQ(tables.RoomLoads[0], WeeklyLoad(model, LoadKind::Room, 0));
  EXPECT_EQ(tables.PriorityList[0].UsableCells, 60);
  EXPECT_EQ(terms.ConnectionSizes[7], 2.0f);
  // The ratios stay zero because no warnings were offered.
  EXPECT_EQ(terms.GroupLoadRatios[0], 0.0f);  // only the warnings work them out
  EXPECT_EQ(model.Flags.ConnectionsPending, 1);
  EXPECT_EQ(dataMod->CheckRunning, false);
}

TEST_F(CheckDataTest, AnErrorRefusesOrganising) {
  PutSmallSchool();
  PutCleanLines();
  AddLine({.Subject = "FIS"});
  EXPECT_EQ(Run(), 0);
  // The fourth line is at index 3 with item 0, while its text counts from 1.
  EXPECT_EQ(Findings(),
            (std::vector<ErrorRow>{{"Asignatura desconocida en línea nº 4", "ASIG", 3, 0}}));
  EXPECT_EQ(model.Flags.ErrorsFound, 1);
  EXPECT_EQ(panels.Calls, 1);
}

TEST_F(CheckDataTest, WarningsAreOfferedAndMayBeDeclined) {
  PutSmallSchool();
  PutCleanLines();
  // Closing a single cell of 1A's week is enough to give the warnings something to check.
  model.Groups[0].Availability[0] = 'x';  // time that might not suffice is only a warning
  model.Flags.OfferDataWarnings = 1;
  // The queued No declines the pass, so no warnings section follows "EN AULAS:" and the run still
  // returns 1.
  host.Answers.push_back(MessageResult::No);

  EXPECT_EQ(Run(), 1);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, " ¿ HACER COMPROBACIONES ? ");
  EXPECT_EQ(host.Messages[0].Caption, MessageCaption::Attention);
  EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Question);
  EXPECT_EQ(host.Messages[0].Buttons, MessageButtons::YesNo);
  EXPECT_EQ(Texts().back(), "EN AULAS:");
}

TEST_F(CheckDataTest, AWarningThatNamesARowRefusesOrganising) {
  PutSmallSchool();
  PutCleanLines();
  // 1A has three cells a week for its twelve half-hours of classes.
  std::fill(std::begin(model.Groups[0].Availability), std::end(model.Groups[0].Availability), 'x');
  std::fill_n(model.Groups[0].Availability, 3, '.');
  model.Flags.OfferDataWarnings = 1;
  host.Answers.push_back(MessageResult::Yes);

  // Because the warning row names group 1A (table "GRUPOS", index 0), the run is refused and
  // ErrorsFound is set.
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(model.Flags.ErrorsFound, 1);
  const std::vector<ErrorRow> rows = Rows();
  EXPECT_NE(std::find(rows.begin(), rows.end(), ErrorRow{"ADVERTENCIAS", "", -1, -1}), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(),
                      ErrorRow{"Nº de huecos menor que nº de horas de clase en grupo:  1A",
                               "GRUPOS", 0, -1}),
            rows.end());
  // The ratio is load over open cells: 1A has 12 half-hours over 3 cells, giving 4.0, and 1B has 4
  // half-hours over all 60 cells, giving 4/60.
  EXPECT_EQ(terms.GroupLoadRatios[0], 4.0f);
  EXPECT_EQ(terms.GroupLoadRatios[1], 4.0f / 60.0f);
  // The hourglass is balanced and the status text cleared once the warnings are done.
  EXPECT_EQ(host.HourglassDepth, 0);
  EXPECT_EQ(host.StatusTexts[0].back(), "");
}

TEST_F(CheckDataTest, LineWarningsNameTheLinesWhoseTimeCannotSuffice) {
  struct Case {
    const char* Name;
    const char* OpenCellsOfADay;  // the teacher's, on every day, or on the first day only
    bool FirstDayOnly;
    char Kind;
    std::vector<ErrorRow> Expected;
  };
  // The line rows are written at index 0 with no item, unlike the findings of the assignment
  // check.
  const ErrorRow tooFewCells{"Nº de huecos insuficiente para asig. nº  1", "ASIG", 0, -1};
  const ErrorRow tooFewDays{"Nº de dias libres insuf. para las sesiones de asig nº  1", "ASIG", 0,
                            -1};
  const ErrorRow noRun{"No cabe la sesión de 2.0 horas de la asig. nº 1", "ASIG", 0, -1};
  const Case cases[] = {
      {"a free week", "............", false, '\0', {}},
      {"two cells", "..xxxxxxxxxx", true, '\0', {tooFewCells, tooFewDays, noRun}},
      {"one day", "............", true, '\0', {tooFewDays}},
      {"one day for a line of kind G", "............", true, 'G', {}},
      {"no two hours in a row", "..x..x..x..x", false, '\0', {noRun}},
  };
  PutSmallSchool();
  for (const Case& c : cases) {
    ResetErrorTable(*dataMod, model);
    model.AssignmentCount = 0;
    AddLine({.Teacher = "T2", .Kind = c.Kind});
    char* grid = model.Teachers[1].Availability;
    // The teacher's whole week is closed first, then 12 cells are opened on each day the case
    // covers.
    std::fill(grid, grid + kWeekCells, 'x');
    for (int day = 0; day < (c.FirstDayOnly ? 1 : 5); ++day)
      std::copy_n(c.OpenCellsOfADay, 12, grid + 12 * day);
    model.Flags.OfferDataWarnings = 1;
    // Each case runs the warnings and queues its own Yes.
    host.Answers.push_back(MessageResult::Yes);
    Run();
    EXPECT_EQ(RowsOf("ASIG"), c.Expected) << c.Name;
  }
}

TEST_F(CheckDataTest, GroupWarningsCountTheOpenLinesOfEachHour) {
  PutSmallSchool();
  // Day 1 is shown as "L" in the warning text.
  settings.DayNames[0][0] = 'L';
  AddLine({.Teacher = "T2", .Hours = "2", .Sessions = "2"});
  // Cells hold half-hours, so cell 2 starts hour 2 (2.0). Closing it leaves 1A with no line open
  // at that hour.
  model.Teachers[1].Availability[2] = 'x';  // Monday's second hour is closed to 1A's line
  model.Flags.OfferDataWarnings = 1;
  host.Answers.push_back(MessageResult::Yes);

  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(RowsOf("GRUPOS"),
            (std::vector<ErrorRow>{
                {"Nº de asig. permitidas ['.' o 'p'] en grupo 1A, dia L a hora: 2.0 es 0", "GRUPOS",
                 0, -1}}));
}

// One case of the warnings about the hours of groups, teachers and rooms, in a week of one day
// of two hours ("L"): the lines to organise, the resources' weeks and the rows the warnings
// section gets for them (the lines' own warnings left out).
struct ResourceWeek {
  ResourceKind Kind;
  int Slot;
  // Four cells: two halves of hour 1, then two of hour 2.
  const char* Cells;  // hour 1 in halves, then hour 2
};

struct WarningCase {
  const char* Name;
  std::vector<LineSpec> Lines;
  std::vector<ResourceWeek> Weeks;
  std::vector<ErrorRow> Expected;
  int Result;  // of CheckData: a row that names a resource refuses organising
};

// Lets gtest print a failing case by its name.
void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.Name; }

class ResourceWarningsTest : public CheckDataTest,
                             public ::testing::WithParamInterface<WarningCase> {};

TEST_P(ResourceWarningsTest, NameTheResourcesAndHoursWhoseTimeCannotSuffice) {
  const WarningCase& c = GetParam();
  PutSmallSchool();
  PutResource(model.Teachers, 2, "T3");
  PutResource(model.Teachers, 3, "T4");
  PutResource(model.Rooms, 1, "R2");
  // With the teacher assignment freed, lines of teacher "*" add nothing to the group counts.
  model.TeacherAssignments[0].Id = kNone;  // no line of an undetermined teacher counts for it
  model.Parameters.DaysPerWeek = 1;
  model.Parameters.HoursPerDay = 2;
  settings.DayNames[0][0] = 'L';
  for (const LineSpec& line : c.Lines) AddLine(line);
  for (const ResourceWeek& week : c.Weeks)
    std::copy_n(week.Cells, 4, model.Resources(week.Kind)[week.Slot].Availability);
  model.Flags.OfferDataWarnings = 1;
  host.Answers.push_back(MessageResult::Yes);

  EXPECT_EQ(Run(), c.Result);
  std::vector<ErrorRow> rows = Rows();
  // Everything up to and including the warnings heading, and every "ASIG" row, is dropped, so only
  // the resource rows are compared.
  const auto heading = std::find(rows.begin(), rows.end(), ErrorRow{"ADVERTENCIAS", "", -1, -1});
  ASSERT_NE(heading, rows.end());
  rows.erase(rows.begin(), heading + 1);
  std::erase_if(rows, [](const ErrorRow& row) { return row.Tabla == "ASIG"; });
  EXPECT_EQ(rows, c.Expected);
}

// The other fields keep the LineSpec defaults, so the subject, group, teacher and room are those
// of a clean line.
constexpr LineSpec kOneHour{.Hours = "1", .Sessions = "1"};

LineSpec OneHour(std::string_view subject, std::string_view group, std::string_view teacher,
                 std::string_view room) {
  LineSpec line = kOneHour;
  line.Subject = subject;
  line.Group = group;
  line.Teacher = teacher;
  line.Room = room;
  return line;
}

// 1A has a class to give and no line open in the second hour.
const ErrorRow kNoLineInHour2{
    "Nº de asig. permitidas ['.' o 'p'] en grupo 1A, dia L a hora: 2.0 es 0", "GRUPOS", 0, -1};
// 1A has two one-hour lines but only one hour in which a line is open.
const ErrorRow kGroupHours{"Nº de h. de clase mayor que nº de h. permit. en grupo  1A", "GRUPOS", 0,
                           -1};

INSTANTIATE_TEST_SUITE_P(
    Warnings, ResourceWarningsTest,
    ::testing::Values(
        WarningCase{"time enough", {kOneHour}, {}, {}, 1},
        WarningCase{"a teacher free for one half-hour",
                    {OneHour("MAT", "1A", "T2", "R1")},
                    {{ResourceKind::Teacher, 1, ".xxx"}},
                    {{"Nº de huecos menor que nº de horas de clase en prof:  T2", "PROFES", 1, -1},
                     kNoLineInHour2},
                    0},
        WarningCase{"a room free for one half-hour",
                    {kOneHour},
                    {{ResourceKind::Room, 0, ".xxx"}},
                    {{"Nº de huecos menor que nº de horas de clase en aula:  R1", "AULAS", 0, -1},
                     kNoLineInHour2},
                    0},
        // The group is free all week, but its two lines only in the first hour: the second
        // hour has no line open for it.
        WarningCase{"a group whose lines share one hour",
                    {OneHour("MAT", "1A", "T1", "R1"), OneHour("LEN", "1A", "T2", "R2")},
                    {{ResourceKind::Teacher, 0, "..xx"}, {ResourceKind::Teacher, 1, "..xx"}},
                    {kNoLineInHour2, kGroupHours},
                    0},
        // The teacher is free all week; an hour is permitted only when one of the teacher's
        // lines is open at it, as for groups, not whenever a line is counted there.
        WarningCase{
            "a teacher whose lines share one hour",
            {OneHour("MAT", "1A", "T1", "R1"), OneHour("LEN", "1B", "T1", "R2")},
            {{ResourceKind::Group, 0, "..xx"}, {ResourceKind::Group, 1, "..xx"}},
            {{"Nº de h. de clase mayor que nº de h. permit. en prof.  T1", "PROFES", 0, -1}},
            0},
        WarningCase{"a room whose lines share one hour",
                    {OneHour("MAT", "1A", "T1", "R1"), OneHour("LEN", "1B", "T2", "R1")},
                    {{ResourceKind::Group, 0, "..xx"}, {ResourceKind::Group, 1, "..xx"}},
                    {{"Nº de h. de clase mayor que nº de h. permit. en aula  R1", "AULAS", 0, -1}},
                    0},
        // Both groups may have a class in the last half-hour, and no teacher may: the row
        // names no resource and does not refuse organising.
        WarningCase{"more groups than teachers in a half-hour",
                    {kOneHour},
                    {{ResourceKind::Teacher, 0, "...x"},
                     {ResourceKind::Teacher, 1, "...x"},
                     {ResourceKind::Teacher, 2, "...x"},
                     {ResourceKind::Teacher, 3, "...x"}},
                    {{"Nº de grup. permit. menor nº de prof. permit. en L hora: 2.0", "", -1, -1}},
                    1}),
    [](const ::testing::TestParamInfo<WarningCase>& info) {
      // gtest names must be alphanumeric or underscores, so for example "time enough" becomes
      // "time_enough".
      std::string name = info.param.Name;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
      return name;
    });

TEST_F(CheckDataTest, UnarrangedMembersAreReportedOnceWhateverBuildFoundThem) {
  PutSmallSchool();
  model.Parameters.DaysPerWeek = 1;
  model.Parameters.HoursPerDay = 2;
  AddLine({.Hours = "2", .Sessions = "2", .Connected = "2", .Flex = 5, .Level = 1});
  AddLine({.Group = "1B", .Hours = "1", .Sessions = "1", .Connected = "1", .Flex = 5, .Level = 2});
  // A line of teacher "*" in 1A, whose teacher assignment counts the group.
  AddLine(
      {.Teacher = "*", .Hours = "1", .Sessions = "1"});  // the groups its teacher assignment counts
  const ErrorRow unarranged{"Conexión flexible 5, nivel 2: la línea no cabe en ninguna columna.",
                            "ASIG", 1, 11};
  // With builtBefore true, the build in Prepare leaves the member listed. With false, the list is
  // cleared, so CheckData must find the member itself. Either way there is exactly one row, at
  // line index 1 with item 11.
  for (const bool builtBefore : {true, false}) {
    Prepare();
    if (!builtBefore) model.UnarrangedMembers.clear();
    EXPECT_EQ(checks->CheckData(tables, terms), 0);
    EXPECT_EQ(Findings(), std::vector<ErrorRow>{unarranged}) << builtBefore;
    // Leaving the lines' tab checks them again, as a jump from the list does.
    CheckContext context = Context();
    // Checking the lines again yields the same single row, not a second copy.
    CheckAssignments(context);
    EXPECT_EQ(Findings(), std::vector<ErrorRow>{unarranged}) << builtBefore;
  }
}

TEST_F(CheckDataTest, AFailedConnectionBuildEndsWithTheErrorsFoundSoFar) {
  PutSmallSchool();
  AddLine({.Subject = "FIS"});
  // A line with an unknown subject, followed by 100 lines that share connection 7.
  for (int line = 0; line < 100; ++line) AddLine({.Connected = "2", .Number = 7});
  // Run(false) leaves the build to CheckData. The build fails with a single message, and the run
  // returns 0 with the error found before it still counted.
  EXPECT_EQ(Run(false), 0);
  EXPECT_EQ(model.Flags.ErrorsFound, 1);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Demasiadas asignaturas conectadas (mas de 100) en conexión 7");
}

TEST_F(CheckDataTest, NumberingAsksTheChecks) {
  PutSmallSchool();
  PutCleanLines();
  // A clean school is numbered and gets one priority entry per line.
  EXPECT_EQ(NumberAssignments(model, tables, *checks, host, messages), 1);
  EXPECT_EQ(tables.PriorityList.size(), 3u);
  EXPECT_EQ(tables.PriorityList[0].UsableCells, 60);

  AddLine({.Subject = "FIS"});
  // Once a line has an unknown subject, the check refuses numbering, and the priority list is left
  // empty.
  EXPECT_EQ(NumberAssignments(model, tables, *checks, host, messages), 0);
  EXPECT_TRUE(tables.PriorityList.empty());
}

}  // namespace
}  // namespace zuriplan::testing
