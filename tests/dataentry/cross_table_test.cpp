// The cross table's matrix and commands on a small school: two teachers, two groups, two subject
// names and one of id 400, five lines (one with an undetermined teacher).
#include "dataentry/cross_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/lookups.h"
#include "platform/text/fixed_field.h"

namespace zuriplan::testing {
namespace {

// Fixture for a small school. Rows are teachers (kind 'P'), columns are groups (kind 'G') and the
// third kind is subjects ('A'). After SetUp the current cell is (1, 1), which is T1 x 1A.
class CrossTableTest : public ::testing::Test {
 protected:
  // kRel is both the slot and the id of the third subject, so PutSubject(kRel) raises
  // SubjectNameCount to 401.
  static constexpr int kMat = 0, kLen = 1, kRel = 400;

  void SetUp() override {
    // An ASSERT in SetUp stops the setup, so a failed allocation ends the test before anything is
    // written into the model.
    ASSERT_EQ(AllocateModel(model), 1);
    PutSubject(kMat, "MAT");
    PutSubject(kLen, "LEN");
    PutSubject(kRel, "REL");
    PutResource(model.Teachers, 0, "T1");
    PutResource(model.Teachers, 1, "T2");
    PutResource(model.Groups, 0, "1A");
    PutResource(model.Groups, 1, "1B");
    // Slots 0 and 1 share the pair (T1, 1A), which gives cell (1, 1) two lines. The line in slot 4
    // has teacher "*".
    PutLine(0, "LEN", "T1", "1A");
    PutLine(1, "MAT", "T1", "1A");
    PutLine(2, "LEN", "T2", "1A");
    PutLine(3, "REL", "T1", "1B");
    PutLine(4, "MAT", "*", "1B");
    // The subject list holds ids 0, 1 and 400. Each of the other two lists holds ids 0 and 1.
    table.SetLists({kMat, kLen, kRel}, {0, 1}, {0, 1});
    // The matrix must be filled before SetCurrent, because the current cell and its lines are read
    // from it.
    table.FillMatrix();
    table.SetCurrent(1, 1);
  }
  void TearDown() override { FreeModel(model); }

  void PutSubject(int slot, const char* abbrev) {
    model.SubjectNames[slot].Id = slot;
    SetFieldText(model.SubjectNames[slot].Abbrev, abbrev);
    model.SubjectNames[slot].BackgroundColour = 0x0000FF;
    model.SubjectNames[slot].FontColour = 0x00FF00;
    // Every subject gets the same background and font colours. CellColours returns these for a
    // line without a connection and outside the current line's connection.
    model.SubjectNameCount = std::max(model.SubjectNameCount, slot + 1);
  }
  static void PutResource(ResourceTable& resources, int slot, const char* abbrev) {
    resources[slot].Id = slot;
    SetFieldText(resources[slot].Abbrev, abbrev);
    resources.Count = std::max(resources.Count, slot + 1);
  }
  void PutLine(int slot, const char* subject, const char* teacher, const char* group) {
    Assignment& line = model.Assignments[slot];
    line.Id = slot;
    SetFieldText(line.SubjectAbbrev, subject);
    SetFieldText(line.TeacherAbbrev, teacher);
    SetFieldText(line.GroupAbbrev, group);
    // This fills the line's Subject, Teacher and Group references from its abbreviations. The
    // tests read these fields after moves and pastes.
    ResolveLineReferences(model, line);
    model.AssignmentCount = std::max(model.AssignmentCount, slot + 1);
  }
  // Every cell's text, row by row.
  std::vector<std::string> Texts() const {
    // Data cells start at row and column 1, and index 0 is a heading. The loops therefore run up
    // to Rows() and Columns() inclusive.
    std::vector<std::string> texts;
    for (int row = 1; row <= table.Rows(); ++row)
      for (int column = 1; column <= table.Columns(); ++column)
        texts.push_back(table.CellText(row, column));
    return texts;
  }
  const Assignment& Line(int slot) const { return model.Assignments[slot]; }

