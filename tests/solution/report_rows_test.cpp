/*
 * Checks how sessions are sorted into the report lists, the row each session gives, and the dBASE
 * work tables the lists are written to. ReportRowsTest's SetUp builds one session or ring for each
 * list: unplaced with a room override, a two-unit block, fixed, marked, on a prohibited cell, on a
 * not-desired cell, and three sessions that break alternation. Listed asks ListsSession about
 * every session up to LastSession. ReportTablesTest writes the same model through FillReportTable
 * into tables that RecreateWorkTables makes in a temporary folder, then reads them back in NUM
 * order, once with a separate dBASE reader. TeacherFiguresTest checks per-teacher figures and free
 * hours.
 */
#include "solution/report_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "database/recreate_work_tables.h"
#include "model/availability_grid.h"
#include "model/day_bands.h"
#include "platform/host/scripted_host.h"
#include "platform/text/ascii_case.h"
#include "solution/placement_check.h"
#include "solution/report_tables.h"
#include "tests/dbf/python_dbf_scripts.h"
#include "tests/solution/timetable_fixture.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
// gtest finds PrintTo by argument-dependent lookup, so it lives in the namespace of SessionRow and
// prints each string field in brackets when an EXPECT_EQ on rows fails.
void PrintTo(const SessionRow& r, std::ostream* os) {
  *os << r.Position << " " << r.Num;
  for (const std::string* field : {&r.Asig, &r.Prof, &r.ProfR, &r.Grup, &r.GrupR, &r.Aula, &r.AulaR,
                                   &r.Sesion, &r.Tipo, &r.Con, &r.ConFlex, &r.NivelCon, &r.DiaHora})
    *os << " [" << *field << "]";
}
}  // namespace zuriplan

namespace zuriplan::testing {
namespace {

// A small solved school whose sessions cover every session list.
class ReportRowsTest : public TimetableFixture {
 protected:
  void SetUp() override {
    TimetableFixture::SetUp();
    // Day 3's name is stored as Windows-1252 text; rows on that day show it in place of the
    // default "DayN" form.
    SetFieldText(options.DayNames[2], "Mi\xE9rcoles");
    plain = Placed(0, Cell(0, 1));
    // The two units form one block, so the lists give it one row, at the first unit's position.
    ring = AddBlock(1, 1, 1, 1, 2);  // one block of two units: one row
    model.Sessions[ring].BlockUnits = model.Sessions[ring + 1].BlockUnits = 2;
    EXPECT_EQ(PlaceRing(model, ring, Cell(1, 1)), 0);
    unplacedOverride = AddBlock(2, 2, 2, 2, 1);
    // The room override shows as AulaR "R5" on this unplaced session's row. It is also what puts
    // the session in the Libres list, which is empty once the override is cleared.
    model.Sessions[unplacedOverride].OverrideRoom = 5;
    model.Assignments[3].ConnectionNumber = 7;
    fixed = Placed(3, Cell(2, 1));
    model.Sessions[fixed].Flags |= kFixedFlag;
    marked = Placed(4, Cell(3, 1));
    model.Sessions[marked].Flags |= kMarkedFlag;
    prohibited = Placed(5, Cell(0, 2));
    model.Teachers[5].Availability[Cell(0, 2)] = kProhibitedCode;
    notDesired = Placed(6, Cell(0, 3));
    // The not-desired mark sits one cell after the session's start cell.
    model.Groups[6].Availability[Cell(0, 3) + 1] = kNotDesiredCode;
    // Teacher 6 also wants its third hour free on all five days, which the check reports first;
    // teacher 0 breaks such a count alone, which is no listed preference.
    SetFieldText(model.Teachers[6].Restrictions, "5p46");
    SetFieldText(model.Teachers[0].Restrictions, "5p02");
    // Subject 7 of group 7 three times a week, on three days in a row: n = D - 2.
    model.AssignmentExtras.resize(kUsedResources, AssignmentExtra{});
    model.AssignmentExtras[7].WeeklySessions = 3;
    for (int d = 0; d < 3; ++d) alternation[d] = Placed(7, Cell(d, 5));
  }

  std::vector<int> Listed(ReportList list) {
    std::vector<int> sessions;
    for (int s = 0; s <= model.LastSession; ++s)
      if (ListsSession(model, list, s, false)) sessions.push_back(s);
    return sessions;
  }

