// The line commands of the data-entry frame on the small school: selection, cut, copy, paste,
// delete, suppress and recover over the clipboard table, and ordering by a title click.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <algorithm>

#include "platform/ui/data_grid.h"
#include "tests/dataentry/data_entry_frame_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

// The small school with two more lines, colours for two subjects, and helpers that click rows and
// titles of a shown frame.
class LineCommandsTest : public DataEntryFrameTest {
 protected:
  // Five lines in slots 0, 1, 2, 4 and 5: slot 3 is free.
  void SetUp() override {
    DataEntryFrameTest::SetUp();
    // Slot 3 is left free, so the code that looks for the lowest free slot has a gap to find
    // before the end.
    PutLine(4, kLen, kAna);
    PutLine(5, kMat, kLuis);
    // Subject colours as a timetabler picks them, for the subject cells.
    model.SubjectNames[kMat].BackgroundColour = 0x00B0E0FF;
    model.SubjectNames[kLen].BackgroundColour = 0x00FFE0B0;
  }

  // The assignments tab numbered in ID order, so that a position names a line: IDs 0, 1, 2, 4
  // and 5 are the lines N 1 to 5.
  TMarcoDatos& FrameOnAllLines() {
    // The index is set to ID before RenumberView, so N follows ID: positions 0 to 4 are IDs 0, 1,
    // 2, 4 and 5.
    TMarcoDatos& frame = MakeFrame(0);
    frame.ChangePage(DataEntryPage::TabAsig);
    dataMod.TablaAsig.SetIndexName("ID");
    frame.RenumberView();
    return frame;
  }

  // A frame shown as a window of its own is closed before it is freed, as a docked one is by
  // its window.
  void TearDown() override {
    // Some tests show the frame as a top-level window; closing it here happens before the base
    // TearDown frees it.
    if (frame_) frame_->close();
    DataEntryFrameTest::TearDown();
  }

  // The frame in an active window, as the user clicks it.
  static void ShowActive(QWidget& frame) {
    // A frame that is already visible is left as it is, so repeated clicks do not resize it or
    // reactivate it.
    if (frame.isVisible()) return;
    frame.resize(900, 400);
    frame.show();
    frame.activateWindow();
    QApplication::processEvents();
  }

  // A click on a line's row of the all-lines grid.
  void Click(TMarcoDatos& frame, int position, Qt::KeyboardModifiers modifiers) {
    ShowActive(frame);
    // Clicks column 1 of the row at the given position, then checks that the table's cursor
    // followed the click to that position.
    ClickAt(CellSpot(*frame.Grid(DataEntryGrid::DBGridAsig), position, 1), modifiers);
    ASSERT_EQ(dataMod.TablaAsig.Position(), position);
  }

  static void ClickTitle(TMarcoDatos& frame, DataEntryGrid which, const char* field) {
    ShowActive(frame);
    DataGrid& grid = *frame.Grid(which);
    // Clicks the header section of the field's column, as a user orders the lines.
    ClickAt(SectionSpot(*grid.horizontalHeader(), grid.Model().ColumnOf(field)));
  }

  // Moves the table's cursor to each selected bookmark in turn, so the cursor ends on the last
  // selected row.
  std::vector<std::string> SelectedIds(TMarcoDatos& frame) {
    dbf::Table& lines = dataMod.TablaAsig;
    std::vector<std::string> ids;
    for (const dbf::Bookmark& row : frame.Grid(DataEntryGrid::DBGridAsig)->SelectedRows) {
      EXPECT_TRUE(lines.GotoBookmark(row));
      ids.push_back(lines.FieldByName("ID").AsString());
    }
    return ids;
  }
};