  // The model must be declared before the table, since members are built in declaration order and
  // the table is built from the model.
  TimetableModel model;
  CrossTable table{model};
};

TEST_F(CrossTableTest, FillRulesForEachPairOfKinds) {
  struct Case {
    char Rows, Columns;
    std::vector<std::string> Headings;  // rows, then columns
    std::vector<std::string> Texts;
  };
  const Case cases[] = {
      // The highest slot of (T1, 1A) shows; the "*" teacher's line is not on the teacher axis.
      {'P', 'G', {"T1", "T2", "1A", "1B"}, {"MAT", "REL", "LEN", ""}},
      // No column for the subject of id 400; the "*" line shows under groups x subjects.
      {'G', 'A', {"1A", "1B", "MAT", "LEN"}, {"T1", "T2", "*", ""}},
      {'P', 'A', {"T1", "T2", "MAT", "LEN"}, {"1A", "1A", "", "1A"}},
  };
  for (const Case& c : cases) {
    table.ResetKinds();
    // A kind that the other axis already shows is refused. With columns still 'G', rows can become
    // 'G' only after the columns have been moved to 'A' first.
    if (c.Rows == 'G') {
      ASSERT_TRUE(table.SetColumnKind(c.Columns));
      ASSERT_TRUE(table.SetRowKind(c.Rows));
    } else {
      ASSERT_TRUE(table.SetRowKind(c.Rows));
      ASSERT_TRUE(table.SetColumnKind(c.Columns));
    }
    // Changing a kind does not rebuild the cells; headings and texts are read only after
    // FillMatrix.
    table.FillMatrix();
    std::vector<std::string> headings;
    for (int row = 1; row <= table.Rows(); ++row) headings.push_back(table.RowHeading(row));
    for (int column = 1; column <= table.Columns(); ++column)
      headings.push_back(table.ColumnHeading(column));
    EXPECT_EQ(headings, c.Headings) << c.Rows << c.Columns;
    EXPECT_EQ(Texts(), c.Texts) << c.Rows << c.Columns;
  }
}

// A refused kind leaves the axis unchanged. The third kind is whichever of 'P', 'G' and 'A'
// neither axis shows.
TEST_F(CrossTableTest, AKindTheOtherAxisShowsIsRefused) {
  EXPECT_FALSE(table.SetRowKind('G'));
  EXPECT_EQ(table.RowKind(), 'P');
  EXPECT_FALSE(table.SetColumnKind('P'));
  EXPECT_EQ(table.ColumnKind(), 'G');
  EXPECT_EQ(table.ThirdKind(), 'A');
}

// Cell (1, 1) holds slots 1 (MAT) and 0 (LEN). Each press moves to the other line and wraps
// around, with no empty step between them.
TEST_F(CrossTableTest, OtraAsigCyclesThePairsLinesWithTheCurrentCellGreyAndYellow) {
  EXPECT_EQ(table.PairLines(), 2);
  EXPECT_EQ(table.CellColours(1, 1), (PGACellColours{kCurrentCellGrey, kCurrentCellYellow}));
  std::vector<std::string> shown{table.CellText(1, 1)};
  for (int press = 0; press < 2; ++press) {
    table.NextAssignmentInCell(1, 1);
    shown.push_back(table.CellText(1, 1));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"MAT", "LEN", "MAT"}));

  // A pair of one line: the line, then empty (still grey: it has a line to bring), then the line.
  table.SetCurrent(2, 1);
  // The current cell showing a line takes the fixed pair 0x000000, 0xFFFFFF. Grey and yellow
  // appear only while it shows no line.
  EXPECT_EQ(table.CellColours(2, 1), (PGACellColours{0x000000, 0xFFFFFF}));
  table.NextAssignmentInCell(2, 1);
  EXPECT_EQ(table.CurrentLine(), kNone);
  EXPECT_EQ(table.CellColours(2, 1), (PGACellColours{kCurrentCellGrey, kCurrentCellYellow}));
  table.NextAssignmentInCell(2, 1);
  EXPECT_EQ(table.CurrentLine(), 2);
}

