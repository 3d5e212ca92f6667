// The cross-table tab of the data-entry frame on the small school: ANA and LUIS in rows, 1A (and
// 1B where added) in columns; ANA teaches MAT twice in 1A (slots 0 and 2), LUIS LEN (slot 1).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "dataentry/cross_table_page.h"
#include "dataentry/list_report_inputs.h"
#include "platform/report/report_run.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/lookup_combo.h"
#include "tests/dataentry/data_entry_frame_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

class CrossTableTabTest : public DataEntryFrameTest {
 protected:
  TCrossTablePage& ShowTab() {
    frame = &MakeFrame(0);
    frame->ChangePage(DataEntryPage::TabPGA);
    return *frame->CrossTablePage();
  }
  static void Click(TCrossTablePage& page, int row, int column) {
    page.OvcTablePGAMouseDown(TableCell{row, column}, false);
    page.OvcTablePGAMouseUp(TableCell{row, column});
  }
  // The frame in an active window, large enough for every cell, as the user sees it.
  void ShowActive() {
    frame->resize(1000, 560);
    frame->show();
    frame->activateWindow();
    QApplication::processEvents();
  }
  // The focus brought into a side field as Tab brings it.
  static void FocusByKeyboard(QWidget* field) {
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
  }
  static Spot CellOf(TCrossTablePage& page, int row, int column) {
    return TableGridSpot(*page.OvcTablePGA, TableCell{row, column});
  }
  static std::string Text(const LookupCombo* box) { return box->Text().toStdString(); }
  // Whether the assignment table holds a row with these subject, teacher and group.
  bool TableHoldsLine(const char* subject, const char* teacher, const char* group) {
    dbf::Table& lines = dataMod.TablaAsig;
    for (int row = 0; row < lines.RecordCount(); ++row)
      if (TextAt(lines, row, "ASIG") == subject && TextAt(lines, row, "PROF") == teacher &&
          TextAt(lines, row, "GRUP") == group)
        return true;
    return false;
  }

  TMarcoDatos* frame = nullptr;
};

TEST_F(CrossTableTabTest, ShowsTeachersAgainstGroupsWithTheSideFieldsOfTheCurrentCell) {
  TCrossTablePage& page = ShowTab();
  TableGrid& grid = *page.OvcTablePGA;
  EXPECT_EQ(grid.CellText(0, 1), "1A");
  EXPECT_EQ(grid.CellText(1, 0), "ANA");
  EXPECT_EQ(grid.CellText(2, 0), "LUIS");
  EXPECT_EQ(grid.CellText(1, 1), "MAT");
  EXPECT_EQ(page.PGACellAssignment(1, 1), 2);  // the higher of the two MAT slots
  EXPECT_EQ(grid.CellText(2, 1), "LEN");
  // Two lines in the current cell: grey with yellow text.
  EXPECT_EQ(grid.CellAttributesAt(1, 1).Background, QColor(128, 128, 128));
  EXPECT_EQ(grid.CellAttributesAt(1, 1).Text, QColor(255, 255, 0));
  EXPECT_EQ(Text(page.wwDBLookupComboDlgAsig2), "MAT");
  EXPECT_EQ(Text(page.wwDBLookupComboDlgProf2), "ANA");
  EXPECT_EQ(Text(page.wwDBLookupComboDlgGrup2), "1A");
  EXPECT_EQ(Text(page.wwDBLookupComboDlgAulas2), "AU1");
  EXPECT_EQ(page.EdSesion->text(), "22");
  EXPECT_TRUE(page.wwDBLookupComboDlgAsig2->isEnabled());
  EXPECT_FALSE(page.wwDBLookupComboDlgProf2->isEnabled());
  EXPECT_FALSE(page.wwDBLookupComboDlgGrup2->isEnabled());
  EXPECT_TRUE(page.RowButtons[0]->isChecked());
  EXPECT_TRUE(page.ColumnButtons[1]->isChecked());
  EXPECT_EQ(frame->CurrentTable(), nullptr);
  EXPECT_EQ(frame->CurrentGrid(), DataEntryGrid::None);

  // Groups for the rows while groups are in the columns: refused, the teacher button stays down.
  page.BFilasPGAClick(2);
  EXPECT_EQ(page.PGARowKind(), 'P');
  EXPECT_TRUE(page.RowButtons[0]->isChecked());
  EXPECT_FALSE(page.RowButtons[1]->isChecked());

  // "Otra Asig." brings the other MAT line forward, then the first again.
  page.BOtraAsigClick();
  EXPECT_EQ(page.PGACellAssignment(1, 1), 0);
  page.BOtraAsigClick();
  EXPECT_EQ(page.PGACellAssignment(1, 1), 2);

  // A keyboard move is turned back to the current cell.
  grid.SetActiveCell(2, 1);
  EXPECT_EQ(grid.ActiveCell(), (TableCell{1, 1}));
  Click(page, 2, 1);
  EXPECT_EQ(grid.ActiveCell(), (TableCell{2, 1}));
  EXPECT_EQ(Text(page.wwDBLookupComboDlgAsig2), "LEN");
}