  int plain, ring, unplacedOverride, fixed, marked, prohibited, notDesired;
  int alternation[3];
};

TEST_F(ReportRowsTest, EachListTakesItsSessions) {
  // Colocadas lists placed sessions in index order. The block appears once, as ring, without its
  // second unit, and the unplaced session is absent.
  const std::map<ReportList, std::vector<int>> expected = {
      {ReportList::SinColocar, {unplacedOverride}},
      {ReportList::Colocadas,
       {plain, ring, fixed, marked, prohibited, notDesired, alternation[0], alternation[1],
        alternation[2]}},
      {ReportList::Fijas, {fixed}},
      {ReportList::Marcadas, {marked}},
      {ReportList::Libres, {unplacedOverride}},
      {ReportList::NoProhib, {prohibited}},
      {ReportList::NoPref, {notDesired}},
      {ReportList::NoAlter, {alternation[0], alternation[1], alternation[2]}},
  };
  for (const auto& [list, sessions] : expected)
    EXPECT_EQ(Listed(list), sessions) << ReportListName(list);
  // Both sessions get -11 because of their teachers' restriction strings, yet only notDesired is
  // in NoPref.
  EXPECT_EQ(CheckAvailability(model, notDesired, Cell(0, 3)), -11);
  EXPECT_EQ(CheckAvailability(model, plain, Cell(0, 1)), -11);
}

TEST_F(ReportRowsTest, RowFieldsFollowTheSession) {
  // Fields follow PrintTo's order. Sesion is the block length "2.0", and Num is the number passed
  // in.
  SessionRow ringRow{ring, 2,     "S1", "T1", "", "G1", "",          "R1",
                     "",   "2.0", "",   "",   "", "",   "Day2 (1.0)"};
  EXPECT_EQ(SessionReportRow(model, options, ring, 2), ringRow);
  SessionRow unplacedRow{
      unplacedOverride, 1, "S2", "T2", "", "G2", "", "R2", "R5", "1.0", "", "", "", "", "......."};
  EXPECT_EQ(SessionReportRow(model, options, unplacedOverride, 1), unplacedRow);
  const SessionRow fixedRow = SessionReportRow(model, options, fixed, 3);
  EXPECT_EQ(fixedRow.Con, "7");
  EXPECT_EQ(fixedRow.DiaHora, "Mi\xE9rcoles (1.0)");
  EXPECT_EQ(SessionReportRow(model, options, alternation[1], 1).DiaHora, "Day2 (5.0)");
}

// The lists written into the data module's work tables and read back.
class ReportTablesTest : public ReportRowsTest {
 protected:
  void SetUp() override {
    ReportRowsTest::SetUp();
    // Every test gets fresh work tables in its own temporary folder.
    dataMod = std::make_unique<TDataMod>(dir.Path());
    ASSERT_TRUE(RecreateWorkTables(*dataMod, host, Messages{}));
  }

  std::vector<std::vector<std::string>> Rows(ReportList list, std::vector<const char*> fields) {
    // FillReportTable writes the list, and the loop below then walks the table in its NUM index
    // order.
    FillReportTable(*dataMod, list, {model, options});
    dbf::Table& table = ReportTable(*dataMod, list);
    EXPECT_EQ(table.IndexName(), "NUM");
    std::vector<std::vector<std::string>> rows;
    for (table.First(); !table.Eof(); table.Next()) {
      rows.emplace_back();
      for (const char* field : fields) rows.back().push_back(table.FieldByName(field).AsString());
    }
    return rows;
  }