TEST_F(CrossTableTest, OtraAsigWithNoLinesLeavesTheCellEmpty) {
  // Setting the count to zero hides every line without clearing the slots.
  model.AssignmentCount = 0;
  table.FillMatrix();
  table.SetCurrent(1, 1);
  table.NextAssignmentInCell(1, 1);
  EXPECT_EQ(table.CurrentLine(), kNone);
  EXPECT_EQ(table.PairLines(), 0);
  EXPECT_EQ(table.CellColours(1, 1), PGACellColours{});
}

// A line's connection colours take the place of its subject's colours. Cell (2, 1) has no
// connection, so it falls back to the subject's colours.
TEST_F(CrossTableTest, CellColoursFollowTheCurrentLineItsConnectionAndTheSubject) {
  model.Assignments[1].ConnectionNumber = 5;  // MAT T1 1A
  model.Assignments[3].ConnectionNumber = 7;  // REL T1 1B
  model.Connections[5].BackgroundColour = 0x111111;
  model.Connections[5].FontColour = 0x222222;
  model.Connections[7].BackgroundColour = 0x123456;
  model.Connections[7].FontColour = 0x654321;
  table.SetCurrent(2, 2);  // an empty cell without lines: every line keeps its own colours
  EXPECT_EQ(table.CellColours(1, 1), (PGACellColours{0x111111, 0x222222}));
  EXPECT_EQ(table.CellColours(1, 2), (PGACellColours{0x123456, 0x654321}));
  EXPECT_EQ(table.CellColours(2, 1), (PGACellColours{0x0000FF, 0x00FF00}));  // the subject's
  EXPECT_EQ(table.CellColours(2, 2), PGACellColours{});

  // Lines in the current line's connection are drawn like the current cell. Once slot 2 joins
  // connection 5, cell (1, 1) with slot 1 also takes the current pair, while connection 7 keeps
  // its own.
  model.Assignments[2].ConnectionNumber = 5;  // LEN T2 1A joins connection 5
  table.SetCurrent(2, 1);
  EXPECT_EQ(table.CellColours(2, 1), (PGACellColours{0x000000, 0xFFFFFF}));
  EXPECT_EQ(table.CellColours(1, 1), (PGACellColours{0x000000, 0xFFFFFF}));
  EXPECT_EQ(table.CellColours(1, 2), (PGACellColours{0x123456, 0x654321}));
}

TEST_F(CrossTableTest, ADragMovesTheLineAndBringsTheNextLineToTheOrigin) {
  // Slot 1 (MAT) moves from T1 x 1A to T2 x 1B. Its teacher and group abbreviations and references
  // are rewritten, the current cell follows it, and the origin falls back to slot 0 (LEN).
  ASSERT_TRUE(table.Move(1, 1, 2, 2));
  EXPECT_EQ(table.CellText(1, 1), "LEN");
  EXPECT_EQ(table.CurrentRow(), 2);
  EXPECT_EQ(table.CurrentColumn(), 2);
  const int32_t moved = table.CurrentLine();
  EXPECT_EQ(std::string(FieldText(Line(moved).SubjectAbbrev)), "MAT");
  EXPECT_EQ(std::string(FieldText(Line(moved).TeacherAbbrev)), "T2");
  EXPECT_EQ(std::string(FieldText(Line(moved).GroupAbbrev)), "1B");
  EXPECT_EQ(Line(moved).Teacher, 1);
  EXPECT_EQ(Line(moved).Group, 1);
  EXPECT_EQ(FieldText(table.PGAMoveBuffer().SubjectAbbrev), "MAT");

  // Rows to subjects and back: the rebuilt matrix places it by its new entities.
  ASSERT_TRUE(table.SetRowKind('A'));
  table.FillMatrix();
  ASSERT_TRUE(table.SetRowKind('P'));
  table.FillMatrix();
  EXPECT_EQ(table.PGACellAssignment(2, 2), moved);
  EXPECT_EQ(table.CellText(2, 2), "MAT");

  // Moving onto the same cell, or from or to row 0, is refused.
  EXPECT_FALSE(table.Move(1, 2, 1, 2));  // onto itself
  EXPECT_FALSE(table.Move(2, 1, 0, 1));  // onto a heading
  EXPECT_FALSE(table.Move(0, 1, 2, 1));  // from a heading
}