TEST_F(CrossTableTabTest, TheCrossTableReportPrintsTheTableAsShown) {
  TCrossTablePage& page = ShowTab();
  std::optional<CrossTableInput> input = CrossTableReportInput(frame);
  ASSERT_TRUE(input.has_value());
  EXPECT_EQ(input->RowKind, 'P');
  EXPECT_EQ(input->ColumnKind, 'G');
  EXPECT_EQ(input->CellAssignment(1, 1), page.PGACellAssignment(1, 1));
  Messages builtin;
  const FixedTextMeasure measure;
  TFormListasc report({builtin, measure, FontSpec{}, ""}, {}, 1, model, std::move(*input));
  const PageModel pages = RunReport(report.QR);
  std::vector<std::string> texts;
  for (const PageItem& item : pages.Pages.at(0).Items)
    if (const auto* text = std::get_if<PageText>(&item)) texts.push_back(text->Text);
  for (const char* shown :
       {"Cuadro de asignaturas por profesor y grupo", "1A", "ANA", "LUIS", "MAT", "LEN"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
  EXPECT_EQ(report.RowCount, page.Table().Rows());
  EXPECT_FALSE(CrossTableReportInput(nullptr).has_value());
}

TEST_F(CrossTableTabTest, NuevaAsigAndASubjectMakeALineFoundInTheTableAfterLeavingTheTab) {
  TCrossTablePage& page = ShowTab();
  Click(page, 2, 1);
  page.BNuevaAsigClick();
  EXPECT_EQ(page.PGACellAssignment(2, 1), kNone);
  EXPECT_EQ(Text(page.wwDBLookupComboDlgAsig2), "");
  EXPECT_EQ(Text(page.wwDBLookupComboDlgProf2), "LUIS");
  model.Flags.DataModified = 0;
  // Typed into the look-up box, which Tab leaves.
  ShowActive();
  QComboBox* typed = page.wwDBLookupComboDlgAsig2->Box();
  FocusByKeyboard(typed);
  QTest::keyClicks(typed, "MAT");
  EXPECT_EQ(model.AssignmentCount, 3) << "nothing before the box is left";
  QTest::keyClick(typed, Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), typed);
  ASSERT_EQ(model.AssignmentCount, 4);
  EXPECT_EQ(page.PGACellAssignment(2, 1), 3);
  EXPECT_EQ(FieldText(model.Assignments[3].TeacherAbbrev), "LUIS");
  EXPECT_EQ(model.Assignments[3].Subject, kMat);
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_TRUE(frame->StructureChanged());

  frame->ChangePage(DataEntryPage::TabAsig);
  EXPECT_TRUE(TableHoldsLine("MAT", "LUIS", "1A"));
}

TEST_F(CrossTableTabTest, ASideFieldStillBeingEditedIsWrittenWhenATabIsClicked) {
  TCrossTablePage& page = ShowTab();
  ShowActive();
  Click(page, 2, 1);
  FocusByKeyboard(page.EdNCon);
  QTest::keyClick(page.EdNCon, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(page.EdNCon, "12");
  ClickAt(TabSpot(*frame->findChild<QTabWidget*>("PageControl"),
                  static_cast<int>(DataEntryPage::TabAsig)));
  ASSERT_EQ(frame->ActivePage(), DataEntryPage::TabAsig);
  EXPECT_EQ(model.Assignments[1].ConnectionNumber, 12);
  dbf::Table& lines = dataMod.TablaAsig;
  ASSERT_TRUE(lines.Locate("PROF", std::string("LUIS")));
  EXPECT_EQ(lines.FieldByName("NCON").AsString(), "012");
}

TEST_F(CrossTableTabTest, LineCommandsOnTheCurrentCellAndTheFlagsTheySet) {
  TCrossTablePage& page = ShowTab();
  Click(page, 1, 1);
  struct Step {
    const char* Name;
    void (TMarcoDatos::*Command)();
    int Row, Column;
    int32_t ShownAfter;
    uint8_t DataModified;
  };
  const Step steps[] = {
      {"copy", &TMarcoDatos::CopyRows, 1, 1, 2, 0},
      {"cut", &TMarcoDatos::CutRows, 1, 1, 0, 1},      // the other MAT line comes forward
      {"paste", &TMarcoDatos::PasteRows, 2, 1, 2, 1},  // into the slot just freed
      {"delete", &TMarcoDatos::DeleteRows, 2, 1, kNone, 1},
      {"paste after delete", &TMarcoDatos::PasteRows, 2, 1, kNone, 0},
      {"delete on a heading", &TMarcoDatos::DeleteRows, 0, 1, kNone, 0},
  };
  for (const Step& step : steps) {
    Click(page, step.Row, step.Column);
    model.Flags.DataModified = 0;
    (frame->*step.Command)();
    EXPECT_EQ(page.PGACellAssignment(step.Row, step.Column), step.ShownAfter) << step.Name;
    EXPECT_EQ(model.Flags.DataModified, step.DataModified) << step.Name;
    if (std::string(step.Name) == "copy") {
      EXPECT_FALSE(frame->StructureChanged());
      EXPECT_TRUE(page.MPegar0->isEnabled());
    }
    if (std::string(step.Name) == "paste") {
      // The axis fields are rewritten, the subject kept.
      EXPECT_EQ(FieldText(model.Assignments[2].TeacherAbbrev), "LUIS");
      EXPECT_EQ(FieldText(model.Assignments[2].SubjectAbbrev), "MAT");
    }
  }
  EXPECT_TRUE(frame->StructureChanged());
  EXPECT_EQ(model.Assignments[0].Id, 0);  // the heading's delete removed nothing
  EXPECT_EQ(model.Assignments[1].Id, 1);
  EXPECT_EQ(model.Assignments[2].Id, kNone);
}

TEST_F(CrossTableTabTest, ADragMovesTheLineAndItStaysThereWhenTheRowsChangeAndBack) {
  PutResource(model.Groups, 1, "1B", 20);
  TCrossTablePage& page = ShowTab();
  Click(page, 1, 1);
  page.OvcTablePGAMouseDown(TableCell{1, 1}, true);
  EXPECT_TRUE(page.PGADragging());
  model.Flags.DataModified = 0;
  page.OvcTablePGAMouseUp(TableCell{2, 2});
  EXPECT_FALSE(page.PGADragging());
  const int32_t moved = page.PGACellAssignment(2, 2);
  ASSERT_NE(moved, kNone);
  EXPECT_EQ(FieldText(model.Assignments[moved].SubjectAbbrev), "MAT");
  EXPECT_EQ(FieldText(model.Assignments[moved].TeacherAbbrev), "LUIS");
  EXPECT_EQ(FieldText(model.Assignments[moved].GroupAbbrev), "1B");
  EXPECT_EQ(page.PGACellAssignment(1, 1), 0);  // the next MAT line of ANA and 1A
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_TRUE(frame->StructureChanged());

  page.BFilasPGAClick(3);
  EXPECT_EQ(page.PGARowKind(), 'A');
  page.BFilasPGAClick(1);
  EXPECT_EQ(page.PGACellAssignment(2, 2), moved);
  EXPECT_EQ(page.Table().CurrentRow(), 2);
  EXPECT_EQ(page.Table().CurrentColumn(), 2);

  // No drag from an empty cell, nor onto a heading.
  Click(page, 1, 2);
  page.OvcTablePGAMouseDown(TableCell{1, 2}, true);
  EXPECT_FALSE(page.PGADragging());
  page.OvcTablePGAMouseUp(TableCell{1, 2});
  Click(page, 1, 1);
  page.OvcTablePGAMouseDown(TableCell{1, 1}, true);
  page.OvcTablePGAMouseUp(TableCell{0, 1});
  EXPECT_EQ(page.PGACellAssignment(1, 1), 0);
}

// A click into a side field and into a look-up box, typing, and the focus moving on.
TEST_F(CrossTableTabTest, ClicksIntoTheSideFieldsTakeWhatIsTyped) {
  TCrossTablePage& page = ShowTab();
  ShowActive();
  Click(page, 2, 1);
  QTest::mouseClick(page.EdNCon, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), page.EdNCon);
  QTest::keyClick(page.EdNCon, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(page.EdNCon, "12");
  QComboBox* subject = page.wwDBLookupComboDlgAsig2->Box();
  QTest::mouseClick(subject->lineEdit(), Qt::LeftButton);  // leaves the number for the subject box
  ASSERT_EQ(QApplication::focusWidget(), subject);
  EXPECT_EQ(model.Assignments[1].ConnectionNumber, 12);
  QTest::keyClick(subject, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(subject, "MAT");
  QTest::keyClick(subject, Qt::Key_Tab);
  EXPECT_EQ(FieldText(model.Assignments[1].SubjectAbbrev), "MAT");
  EXPECT_EQ(page.OvcTablePGA->CellText(2, 1), "MAT");
}

// Every click on a cell makes it current, whatever had the focus: a side field just edited, or
// nothing yet after the tab was shown. What is typed next goes to the line the user sees marked.
TEST_F(CrossTableTabTest, AClickPicksItsCellWhateverHadTheFocus) {
  PutResource(model.Groups, 1, "1B", 20);
  TCrossTablePage& page = ShowTab();
  ShowActive();
  TableGrid& grid = *page.OvcTablePGA;
  ClickAt(CellOf(page, 2, 1));  // the first click after the tab was shown
  EXPECT_EQ(grid.ActiveCell(), (TableCell{2, 1}));
  EXPECT_EQ(Text(page.wwDBLookupComboDlgAsig2), "LEN");

  // NALUM clicked and typed into, then ANA's MAT in 1A clicked: NALUM went to LUIS's LEN.
  QTest::mouseClick(page.EdNAlum, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), page.EdNAlum);
  QTest::keyClick(page.EdNAlum, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(page.EdNAlum, "31");
  ClickAt(CellOf(page, 1, 1));
  EXPECT_EQ(model.Assignments[1].Pupils, 31);
  EXPECT_EQ(page.Table().CurrentRow(), 1);
  EXPECT_EQ(page.Table().CurrentColumn(), 1);
  EXPECT_EQ(grid.ActiveCell(), (TableCell{1, 1}));
  EXPECT_EQ(Text(page.wwDBLookupComboDlgAsig2), "MAT");
  EXPECT_EQ(Text(page.wwDBLookupComboDlgProf2), "ANA");
  EXPECT_NE(page.EdNAlum->text(), QStringLiteral("31"));

  // Hours typed next reach the line clicked, not the one edited before.
  QTest::mouseClick(page.EdNHoras, Qt::LeftButton);
  QTest::keyClick(page.EdNHoras, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(page.EdNHoras, "5");
  QTest::keyClick(page.EdNHoras, Qt::Key_Tab);
  EXPECT_EQ(FieldText(model.Assignments[2].Hours), "5");
  EXPECT_NE(FieldText(model.Assignments[1].Hours), "5");

  // From the side field straight to an empty cell: the cell offers its row and column.
  QTest::mouseClick(page.EdNHoras, Qt::LeftButton);
  ClickAt(CellOf(page, 2, 2));
  EXPECT_EQ(grid.ActiveCell(), (TableCell{2, 2}));
  EXPECT_EQ(Text(page.wwDBLookupComboDlgProf2), "LUIS");
  EXPECT_EQ(Text(page.wwDBLookupComboDlgGrup2), "1B");
  EXPECT_EQ(Text(page.wwDBLookupComboDlgAsig2), "");
}

// Hours typed into a side field, then a tool-bar button (which takes no focus) pressed at once:
// the button's command finds the hours on the line.
TEST_F(CrossTableTabTest, ASideFieldLeftTypedIsSetBeforeACommandRuns) {
  TCrossTablePage& page = ShowTab();
  ShowActive();
  std::string seen;
  QToolButton command(frame);
  command.setFocusPolicy(Qt::NoFocus);
  QObject::connect(&command, &QToolButton::clicked,
                   [&] { seen = FieldText(model.Assignments[2].Hours); });
  command.show();
  ClickAt(CellOf(page, 1, 1));
  ASSERT_EQ(page.CurrentLine(), 2);
  QTest::mouseClick(page.EdNHoras, Qt::LeftButton);
  QTest::keyClick(page.EdNHoras, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(page.EdNHoras, "6");
  ASSERT_EQ(QApplication::focusWidget(), page.EdNHoras);
  QTest::mouseClick(&command, Qt::LeftButton);
  EXPECT_EQ(seen, "6");
}

// The same clicks and drag as the user makes them, on the grid's viewport and headers.
TEST_F(CrossTableTabTest, ClicksAndADragOnTheGridAsTheUserMakesThem) {
  PutResource(model.Groups, 1, "1B", 20);
  TCrossTablePage& page = ShowTab();
  ShowActive();
  TableGrid& grid = *page.OvcTablePGA;
  ClickAt(CellOf(page, 2, 1));
  EXPECT_EQ(grid.ActiveCell(), (TableCell{2, 1}));
  EXPECT_EQ(Text(page.wwDBLookupComboDlgAsig2), "LEN");

  // A click on a heading moves nothing.
  ClickAt(CellOf(page, 0, 2));
  ClickAt(CellOf(page, 1, 0));
  EXPECT_EQ(page.Table().CurrentRow(), 2);
  EXPECT_EQ(page.Table().CurrentColumn(), 1);

  // A drag from ANA's MAT in 1A to LUIS in 1B moves the line; the release goes to the viewport
  // the press was made in.
  QWidget* viewport = grid.viewport();
  model.Flags.DataModified = 0;
  const QPoint to = CellOf(page, 2, 2).At;
  QTest::mousePress(viewport, Qt::LeftButton, {}, CellOf(page, 1, 1).At);
  EXPECT_TRUE(page.PGADragging());
  QTest::mouseMove(viewport, to);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  EXPECT_FALSE(page.PGADragging());
  const int32_t moved = page.PGACellAssignment(2, 2);
  ASSERT_NE(moved, kNone);
  EXPECT_EQ(FieldText(model.Assignments[moved].TeacherAbbrev), "LUIS");
  EXPECT_EQ(FieldText(model.Assignments[moved].GroupAbbrev), "1B");
  EXPECT_EQ(model.Flags.DataModified, 1);

  // Dropped on a heading, the line stays.
  const Spot heading = CellOf(page, 0, 1);
  const QPoint onHeading = viewport->mapFrom(&grid, heading.Widget->mapTo(&grid, heading.At));
  QTest::mousePress(viewport, Qt::LeftButton, {}, CellOf(page, 1, 1).At);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, onHeading);
  EXPECT_EQ(page.PGACellAssignment(1, 1), 0);
}

TEST_F(CrossTableTabTest, FourHundredTeachersByFourHundredGroupsBuildAndScroll) {
  for (int i = 0; i < kResourceCapacity; ++i) {
    PutResource(model.Teachers, i, ("T" + std::to_string(i)).c_str(), i + 1);
    PutResource(model.Groups, i, ("G" + std::to_string(i)).c_str(), i + 1);
  }
  PutLine(3, kLen, kResourceCapacity - 1);
  SetFieldText(model.Assignments[3].GroupAbbrev, "G399");
  model.Assignments[3].Group = kResourceCapacity - 1;
  TCrossTablePage& page = ShowTab();
  TableGrid& grid = *page.OvcTablePGA;
  EXPECT_EQ(grid.RowCount(), 401);
  EXPECT_EQ(grid.ColumnCount(), 401);
  grid.resize(600, 400);
  grid.show();
  grid.scrollTo(grid.model()->index(399, 399));
  EXPECT_GT(grid.verticalScrollBar()->value(), 0);
  EXPECT_GT(grid.horizontalScrollBar()->value(), 0);
  EXPECT_EQ(grid.CellText(400, 400), "LEN");
}

TEST_F(CrossTableTabTest, Screenshot) {
  PutResource(model.Groups, 1, "1B", 20);
  PutResource(model.Teachers, 2, "EVA", 30);
  PutLine(3, kLen, 2);
  SetFieldText(model.Assignments[3].GroupAbbrev, "1B");
  model.Assignments[3].Group = 1;
  model.SubjectNames[kLen].BackgroundColour = 0x80FFFF;
  TCrossTablePage& page = ShowTab();
  Click(page, 1, 1);
  frame->resize(1000, 560);
  ShowAsOpened(*frame);
  SaveScreenshot(*frame, "cross_table_tab");
  ExpectNothingCut(*page.OvcTablePGA->parentWidget());
}

}  // namespace
}  // namespace zuriplan::testing