TEST_F(LineCommandsTest, CutLinesComeBackBeforeTheRowPastedOnWithTheLowestFreeSlots) {
  TMarcoDatos& frame = FrameOnAllLines();
  dbf::Table& lines = dataMod.TablaAsig;
  // With N in ID order, positions 0, 3 and 4 are IDs 0, 4 and 5.
  for (int position : {0, 3, 4}) Click(frame, position, Qt::ControlModifier);  // IDs 0, 4, 5
  EXPECT_TRUE(window.EditItems[EditCommand::Cut]);

  frame.CutRows();

  EXPECT_EQ(Column(lines, "ID"), (std::vector<std::string>{"1", "2"}));
  for (int slot : {0, 4, 5}) EXPECT_EQ(model.Assignments[slot].Id, kNone) << slot;
  EXPECT_TRUE(window.EditItems[EditCommand::Paste]);
  EXPECT_FALSE(window.EditItems[EditCommand::Cut]);

  // The rows are pasted onto the line with ID 2, and its N is recorded to compare with the pasted
  // lines.
  GoTo(lines, "ID", "2");
  const std::string n = lines.FieldByName("N").AsString();
  // Cleared so the check below shows that the paste itself set the flag.
  model.Flags.DataModified = 0;
  frame.PasteRows();

  lines.SetIndexName("ID");
  // The three cut lines take the lowest free slots in their cut order: ID 0 goes to slot 0, ID 4
  // to slot 3, and ID 5 to slot 4.
  EXPECT_EQ(Column(lines, "ID"), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  struct Pasted {
    int Slot;
    const char* Subject;
    int32_t Teacher;
  };
  // Each pasted line gets the N of the row it was pasted on, which puts it before that row, and it
  // keeps its subject and teacher in the model.
  for (const Pasted& p :
       {Pasted{0, "MAT", kAna}, Pasted{3, "LEN", kAna}, Pasted{4, "MAT", kLuis}}) {
    SCOPED_TRACE(p.Slot);
    GoTo(lines, "ID", std::to_string(p.Slot));
    EXPECT_EQ(lines.FieldByName("N").AsString(), n);
    EXPECT_EQ(lines.FieldByName("ASIG").AsString(), p.Subject);
    EXPECT_EQ(model.Assignments[p.Slot].Id, p.Slot);
    EXPECT_EQ(FieldText(model.Assignments[p.Slot].SubjectAbbrev), p.Subject);
    EXPECT_EQ(model.Assignments[p.Slot].Teacher, p.Teacher);
  }
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_TRUE(frame.StructureChanged());
  EXPECT_TRUE(window.EditItems[EditCommand::Paste]);
}

TEST_F(LineCommandsTest, RowsOfAnotherTableOrWithoutFreeSlotsAreNotPasted) {
  TMarcoDatos& frame = MakeFrame(0);
  // Subject names copied, then pasted on the lines: another shape.
  dbf::Table& names = dataMod.TablaNomAsg;
  names.First();
  frame.Grid(DataEntryGrid::DBGridNomAsg)->SelectedRows = {names.GetBookmark()};
  frame.CopyRows();
  frame.ChangePage(DataEntryPage::TabAsig);
  // The rows copied from the subject names don't match the lines, so the paste adds nothing. The
  // RecoverLine that follows also adds nothing, because no line was suppressed.
  frame.PasteRows();
  frame.RecoverLine();
  EXPECT_EQ(dataMod.TablaAsig.RecordCount(), 5);
  EXPECT_EQ(model.AssignmentCount, 6);

  // Two lines cut, then every free slot but one taken.
  dbf::Table& lines = dataMod.TablaAsig;
  lines.SetIndexName("ID");
  for (int position : {0, 1}) Click(frame, position, Qt::ControlModifier);
  frame.CutRows();
  // Every free slot except slot 0 gets an ID, which leaves one free slot for the two cut lines.
  for (int slot = 0; slot < kAssignmentCapacity; ++slot)
    if (model.Assignments[slot].Id == kNone && slot != 0) model.Assignments[slot].Id = slot;
  host.Messages.clear();
  frame.PasteRows();

  // The paste is refused as a whole: slot 0 is still free, and only the three uncut lines remain.
  EXPECT_EQ(lines.RecordCount(), 3);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "No caben más filas en esta tabla.");
  EXPECT_EQ(host.Messages[0].Caption, MessageCaption::Attention);
  EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Exclamation);
  EXPECT_EQ(model.Assignments[0].Id, kNone);
}