  TempDir dir;
  ScriptedHost host;
  std::unique_ptr<TDataMod> dataMod;
};

TEST_F(ReportTablesTest, ListsAreWrittenInNumOrder) {
  // POSICION is the session index and NUM runs from 1 in list order. Positions 2 and 3 are
  // missing: the block's second unit and the unplaced session.
  EXPECT_EQ(
      Rows(ReportList::Colocadas, {"POSICION", "NUM", "ASIG", "SESION", "CON", "DIAHORA"}),
      (std::vector<std::vector<std::string>>{{"0", "1", "S0", "1.0", "", "Day1 (1.0)"},
                                             {"1", "2", "S1", "2.0", "", "Day2 (1.0)"},
                                             {"4", "3", "S3", "1.0", "7", "Mi\xE9rcoles (1.0)"},
                                             {"5", "4", "S4", "1.0", "", "Day4 (1.0)"},
                                             {"6", "5", "S5", "1.0", "", "Day1 (2.0)"},
                                             {"7", "6", "S6", "1.0", "", "Day1 (3.0)"},
                                             {"8", "7", "S7", "1.0", "", "Day1 (5.0)"},
                                             {"9", "8", "S7", "1.0", "", "Day2 (5.0)"},
                                             {"10", "9", "S7", "1.0", "", "Mi\xE9rcoles (5.0)"}}));
  EXPECT_EQ(Rows(ReportList::Libres, {"NUM", "AULA", "AULAR", "DIAHORA"}),
            (std::vector<std::vector<std::string>>{{"1", "R2", "R5", "......."}}));
  // A refill starts from an empty table.
  model.Sessions[unplacedOverride].OverrideRoom = kNone;
  // A refill clears the table first, so the Libres list, now without a qualifying session, reads
  // back empty.
  EXPECT_TRUE(Rows(ReportList::Libres, {"NUM"}).empty());
}

TEST_F(ReportTablesTest, ListReadsBackWithAnotherDbaseReader) {
  if (!dbf::testing::HasModule("dbfread")) GTEST_SKIP() << "python3-dbfread is not installed";
  FillReportTable(*dataMod, ReportList::Colocadas, {model, options});
  std::filesystem::path file;
  // The file name is compared in upper case, so the table is found whatever case its name has on
  // disk.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
    if (AsciiUpper(entry.path().filename().string()) == "COLOC.DBF") file = entry.path();
  ASSERT_FALSE(file.empty());
  const std::string read = dbf::testing::RunScript("read_with_dbfread.py", file);
  // The reader prints fields separated by "|". The Windows-1252 \xE9 stored in the table comes
  // back as its UTF-8 form.
  EXPECT_NE(read.find("\n1|2|S1|T1||G1||R1||2.0|||||Day2 (1.0)\n"), std::string::npos) << read;
  EXPECT_NE(read.find("\n4|3|S3|T3||G3||R3||1.0||7|||Mi\xC3\xA9rcoles (1.0)\n"), std::string::npos)
      << read;
}

TEST_F(ReportTablesTest, TeacherTablesHoldEveryTeacherInUse) {
  // With teacher 3 out of use, seven of the eight teachers remain. Rows are numbered by teacher
  // index + 1, so the fourth row is teacher 4 with NUM 5.
  model.Teachers[3].Id = kNone;
  const auto figures = Rows(ReportList::InfoProf, {"NUM", "PROF", "NOMPROF", "PUESTAS", "MAXMIN"});
  ASSERT_EQ(figures.size(), 7u);
  EXPECT_EQ(figures[0], (std::vector<std::string>{"1", "T0", "Teacher 0", "1", "Si / No"}));
  EXPECT_EQ(figures[3][0], "5");
  // Column names are a day letter and an hour. Teacher 0 has a session at day 0, hour 1, so L1 is
  // empty; teacher 1 has one at day 1, hour 1, so M1 is empty; every other cell shown holds "D".
  const auto free = Rows(ReportList::ProfDisp, {"NUM", "L1", "L2", "M1", "V6"});
  EXPECT_EQ(free[0], (std::vector<std::string>{"1", "", "D", "D", "D"}));
  EXPECT_EQ(free[1], (std::vector<std::string>{"2", "D", "D", "", "D"}));
}

class TeacherFiguresTest : public TimetableFixture {};

// Teacher 1's figures from its sessions, given as (day, hour) cells of one hour each.
TEST_F(TeacherFiguresTest, FiguresAndDailyLimits) {
  struct Case {
    bool HalfHours;
    int Cut;
    std::vector<std::pair<int, int>> Hours;
    double Placed, Gaps, Presence, FreeHours;
    std::string MaxMin;
  };
  // In every case FreeHours is 30 minus Presence. Hours 1 and 4 on one day give presence 4 (hours
  // 1 to 4) and gaps 2, but a cut after hour 3 splits that span into two bands, leaving presence 2
  // and no gaps. The MaxMin parts come from the two texts passed to TeacherFigures.
  const std::vector<Case> cases = {
      {false, 0, {{0, 1}, {0, 4}}, 2, 2, 4, 26, "Si / No"},  // a free day
      {false, 3, {{0, 1}, {0, 4}}, 2, 0, 2, 28, "Si / No"},  // the cut splits the band
      {false,
       0,
       {{0, 1}, {1, 1}, {2, 1}, {3, 6}, {4, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 5}, {4, 2}},
       10,
       0,
       10,
       20,
       "Si / Si"},
      {false, 0, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}, 6, 0, 6, 24, "No / No"},
      {true, 0, {{0, 1}, {0, 4}}, 2, 2, 4, 26, "Si / No"},
      {true,
       0,
       {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}},
       10,
       0,
       10,
       20,
       "Si / Si"},
  };
  for (const Case& c : cases) {
    // The counter and the solution are reset, and the bands are rebuilt after the half-hour mode
    // and cuts change, so each case starts on an empty timetable.
    model.LastSession = -1;
    ClearSolution(model, 1);
    model.Parameters.HalfHourMode = c.HalfHours ? 1 : 0;
    model.Parameters.Cuts = {c.Cut, 0, 0, 0, 0, 0};
    RebuildDayBands(model);
    for (const auto& [day, hour] : c.Hours)
      for (int half = 0; half < (c.HalfHours ? 2 : 1); ++half) Placed(1, Cell(day, hour, half));
    const TeacherFiguresRow row = TeacherFigures(model, 1, "Si", "No");
    EXPECT_EQ(row.Placed, c.Placed);
    EXPECT_EQ(row.Gaps, c.Gaps);
    EXPECT_EQ(row.Presence, c.Presence);
    EXPECT_EQ(row.FreeHours, c.FreeHours);
    EXPECT_EQ(row.MaxMin, c.MaxMin) << c.Hours.size() << " hours, half hours " << c.HalfHours;
  }
}

TEST_F(TeacherFiguresTest, FreeHoursNeedBothHalves) {
  model.Parameters.HalfHourMode = 1;
  // Only the second half of day 0, hour 2 is taken. free is indexed [day][hour - 1], so free[0][1]
  // is that hour.
  Placed(1, Cell(0, 2, 1));
  const FreeHours free = TeacherFreeHours(model, 1);
  EXPECT_TRUE(free[0][0]);
  EXPECT_FALSE(free[0][1]);
  EXPECT_TRUE(free[1][1]);
  // Index 6 is hour 7, past the day, and is never free.
  EXPECT_FALSE(free[0][6]);  // past the day
}

}  // namespace
}  // namespace zuriplan::testing
