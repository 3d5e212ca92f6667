/*
 * Tests the incident log against a real "inciden.dbf" work table in a temporary folder. Notes
 * gathered in an IncidentLog are written by WriteIncidents, which empties its pending list, and
 * read back through Rows in NASIG index order. EmptyIncidents clears the table between runs.
 * DescribeSession is checked on its own for the fixed columns of a session description.
 */
#include "generation/incidents.h"

#include <gtest/gtest.h>

#include "database/data_module.h"
#include "database/work_table_schema.h"
#include "platform/dbf/table_operations.h"
#include "tests/generation/generation_fixture.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

using testing::GenerationFixture;

// A description as it reads: 31 characters, blank-padded.
std::string Padded(std::string text) {
  // resize pads with blanks or cuts the text to exactly the description length.
  text.resize(kSessionDescriptionLength, ' ');
  return text;
}

class IncidentsTest : public GenerationFixture {
 protected:
  void SetUp() override {
    GenerationFixture::SetUp();
    // The table is built from the schema's own layout; without it the fixture stops before
    // creating anything.
    const WorkTableDef* layout = FindTableDef("inciden.dbf");
    ASSERT_NE(layout, nullptr);
    dbf::CreateTable(dataMod.Session(), "Vemora", "inciden.dbf", layout->Fields, layout->Indexes);
    table.SetDatabaseName("Vemora");
    table.SetTableName("inciden.dbf");
    table.SetIndexDefs(layout->Indexes);
    table.SetIndexName("NASIG");
  }

  // The rows as "NASIG: TEXTO", in index order.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    // Opening and closing on each call rereads the table after every WriteIncidents.
    table.Open();
    for (table.First(); !table.Eof(); table.Next())
      rows.push_back(table.FieldByName("NASIG").AsString() + ": " +
                     table.FieldByName("TEXTO").AsString());
    table.Close();
    return rows;
  }

  ::zuriplan::testing::TempDir dir;
  // dataMod must be declared after dir and before table, since each is built from the one above
  // it.
  TDataMod dataMod{dir.Path()};
  dbf::Table table{dataMod.Session()};
};

TEST_F(IncidentsTest, OneRowPerLineAsksToCheckTheTeacher) {
  Line(3, 2, kOpen, 1);
  Line(1, 2, kOpen, kOpen);
  IncidentLog& log = Run().Incidents;
  log.Note(3, DescribeSession(model, AddSession(3, 2, kOpen, 1)));
  log.Note(1, DescribeSession(model, AddSession(1, 2, kOpen, kOpen)));
  log.Note(3, DescribeSession(model, AddSession(3, 2, kOpen, 1)));
  WriteIncidents(log, dataMod);
  EXPECT_TRUE(log.Pending().empty());
  const std::string check = "Compruebe en la soluci\xF3n si el profesor de la asignatura ";
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        "1: " + check + Padded("S1   G2             1.0") + " es correcto.",
                        "3: " + check + Padded("S3   G2        R1   1.0") + " es correcto."}));

  // A row the table holds already is not written again; emptying starts a new run.
  IncidentLog next;
  next.Note(3, DescribeSession(model, 0));
  WriteIncidents(next, dataMod);
  EXPECT_EQ(Rows().size(), 2u);
  EmptyIncidents(dataMod);
  EXPECT_TRUE(Rows().empty());
}

TEST_F(IncidentsTest, SessionDescriptionsInFixedColumns) {
  Line(2, 1, 3, 4);
  const int s = AddSession(2, 1, 3, 4);
  EXPECT_EQ(DescribeSession(model, s).View(), Padded("S2   G1   T3   R4   1.0"));
  Session& session = model.Sessions[s];
  session.Kind = 'B';
  session.ConnectionNumber = 12;
  session.OverrideTeacher = 5;
  // The override teacher replaces T3, and the kind and connection number follow the duration.
  EXPECT_EQ(DescribeSession(model, s).View(), Padded("S2   G1   T5   R4   1.0  B  12"));
  session.FlexConnectionNumber = 345;
  session.BlockUnits = 3;
  // The flex connection number is shown in place of 12, and three block units read as 3.0.
  EXPECT_EQ(DescribeSession(model, s).View(), Padded("S2   G1   T5   R4   3.0  B  345"));

  Week(5, 6, 1);  // the same hour is two half-hour units
  EXPECT_EQ(DescribeSession(model, s).View(), Padded("S2   G1   T5   R4   2.0  B  345"));
  // A session with no line describes as an empty string, not padded blanks.
  session.Assignment = kNone;
  EXPECT_EQ(DescribeSession(model, s).View(), "");
}

}  // namespace
}  // namespace zuriplan