TEST_F(LineCommandsTest, SuppressingASubjectInUseAsksFirst) {
  PutSubject(2, "FIS");
  PutSubject(3, "QUI");
  // A teacher assignment uses FIS; it is the only thing that uses it, so suppressing FIS asks
  // first, while QUI is suppressed without asking.
  TeacherAssignment& record = model.TeacherAssignments[0];
  record.Id = 0;
  record.Subject = 2;
  SetFieldText(record.SubjectAbbrev, "FIS");
  model.TeacherAssignmentCount = 1;
  struct Case {
    const char* Subject;
    std::optional<MessageResult> Answer;  // none: not asked
    bool Suppressed;
  };
  const Case cases[] = {
      {"FIS", MessageResult::No, false},  // only a teacher assignment uses it
      {"FIS", MessageResult::Yes, true},
      {"QUI", std::nullopt, true},
  };
  TMarcoDatos& frame = MakeFrame(0);
  dbf::Table& names = dataMod.TablaNomAsg;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Subject) + (c.Answer ? " answered" : ""));
    host.Messages.clear();
    // Queues the answer that the scripted host gives to the next question.
    if (c.Answer) host.Answers.push_back(*c.Answer);
    GoTo(names, "ABREV", c.Subject);
    frame.SuppressLine();
    ASSERT_EQ(host.Messages.size(), c.Answer ? 1u : 0u);
    if (c.Answer) {
      EXPECT_EQ(host.Messages[0].Buttons, MessageButtons::YesNo);
    }
    // Locate finds the subject only while it has not been suppressed; Recover is offered only
    // after a suppression.
    EXPECT_EQ(names.Locate("ABREV", dbf::Value(std::string(c.Subject))), !c.Suppressed);
    EXPECT_EQ(window.EditItems[EditCommand::Recover], c.Suppressed);
  }
  // Suppressing FIS also cleared the abbreviation in the teacher assignment that used it.
  EXPECT_EQ(FieldText(model.TeacherAssignments[0].SubjectAbbrev), "");
}

// On the all-lines tab and on a teacher's lines (ANA's: 0, 2 and 4).
class RecoverLineTest : public LineCommandsTest,
                        public ::testing::WithParamInterface<DataEntryPage> {};

TEST_P(RecoverLineTest, ASuppressedLineComesBackTwiceWithFreshSlots) {
  TMarcoDatos& frame = MakeFrame(0);
  frame.ChangePage(GetParam());
  dbf::Table& lines = *frame.CurrentTable();
  const int shown = lines.RecordCount();
  // Suppressing the line with ID 2 frees slot 2. The cursor then moves to the first line, and the
  // recovered copies take that line's N.
  GoTo(lines, "ID", "2");
  frame.SuppressLine();
  EXPECT_EQ(model.Assignments[2].Id, kNone);
  lines.First();
  const std::string n = lines.FieldByName("N").AsString();

  frame.RecoverLine();
  frame.RecoverLine();

  // One line was removed and two were recovered, so there is one line more: the copies sit in
  // slots 2 and 3, the lowest free ones, and both carry MAT with ANA.
  EXPECT_EQ(lines.RecordCount(), shown + 1);
  for (int slot : {2, 3}) {
    SCOPED_TRACE(slot);
    GoTo(lines, "ID", std::to_string(slot));
    EXPECT_EQ(lines.FieldByName("N").AsString(), n);
    EXPECT_EQ(model.Assignments[slot].Id, slot);
    EXPECT_EQ(FieldText(model.Assignments[slot].SubjectAbbrev), "MAT");
    EXPECT_EQ(model.Assignments[slot].Teacher, kAna);
  }
}

INSTANTIATE_TEST_SUITE_P(Tabs, RecoverLineTest,
                         ::testing::Values(DataEntryPage::TabAsig, DataEntryPage::TabProfes));