TEST_F(CrossTableTest, NuevaAsigThenASubjectMakesALineInTheFirstFreeSlot) {
  table.SetCurrent(1, 1);
  // Clearing empties only the cell's view. Slot 1 stays in the model, and SetThirdAbbrev fails
  // because no line is current.
  table.ClearCurrentCell();
  EXPECT_EQ(table.CurrentLine(), kNone);
  EXPECT_EQ(Line(1).Id, 1);  // still in the model
  EXPECT_FALSE(table.SetThirdAbbrev("LEN"));
  const PGASideFields shown = table.CurrentSideFields();
  PGASideFields fields = shown;
  EXPECT_EQ(fields.Teacher, "T1");
  EXPECT_EQ(fields.Group, "1A");
  EXPECT_EQ(fields.Subject, "");
  fields.Room = "AU1";
  fields.Connection = "12";
  // DoneEdit builds a new line from the cell's teacher and group plus the edited fields. It goes
  // into slot 5, the first unused one, and the count grows to 6.
  ASSERT_TRUE(table.DoneEdit(fields, shown));
  EXPECT_EQ(table.CurrentLine(), 5);
  EXPECT_EQ(model.AssignmentCount, 6);
  EXPECT_EQ(table.PGACellText(), "");
  const Assignment& line = Line(5);
  EXPECT_EQ(line.Id, 5);
  EXPECT_EQ(FieldText(line.SubjectAbbrev), "LEN");
  EXPECT_EQ(FieldText(line.RoomAbbrev), "AU1");
  EXPECT_EQ(line.Subject, kLen);
  EXPECT_EQ(line.ConnectionNumber, 12);
  EXPECT_EQ(line.FlexConnectionNumber, kNone);

  // An empty cell with no text: nothing is made.
  table.ClearCurrentCell();
  // With no line and no change in the fields, DoneEdit makes nothing and returns false.
  EXPECT_FALSE(table.DoneEdit(table.CurrentSideFields(), table.CurrentSideFields()));
  EXPECT_EQ(model.AssignmentCount, 6);
}

TEST_F(CrossTableTest, SideFieldsReachTheLineAndAChangeIsReported) {
  struct Case {
    std::string Connection, Level, Pupils;
    int16_t StoredConnection, StoredLevel, StoredPupils;
  };
  // Connection text is trimmed, so " 8 " gives 8. A connection of "0" or "" and a level of "0", ""
  // or "-1" are stored as kNone. Pupils that are "x" or empty become 0.
  const Case cases[] = {
      {"7", "2", "25", 7, 2, 25},
      {" 8 ", "", "", 8, kNone, 0},
      {"0", "0", "x", kNone, kNone, 0},
      {"", "-1", "999", kNone, kNone, 999},
  };
  for (const Case& c : cases) {
    const PGASideFields shown = table.CurrentSideFields();
    PGASideFields fields = shown;
    fields.Connection = c.Connection;
    fields.ConnectionLevel = c.Level;
    fields.Pupils = c.Pupils;
    table.DoneEdit(fields, shown);
    EXPECT_EQ(Line(1).ConnectionNumber, c.StoredConnection) << c.Connection;
    EXPECT_EQ(Line(1).ConnectionLevel, c.StoredLevel) << c.Level;
    EXPECT_EQ(Line(1).Pupils, c.StoredPupils) << c.Pupils;
  }
  const PGASideFields shown = table.CurrentSideFields();
  // DoneEdit returns true only when a field differs from the one shown; identical fields return
  // false.
  EXPECT_FALSE(table.DoneEdit(shown, shown));
  PGASideFields fields = shown;
  fields.Kind = "G";
  EXPECT_TRUE(table.DoneEdit(fields, shown));
  EXPECT_EQ(Line(1).Kind, 'G');
  // The third abbreviation re-resolves the subject.
  EXPECT_TRUE(table.SetThirdAbbrev("LEN"));
  EXPECT_EQ(Line(1).Subject, kLen);
}

