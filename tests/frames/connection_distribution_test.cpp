// What the connection panel's distribution grid paints of a connection's grid.
#include "frames/connection_distribution.h"

#include <gtest/gtest.h>

#include "model/connection_grid_cells.h"
#include "platform/text/fixed_field.h"

namespace zuriplan::testing {
namespace {

class ConnectionDistributionTest : public ::testing::Test {
 protected:
  static constexpr int kConnection = 3;

  void SetUp() override {
    ASSERT_EQ(AllocateModel(model), 1);
    SubjectName& subject = model.SubjectNames[0];
    subject.Id = 0;
    SetFieldText(subject.Abbrev, "MATE");
    subject.BackgroundColour = 0x2020FF;
    subject.FontColour = 0xFFFF00;
    model.SubjectNameCount = 1;
    for (int line : {0, 1}) {
      model.Assignments[line].Id = line;
      model.Assignments[line].Subject = line == 0 ? 0 : kNone;
    }
    model.AssignmentCount = 2;
    // Row 0: a two-unit session of line 0 in columns 0 and 1; row 1: line 1 (no subject name)
    // in column 2. Marks: columns 0 and 1 ring 1, column 2 ring 2, column 3 none.
    Connection& connection = model.Connections[kConnection];
    AllocateConnectionGrid(connection, 2, 4);
    for (int column : {0, 1}) {
      ConnectionGridCell& cell = GridCell(connection, 0, column);
      cell.Assignment = 0;
      cell.UnitIndex = static_cast<int16_t>(column);
      cell.BlockUnits = 2;
    }
    GridCell(connection, 1, 2).Assignment = 1;
    GridCell(connection, 1, 2).UnitIndex = 0;
    GridCell(connection, 1, 2).BlockUnits = 1;
    for (int column : {0, 1}) GridCell(connection, 2, column).Length = 1;
    GridCell(connection, 2, 2).Length = 2;
  }
  void TearDown() override { FreeModel(model); }

  TimetableModel model;
};

TEST_F(ConnectionDistributionTest, CellsAsPainted) {
  struct Case {
    int Row, Column;
    DistributionCell Expected;
  };
  const Case cases[] = {
      // The strip: odd ring white, even ring black, unmarked grey; widened while the ring goes on.
      {0, 0, {0xFFFFFF, 0x000000, "", true}},
      {0, 1, {0xFFFFFF, 0x000000, "", false}},
      {0, 2, {0x000000, 0x000000, "", false}},
      {0, 3, {kStripGrey, 0x000000, "", false}},
      {0, 4, {kStripGrey, 0x000000, "", false}},  // beyond the grid
      // Member rows: the subject's colours and two letters; a multi-unit session widened.
      {1, 0, {0x2020FF, 0xFFFF00, "MA", true}},
      {1, 1, {0x2020FF, 0xFFFF00, "MA", false}},
      {1, 3, {0xFFFFFF, 0x000000, "", false}},
      {2, 2, {0xFFFFFF, 0x000000, "", false}},  // a line without subject name
      {3, 0, {0xFFFFFF, 0x000000, "", false}},  // the mark row is no member row
  };
  for (const Case& c : cases)
    EXPECT_EQ(DistributionCellAt(model, kConnection, c.Row, c.Column), c.Expected)
        << c.Row << "," << c.Column;
  // A connection without a grid: a grey strip over white cells.
  EXPECT_EQ(DistributionCellAt(model, 4, 0, 0).Fill, kStripGrey);
  EXPECT_EQ(DistributionCellAt(model, 4, 1, 0).Fill, 0xFFFFFF);
  EXPECT_EQ(DistributionCellAt(model, 5000, 0, 0).Fill, kStripGrey);
}

TEST_F(ConnectionDistributionTest, GridSizeIsRowsPlusOneByHighestUsedColumnPlusOne) {
  const DistributionSize size = DistributionGridSize(model, kConnection);
  EXPECT_EQ(size.Rows, 3);
  EXPECT_EQ(size.Columns, 3);
  EXPECT_TRUE(size.Visible);
  AllocateConnectionGrid(model.Connections[4], 0, 4);
  EXPECT_FALSE(DistributionGridSize(model, 4).Visible);
  EXPECT_FALSE(DistributionGridSize(model, 6).Visible);  // no grid at all
}

}  // namespace
}  // namespace zuriplan::testing