TEST_F(LineCommandsTest, CtrlTogglesAndShiftSelectsTheRunOfLinesEitherWay) {
  struct Press {
    int Position;
    Qt::KeyboardModifiers Modifiers;
  };
  struct Case {
    const char* Name;
    std::vector<Press> Clicks;
    std::vector<std::string> Selected;  // IDs, positions are N order: 0 1 2 4 5
  };
  // In "up from the last", Shift runs from the last Ctrl-clicked line (position 4) back to 0,
  // which selects all five lines. A plain click drops the selection.
  const Case cases[] = {
      {"down", {{1, Qt::ControlModifier}, {3, Qt::ShiftModifier}}, {"1", "2", "4"}},
      {"up", {{3, Qt::ControlModifier}, {1, Qt::ShiftModifier}}, {"1", "2", "4"}},
      {"up from the last",
       {{2, Qt::ControlModifier}, {4, Qt::ControlModifier}, {0, Qt::ShiftModifier}},
       {"0", "1", "2", "4", "5"}},
      {"shift with nothing selected", {{0, Qt::ShiftModifier}}, {"0"}},
      {"toggled off", {{1, Qt::ControlModifier}, {1, Qt::ControlModifier}}, {}},
      {"plain click", {{1, Qt::ControlModifier}, {2, Qt::NoModifier}}, {}},
  };
  TMarcoDatos& frame = FrameOnAllLines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The selection is cleared between cases so that each case starts with nothing selected.
    frame.Grid(DataEntryGrid::DBGridAsig)->SelectedRows.clear();
    for (const Press& press : c.Clicks) Click(frame, press.Position, press.Modifiers);
    EXPECT_EQ(SelectedIds(frame), c.Selected);
    // Cut, Copy and Delete are offered exactly when some line is selected.
    for (EditCommand command : {EditCommand::Cut, EditCommand::Copy, EditCommand::Delete})
      EXPECT_EQ(window.EditItems[command], !c.Selected.empty());
  }

  // The lines of one teacher take no selection.
  frame.ChangePage(DataEntryPage::TabProfes);
  // A Ctrl-click on a teacher's lines leaves SelectedRows empty.
  ClickAt(CellSpot(*frame.Grid(DataEntryGrid::DBGridAsigProf), 0, 1), Qt::ControlModifier);
  EXPECT_TRUE(frame.Grid(DataEntryGrid::DBGridAsigProf)->SelectedRows.empty());
}

TEST_F(LineCommandsTest, TheFilterIsOfferedWhileTheAllLinesGridHasTheFocusAndEachTabStartsOff) {
  TMarcoDatos& frame = FrameOnAllLines();
  DataGrid& grid = *frame.Grid(DataEntryGrid::DBGridAsig);
  auto* filter = frame.PopupMenu()->findChild<QAction*>("MFiltro");
  for (const bool entering : {true, false}) {
    (entering ? grid.OnEnter : grid.OnExit)();
    EXPECT_EQ(window.EditItems[EditCommand::Filter], entering);
    EXPECT_EQ(filter->isEnabled(), entering);
  }
  // A tab shown starts with every command off, the filter's tool button too (its menu items
  // are left alone); the subject names offer find and suppress again.
  struct Case {
    DataEntryPage Page;
    bool FindAndSuppress;
  };
  const Case cases[] = {
      {DataEntryPage::TabPGA, false},
      {DataEntryPage::TabResPref, false},
      {DataEntryPage::TabComent, false},
      {DataEntryPage::TabNomAsg, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Page));
    // Each case first sets Recover on by suppressing a line on the all-lines tab, so the page
    // change can be seen switching it off.
    frame.ChangePage(DataEntryPage::TabAsig);
    grid.OnEnter();
    frame.SuppressLine();
    ASSERT_TRUE(window.EditItems[EditCommand::Recover]);
    frame.ChangePage(c.Page);
    for (EditCommand command : {EditCommand::Cut, EditCommand::Copy, EditCommand::Paste,
                                EditCommand::Delete, EditCommand::Recover})
      EXPECT_FALSE(window.EditItems[command]) << static_cast<int>(command);
    EXPECT_EQ(window.EditItems[EditCommand::Find], c.FindAndSuppress);
    EXPECT_EQ(window.EditItems[EditCommand::Suppress], c.FindAndSuppress);
    // Changing the page turns the Filter tool button off, but the Filter menu item set by OnEnter
    // stays on.
    EXPECT_FALSE(window.ToolButtons[EditCommand::Filter]);
    EXPECT_TRUE(window.EditItems[EditCommand::Filter]);
  }
}