TEST_F(CrossTableTest, CutPasteAndDeleteOnTheCurrentCell) {
  // Cut frees slot 1 by setting Id and ConnectionNumber to kNone, keeps a copy in the clipboard,
  // and brings slot 0 forward in the cell.
  ASSERT_TRUE(table.Cut());
  EXPECT_EQ(Line(1).Id, kNone);
  EXPECT_EQ(Line(1).ConnectionNumber, kNone);
  EXPECT_EQ(table.CellText(1, 1), "LEN");  // the next line of the cell
  EXPECT_TRUE(table.ClipboardHoldsLine());

  table.SetCurrent(2, 2);
  // The paste reuses freed slot 1 and takes the teacher and group of the target cell T2 x 1B.
  ASSERT_TRUE(table.Paste());
  const Assignment& pasted = Line(table.CurrentLine());
  EXPECT_EQ(table.CurrentLine(), 1);  // the slot just freed
  EXPECT_EQ(FieldText(pasted.SubjectAbbrev), "MAT");
  EXPECT_EQ(FieldText(pasted.TeacherAbbrev), "T2");
  EXPECT_EQ(FieldText(pasted.GroupAbbrev), "1B");
  EXPECT_EQ(pasted.Teacher, 1);

  // Delete empties the clipboard: a paste after it does nothing; no line comes forward.
  table.SetCurrent(1, 1);
  // Cell (1, 1) held only slot 0 after the cut, so deleting it leaves the cell empty.
  ASSERT_TRUE(table.Delete());
  EXPECT_EQ(Line(0).Id, kNone);
  EXPECT_EQ(table.CurrentLine(), kNone);
  EXPECT_FALSE(table.ClipboardHoldsLine());
  EXPECT_FALSE(table.Paste());

  // Copy of an empty cell empties the clipboard; copy of a line fills it.
  table.SetCurrent(2, 1);
  // Cell (2, 1) holds slot 2 (LEN). Cell (1, 1) is now empty, so copying it clears the clipboard.
  table.Copy();
  EXPECT_EQ(FieldText(table.Clipboard().SubjectAbbrev), "LEN");
  table.SetCurrent(1, 1);
  table.Copy();
  EXPECT_FALSE(table.ClipboardHoldsLine());
}

TEST_F(CrossTableTest, PositionsOutsideTheDataCellsHoldNoLine) {
  const int usedBefore = model.AssignmentCount;
  // These positions are headings, cells past row or column 2, and a negative row. Every command
  // there must do nothing, which the loop over the slots checks afterwards.
  for (auto [row, column] : {std::pair{0, 1}, {1, 0}, {0, 0}, {3, 1}, {1, 3}, {-1, 1}}) {
    table.SetCurrent(row, column);
    EXPECT_EQ(table.CurrentLine(), kNone);
    EXPECT_EQ(table.PairLines(), 0);
    EXPECT_FALSE(table.Delete());
    EXPECT_FALSE(table.Cut());
    table.NextAssignmentInCell(row, column);
    table.SetPGACellAssignment(2, row, column);
    EXPECT_EQ(table.PGACellAssignment(row, column), kNone);
    EXPECT_EQ(table.CurrentSideFields().Teacher, "");
  }
  for (int slot = 0; slot < usedBefore; ++slot) EXPECT_EQ(Line(slot).Id, slot);
}

TEST_F(CrossTableTest, FourHundredByFourHundredSchoolBuilds) {
  std::vector<int32_t> ids;
  for (int i = 0; i < kResourceCapacity; ++i) {
    PutResource(model.Teachers, i, ("T" + std::to_string(i)).c_str());
    PutResource(model.Groups, i, ("G" + std::to_string(i)).c_str());
    ids.push_back(i);
  }
  PutLine(5, "MAT", "T399", "G399");
  // Rows and Columns come out at 400, so the id equal to kResourceCapacity is left out of both
  // lists.
  ids.push_back(kResourceCapacity);  // not listed: above the limit
  table.SetLists({kMat}, ids, ids);
  table.FillMatrix();
  EXPECT_EQ(table.Rows(), 400);
  EXPECT_EQ(table.Columns(), 400);
  EXPECT_EQ(table.CellText(400, 400), "MAT");
  // Row 401 lies past the last row, so no line is returned for it.
  EXPECT_EQ(table.PGACellAssignment(401, 1), kNone);
}

}  // namespace
}  // namespace zuriplan::testing