TEST_F(LineCommandsTest, DeletingEveryLineMarksTheDataModified) {
  TMarcoDatos& frame = FrameOnAllLines();
  for (int position = 0; position < 5; ++position) Click(frame, position, Qt::ControlModifier);
  model.Flags.DataModified = 0;

  frame.DeleteRows();

  EXPECT_TRUE(dataMod.TablaAsig.IsEmpty());
  EXPECT_EQ(model.Flags.DataModified, 1);
  for (int slot : {0, 1, 2, 4, 5}) EXPECT_EQ(model.Assignments[slot].Id, kNone);
  // With no lines left, Suppress and Find are no longer offered.
  EXPECT_FALSE(window.EditItems[EditCommand::Suppress]);
  EXPECT_FALSE(window.EditItems[EditCommand::Find]);
}

TEST_F(LineCommandsTest, InsertLineAddsALineBesideTheCurrentOne) {
  TMarcoDatos& frame = FrameOnAllLines();
  dbf::Table& lines = dataMod.TablaAsig;
  GoTo(lines, "ID", "2");
  const std::string n = lines.FieldByName("N").AsString();

  frame.InsertLine();

  // The new line takes free slot 3 and the current line's N; the index is back on N, and the
  // cursor waits in the EDIFICIO field.
  EXPECT_EQ(lines.RecordCount(), 6);
  EXPECT_EQ(lines.IndexName(), "N");
  EXPECT_EQ(lines.FieldByName("ID").AsString(), "3");  // the free slot
  EXPECT_EQ(lines.FieldByName("N").AsString(), n);
  EXPECT_EQ(frame.Grid(DataEntryGrid::DBGridAsig)->CurrentField(), "EDIFICIO");
}

// Sorted is the SortedColumn the line commands are expected to report: the table name followed by
// the field name.
struct TitleClick {
  DataEntryPage Page;
  DataEntryGrid Grid;
  const char* Sorted;
};

// Either assignment cursor: the all-lines tab filtered on ANA's lines, and ANA's own lines.
class TitleClickTest : public LineCommandsTest, public ::testing::WithParamInterface<TitleClick> {};

TEST_P(TitleClickTest, OrdersTheViewNumbersItAndReloadsEveryLine) {
  const TitleClick& c = GetParam();
  TMarcoDatos& frame = MakeFrame(0);
  frame.ChangePage(c.Page);
  dbf::Table& lines = *frame.CurrentTable();
  if (c.Page == DataEntryPage::TabAsig) {
    // Filtered to ANA's lines (IDs 0, 2 and 4) and indexed by ID, so the all-lines tab shows the
    // same three lines as ANA's own tab.
    frame.ApplyAssignmentFilter({dbf::FilterCriterion{"PROF", "ANA", dbf::TextMatch::Whole}});
    lines.SetIndexName("ID");
  }
  ASSERT_EQ(lines.RecordCount(), 3);
  GoTo(lines, "ID", "2");

  ClickTitle(frame, c.Grid, "ASIG");

  EXPECT_EQ(frame.CurrentTable(), &lines);
  EXPECT_EQ(lines.FieldByName("ID").AsString(), "2");
  EXPECT_EQ(lines.IndexName(), "N");
  // Ordered by subject, LEN (ID 4) comes before the two MAT lines. The cursor stays on ID 2, N is
  // renumbered 1 to 3, and only the ASIG title is shown in red.
  EXPECT_EQ(Column(lines, "ID"), (std::vector<std::string>{"4", "0", "2"}));  // LEN, MAT, MAT
  EXPECT_EQ(Column(lines, "N"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(lineCommands.SortedColumn(), c.Sorted);
  DataGridModel& grid = frame.Grid(c.Grid)->Model();
  EXPECT_EQ(
      grid.headerData(grid.ColumnOf("ASIG"), Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
      QColor(Qt::red));
  EXPECT_FALSE(
      grid.headerData(grid.ColumnOf("PROF"), Qt::Horizontal, Qt::ForegroundRole).isValid());
  // No line left out of the model, whatever the view shows.
  EXPECT_EQ(model.AssignmentCount, 6);
  // The six assignments stay in the model, with slot 3 still free, even though the view showed
  // only three lines.
  for (int slot : {0, 1, 2, 4, 5}) EXPECT_EQ(model.Assignments[slot].Id, slot) << slot;
  EXPECT_EQ(model.Flags.SessionsCurrent, 0);

  frame.resize(900, 400);
  ShowAsOpened(frame);
  SaveScreenshot(frame, std::string("data_entry_title_click_") + c.Sorted);
}

INSTANTIATE_TEST_SUITE_P(Cursors, TitleClickTest,
                         ::testing::Values(TitleClick{DataEntryPage::TabAsig,
                                                      DataEntryGrid::DBGridAsig, "TablaAsigASIG"},
                                           TitleClick{DataEntryPage::TabProfes,
                                                      DataEntryGrid::DBGridAsigProf,
                                                      "TablaAsigEstructASIG"}));

TEST_F(LineCommandsTest, TheTitleNDoesNothing) {
  TMarcoDatos& frame = FrameOnAllLines();
  const std::vector<std::string> ns = Column(dataMod.TablaAsig, "N");
  // Set beforehand to show that a click on the N title leaves it alone, as it leaves the order and
  // the sorted column.
  model.Flags.SessionsCurrent = 1;

  ClickTitle(frame, DataEntryGrid::DBGridAsig, "N");

  EXPECT_EQ(dataMod.TablaAsig.IndexName(), "N");
  EXPECT_EQ(Column(dataMod.TablaAsig, "N"), ns);
  EXPECT_EQ(lineCommands.SortedColumn(), "");
  EXPECT_EQ(model.Flags.SessionsCurrent, 1);
}

// The program keeps the lines' order and the line the all-lines tab was left on from one frame to
// the next: a frame opened again shows them as the last one left them.
TEST_F(LineCommandsTest, AFrameOpenedAgainOrdersAndPlacesTheLinesAsTheLastLeftThem) {
  TMarcoDatos& first = FrameOnAllLines();
  ClickTitle(first, DataEntryGrid::DBGridAsig, "PROF");
  // The second line in PROF order has N "2". The page is changed before closing, and the cursor is
  // moved to the first line afterwards, so the new frame has to restore that place itself.
  dataMod.TablaAsig.First();
  dataMod.TablaAsig.Next();
  const std::string leftOn = dataMod.TablaAsig.FieldByName("N").AsString();
  ASSERT_EQ(leftOn, "2");
  first.ChangePage(DataEntryPage::TabNomAsg);
  first.close();
  dataMod.TablaAsig.First();

  TMarcoDatos& second = MakeFrame(0);
  second.ChangePage(DataEntryPage::TabAsig);

  EXPECT_EQ(dataMod.TablaAsig.FieldByName("N").AsString(), leftOn);
  const std::vector<std::string> teachers = Column(dataMod.TablaAsig, "PROF");
  EXPECT_TRUE(std::is_sorted(teachers.begin(), teachers.end()));
  DataGridModel& grid = second.Grid(DataEntryGrid::DBGridAsig)->Model();
  EXPECT_EQ(
      grid.headerData(grid.ColumnOf("PROF"), Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
      QColor(Qt::red));
}

TEST_F(LineCommandsTest, CellsTakeTheColoursOfTheirSubjectOrConnectionAndSelectedRowsBlue) {
  // Colours are kept as 0x00BBGGRR, so 0x000000FF is red, 0x0000FFFF is yellow, and 0x0000FF00 is
  // green.
  model.SubjectNames[kMat].BackgroundColour = 0x000000FF;  // red, as Windows keeps it
  model.SubjectNames[kMat].FontColour = 0x0000FFFF;        // yellow
  model.Connections[5].BackgroundColour = 0x0000FF00;
  model.Connections[5].FontColour = 0;
  TMarcoDatos& frame = MakeFrame(0);
  struct Case {
    const char* Field;
    const char* Text;
    bool Selected;
    bool Focused;
    std::optional<std::pair<QColor, QColor>> Colours;  // background, text
  };
  const std::pair<QColor, QColor> blue{QColor(Qt::blue), QColor(Qt::white)};
  // "005" and " 5" both name connection 5. An unknown subject, a connection that isn't a number,
  // an empty text, and the N column all get no colours. A selected cell is blue on white unless it
  // has the focus, in which case it keeps its own colours.
  const Case cases[] = {
      {"ASIG", "MAT", false, false, std::pair{QColor(Qt::red), QColor(Qt::yellow)}},
      {"ASIG", "XXX", false, false, std::nullopt},
      {"NCON", "005", false, false, std::pair{QColor(Qt::green), QColor(Qt::black)}},
      {"NCONFLEX", " 5", false, false, std::pair{QColor(Qt::green), QColor(Qt::black)}},
      {"NCON", "x", false, false, std::nullopt},
      {"NCON", "", false, false, std::nullopt},
      {"PROF", "ANA", true, false, blue},
      {"ASIG", "MAT", true, false, blue},
      {"ASIG", "MAT", true, true, std::pair{QColor(Qt::red), QColor(Qt::yellow)}},
      {"N", "1", true, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Field) + " '" + c.Text + "'");
    const std::optional<CellColours> colours =
        frame.DBGridCalcCellColors(c.Field, c.Text, c.Selected, c.Focused);
    ASSERT_EQ(colours.has_value(), c.Colours.has_value());
    if (colours) {
      EXPECT_EQ(colours->Background, c.Colours->first);
      EXPECT_EQ(colours->Text, c.Colours->second);
    }
  }
}

TEST_F(LineCommandsTest, ThePopUpShowsTheKeysAndFollowsTheCommandsStates) {
  TMarcoDatos& frame = FrameOnAllLines();
  QMenu* popup = frame.PopupMenu();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->objectName(), "PopupMenu1");
  auto* cut = popup->findChild<QAction*>("MCortar");
  ASSERT_NE(cut, nullptr);
  // The shortcut acts only inside the pop-up's widget, so Ctrl+X stays with the main menu.
  EXPECT_EQ(cut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  EXPECT_EQ(cut->shortcutContext(), Qt::WidgetShortcut);  // the main menu's item owns the key
  EXPECT_FALSE(cut->isEnabled());
  EXPECT_TRUE(popup->findChild<QAction*>("MSuprimirLinea")->isEnabled());

  // A selection, the pop-up open over it: the image to look at.
  frame.resize(900, 520);
  ShowAsOpened(frame);
  for (int position : {1, 2}) Click(frame, position, Qt::ControlModifier);
  EXPECT_TRUE(cut->isEnabled());
  DataGrid& grid = *frame.Grid(DataEntryGrid::DBGridAsig);
  // The point is the centre of row 2, column 2, mapped from the grid's viewport into the frame's
  // coordinates.
  const QPoint at =
      grid.viewport()->mapTo(&frame, grid.visualRect(grid.model()->index(2, 2)).center());
  popup->popup(frame.mapToGlobal(at));
  QApplication::processEvents();
  // The pop-up is its own window, so the frame's grab doesn't include it; it is painted onto the
  // image at the same point.
  QImage image = frame.grab().toImage();
  {
    QPainter painter(&image);
    painter.drawPixmap(at, popup->grab());
  }
  popup->hide();
  QDir().mkpath(ZURIPLAN_SCREENSHOTS);
  EXPECT_TRUE(image.save(QString(ZURIPLAN_SCREENSHOTS) + "/data_entry_line_commands.png", "PNG"));

  // Triggering Cut removes the two selected lines, which leaves three.
  cut->trigger();
  EXPECT_EQ(dataMod.TablaAsig.RecordCount(), 3);
}

}  // namespace
}  // namespace zuriplan::testing
