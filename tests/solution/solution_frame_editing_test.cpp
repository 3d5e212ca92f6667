// The keys, drag and drop, pop-up menu and editing commands of a solution frame on the solved
// sample school.
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

#include "model/cell_texts.h"
#include "model/effective_resources.h"
#include "solution/editing_commands.h"
#include "tests/solution/editing_fixture.h"
#include "tests/solution/solution_frame_fixture.h"
#include "tests/support/grid_consistency.h"

namespace zuriplan::testing {
namespace {

class SolutionFrameEditingTest : public SolutionFrameTest {
 protected:
  void SetUp() override {
    SolutionFrameTest::SetUp();
    // A floating frame, large enough for every cell.
    form->OpenSolutionFrame();
    TMarcoSoluc& frame = Shown();
    frame.EditingWindows() = {&rooms, &reports, &generation, &editor};
    frame.resize(1200, 700);
    Show(frame, frame.TabProfe);
  }
  TMarcoSoluc& Shown() { return Frame(1); }
  TimetableModel& Model() { return form->Model(); }
  CellLayout& TeacherLayout() { return form->ProgramSettings().Layout(CellLayoutView::OneTeacher); }
  void Key(DrawGrid& grid, int key) { QTest::keyClick(&grid, static_cast<Qt::Key>(key)); }
  void Mouse(DrawGrid& grid, QEvent::Type type, GridCell cell) {
    const QPoint at = grid.CellRect(cell).center() - QPoint(0, 2);  // the upper half
    if (type == QEvent::MouseButtonPress)
      QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at);
    else if (type == QEvent::MouseButtonRelease)
      QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at);
    else
      QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
  }
  void Drag(DrawGrid& grid, GridCell from, GridCell to) {
    Mouse(grid, QEvent::MouseButtonPress, from);
    QTest::mouseMove(grid.viewport(), grid.CellRect(to).center() - QPoint(0, 2));
    Mouse(grid, QEvent::MouseButtonRelease, to);
  }
  // The teacher's cell of a day and 1-based hour.
  int32_t TeacherCell(int teacher, int day, int hour) {
    return Model().Teachers.Grids[teacher][day * Model().Parameters.CellsPerDay() + 2 * (hour - 1)];
  }
  // The first hour of day 0 at which the frame's teacher has a session.
  int FirstBusyHour(TMarcoSoluc& frame) {
    int hour = 1;
    while (TeacherCell(frame.ShownEntity(), 0, hour) < 0) ++hour;
    return hour;
  }
  // The grid takes the focus in its active window, its current cell day 0 and the hour; true when
  // it has the focus.
  bool Focus(DrawGrid& grid, int hour) {
    grid.SetCurrent({1, hour});
    grid.window()->activateWindow();
    grid.setFocus();
    QApplication::processEvents();
    return QApplication::focusWidget() == &grid;
  }
  // Shows the frame's teacher page and focuses its grid at the first busy hour of day 0: the
  // session there, or -1 when the grid did not take the focus.
  int FocusFirstBusySession(TMarcoSoluc& frame) {
    Show(frame, frame.TabProfe);
    const int hour = FirstBusyHour(frame);
    if (!Focus(*frame.DrawGridProf, hour)) return -1;
    return TeacherCell(frame.ShownEntity(), 0, hour);
  }
  // Shows the teacher in the single teacher view.
  void ShowTeacher(int teacher) {
    TMarcoSoluc& frame = Shown();
    frame.TablaProf.SetIndexName("ABREV");
    ASSERT_TRUE(frame.TablaProf.FindKey({dbf::Value(Abbrev(ResourceKind::Teacher, teacher))}));
    frame.DataSourceProfDataChange();
    ASSERT_EQ(frame.ShownEntity(), teacher);
  }

  ScriptedRooms rooms;
  ScriptedReports reports;
  RecordingGeneration generation;
  RecordingEditor editor;
};

TEST_F(SolutionFrameEditingTest, HalfHourKeysStepByHalvesAndStayOnTheFirstAndLastRows) {
  TMarcoSoluc& frame = Shown();
  DrawGrid& grid = *frame.DrawGridProf;
  CellLayout& layout = TeacherLayout();
  Model().Parameters.HalfHourMode = 1;
  grid.SetCurrent({2, 1});
  layout.CurrentLowerHalf = 0;
  const int last = grid.RowCount() - 1;
  struct Step {
    int Key;
    int Row;
    int Lower;
  } const steps[] = {
      {Qt::Key_Up, 1, 1},    // the first row stays: its second half
      {Qt::Key_Up, 1, 0},    // within the cell
      {Qt::Key_Down, 1, 1},  // within the cell
      {Qt::Key_Down, 2, 0},  // the first half of the cell below
      {Qt::Key_Up, 1, 1},    // the second half of the cell above
  };
  for (const Step& step : steps) {
    Key(grid, step.Key);
    EXPECT_EQ(grid.Current().Row, step.Row);
    EXPECT_EQ(layout.CurrentLowerHalf, step.Lower);
  }
  EXPECT_EQ(frame.CurrentCell()->Slot, 1) << "the second half-hour of the first hour";
  grid.SetCurrent({2, last});
  layout.CurrentLowerHalf = 1;
  Key(grid, Qt::Key_Down);
  EXPECT_EQ(grid.Current().Row, last);
  EXPECT_EQ(layout.CurrentLowerHalf, 0) << "the last row stays: its first half";

  Model().Parameters.HalfHourMode = 0;
  layout.CurrentLowerHalf = 0;
  grid.SetCurrent({3, 1});
  Key(grid, Qt::Key_Down);
  EXPECT_EQ(grid.Current().Row, 2) << "whole rows as the grid moves them";
  EXPECT_EQ(layout.CurrentDay, 2);
  EXPECT_EQ(layout.CurrentSlot, 2);
  EXPECT_EQ(layout.CurrentSession, TeacherCell(frame.ShownEntity(), 2, 2));
  EXPECT_TRUE(panel.Shown) << "the key release shows the cell in the information panel";
}

TEST_F(SolutionFrameEditingTest, DraggingTheSecondHourMovesTheWholeRingAndASameCellDropNothing) {
  TimetableModel& model = Model();
  const int hours = model.Parameters.HoursPerDay;
  const int days = model.Parameters.DaysPerWeek;
  // Two sessions of one line, in a room of their own, become a two-hour ring at the first hours
  // of the first day, in place of what stood there.
  int first = -1, second = -1;
  for (int s = 0; s < SessionsInUse(model) && second < 0; ++s) {
    const Session& a = model.Sessions[s];
    if (a.StartCell < 0 || a.Room == kOpen || !IsReal(a.Teacher, kResourceCapacity) ||
        !IsReal(a.Group, kResourceCapacity) || a.NextMember != s)
      continue;
    if (first < 0)
      first = s;
    else if (a.Assignment == model.Sessions[first].Assignment)
      second = s;
    else if (second < 0 && s > first + 50)
      first = s;
  }
  ASSERT_GE(second, 0);
  RemoveRing(model, first);
  RemoveRing(model, second);
  const Session& pattern = model.Sessions[first];
  for (int cell = 0; cell < 4; ++cell)
    for (const OccupancyGrid* grid :
         {&model.Teachers.Grids[pattern.Teacher], &model.Groups.Grids[pattern.Group],
          &model.Rooms.Grids[pattern.Room]})
      if ((*grid)[cell] >= 0) RemoveRing(model, (*grid)[cell]);
  for (int unit = 0; unit < 2; ++unit) {
    Session& member = model.Sessions[unit == 0 ? first : second];
    member.NextMember = unit == 0 ? second : first;
    member.UnitIndex = static_cast<int16_t>(unit);
    member.UnitShift = 0;
    member.BlockUnits = 2;
  }
  ASSERT_EQ(PlaceRing(model, first, 0), 0);
  const Session& ring = model.Sessions[first];
  const int teacher = ring.Teacher;
  // The first hour of the next day: what stands there is displaced.
  const int target = (ring.StartCell / (2 * hours) + 1) % days * 2 * hours;
  ASSERT_GE(target, 0);
  ShowTeacher(teacher);
  TMarcoSoluc& frame = Shown();
  DrawGrid& grid = *frame.DrawGridProf;
  const int start = ring.StartCell;
  const GridCell secondHour{start / (2 * hours) + 1, start % (2 * hours) / 2 + 2};
  const GridCell to{target / (2 * hours) + 1, target % (2 * hours) / 2 + 1};
  reports.Result = kReportPlace;
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();

  const ModelSnapshot before(model);
  Drag(grid, secondHour, secondHour);
  EXPECT_TRUE(ModelSnapshot(model) == before) << "a drop on the same cell";
  EXPECT_EQ(frame.DragState(), 0);

  Drag(grid, secondHour, to);
  EXPECT_EQ(frame.DragState(), 0);
  EXPECT_EQ(model.Sessions[first].StartCell, target) << "the ring, measured from its first cell";
  EXPECT_EQ(model.Sessions[second].StartCell, target + 2);
  EXPECT_LT(TeacherCell(teacher, 0, 1), 0);
  EXPECT_LT(TeacherCell(teacher, 0, 2), 0);
  ExpectGridsMatchSessions(model, true);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the drag cursor is gone";
}

// Cell texts are saved with the solution: cutting, pasting or dropping one asks to be saved.
TEST_F(SolutionFrameEditingTest, MovingACellTextByHandMarksTheSolutionChanged) {
  TimetableModel& model = Model();
  TMarcoSoluc& frame = Shown();
  DrawGrid& grid = *frame.DrawGridProf;
  const int teacher = frame.ShownEntity();
  std::vector<int> free;
  for (int hour = 1; hour <= model.Parameters.HoursPerDay; ++hour)
    if (TeacherCell(teacher, 0, hour) < 0) free.push_back(hour);
  ASSERT_GE(free.size(), 2u);
  const int t = AllocCellText(model);
  ASSERT_GE(t, 0);
  CellText& text = model.CellTexts[t];
  text.CellPosition = static_cast<int16_t>(2 * (free[0] - 1));
  text.OwnerTeacher = model.Teachers[teacher].Id;
  SetFieldText(text.Lines[0], "Guardia");
  const auto textAt = [&](int hour) {
    return FindCellTextAt(model, 0, 2 * (hour - 1), ResourceKind::Teacher, teacher) >= 0;
  };
  const auto key = [&](int hour, Qt::Key k) {
    ASSERT_TRUE(Focus(grid, hour));
    QTest::keyClick(&grid, k, Qt::ControlModifier);
  };
  reports.Result = kReportPlace;
  struct Step {
    const char* Name;
    std::function<void()> Gesture;
    int Hour;  // where the text stands afterwards
  } const steps[] = {
      {"cut", [&] { key(free[0], Qt::Key_X); }, -1},
      {"paste", [&] { key(free[1], Qt::Key_V); }, free[1]},
      {"drop",
       [&] {
         Drag(grid, {1, free[1]}, {1, free[0]});
       },
       free[0]},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Name);
    model.Flags.SolutionModified = 0;
    step.Gesture();
    for (const int hour : {free[0], free[1]}) EXPECT_EQ(textAt(hour), hour == step.Hour) << hour;
    EXPECT_EQ(model.Flags.SolutionModified, 1);
  }
}

TEST_F(SolutionFrameEditingTest, ADoubleClickOpensTheEditorAndStartsNoDrag) {
  TMarcoSoluc& frame = Shown();
  DrawGrid& grid = *frame.DrawGridProf;
  const ModelSnapshot before(Model());
  Mouse(grid, QEvent::MouseButtonPress, {2, 2});
  Mouse(grid, QEvent::MouseButtonRelease, {2, 2});
  Mouse(grid, QEvent::MouseButtonDblClick, {2, 2});
  EXPECT_EQ(frame.DragState(), 0) << "no drag waits for its release";
  ASSERT_EQ(editor.Opened.size(), 1u);
  EXPECT_EQ(editor.Opened[0].Day, 1);
  EXPECT_EQ(editor.Opened[0].Slot, 2);
  EXPECT_TRUE(grid.isEnabled()) << "enabled again after the editor";
  Mouse(grid, QEvent::MouseButtonRelease, {4, 4});
  EXPECT_EQ(frame.DragState(), 0);
  EXPECT_TRUE(ModelSnapshot(Model()) == before) << "the double click moved nothing";
  Mouse(grid, QEvent::MouseButtonPress, {2, 2});
  EXPECT_EQ(frame.DragState(), 1) << "the next press picks as usual";
  Mouse(grid, QEvent::MouseButtonRelease, {2, 2});
}

TEST_F(SolutionFrameEditingTest, PasteRefusedInTheReportChangesNothingAndDoesNotRepaint) {
  TMarcoSoluc& frame = Shown();
  DrawGrid& grid = *frame.DrawGridProf;
  const int teacher = frame.ShownEntity();
  // Cut a session of the teacher, then paste it over another of the same teacher.
  int from = -1, over = -1;
  for (int hour = 1; hour <= Model().Parameters.HoursPerDay; ++hour) {
    const int s = TeacherCell(teacher, 0, hour);
    if (s < 0) continue;
    if (from < 0)
      from = hour;
    else if (TeacherCell(teacher, 0, from) != s && Model().Sessions[s].Flags == 0)
      over = hour;
  }
  ASSERT_GT(over, 0);
  grid.SetCurrent({1, from});
  frame.MQuitarClick();
  grid.SetCurrent({1, over});
  reports.Result = kReportRefuse;
  const ModelSnapshot before(Model());
  panel.Hours = "unchanged";
  frame.MPonerClick();
  EXPECT_EQ(reports.Shown.size(), 1u);
  EXPECT_TRUE(ModelSnapshot(Model()) == before);
  EXPECT_EQ(panel.Hours, "unchanged") << "no refresh";
}

TEST_F(SolutionFrameEditingTest, MoveByGenerationOnThePlacedSessionsPageDoesNothing) {
  TMarcoSoluc& frame = Shown();
  const int hour = FirstBusyHour(frame);
  frame.DrawGridProf->SetCurrent({1, hour});
  Show(frame, frame.TabColocadas);
  frame.MMoverGenerarClick();
  EXPECT_TRUE(generation.Modes.empty());
  Show(frame, frame.TabProfe);
  frame.MMoverGenerarClick();
  EXPECT_EQ(generation.Modes, std::vector<std::string>{"MoverEditada"});
  EXPECT_EQ(Model().Held.HeldSession, TeacherCell(frame.ShownEntity(), 0, hour));
}

TEST_F(SolutionFrameEditingTest, ThePopUpMenuOffersOnlyCopyWithoutASolution) {
  TMarcoSoluc& frame = Shown();
  EXPECT_EQ(frame.MCopiar->text(), "C&opiar");
  EXPECT_EQ(frame.MCopiar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(frame.MMoverGenerar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  EXPECT_EQ(frame.MCopiar->shortcutContext(), Qt::WidgetShortcut);
  EXPECT_TRUE(frame.DrawGridGrupos->actions().contains(frame.MFijar));
  frame.PopupMenuSolPopup();
  for (QAction* action : frame.PopupMenuSol->actions()) EXPECT_TRUE(action->isEnabled());
  Model().Flags.SolutionPresent = 0;
  frame.PopupMenuSolPopup();
  for (QAction* action : frame.PopupMenuSol->actions())
    EXPECT_EQ(action->isEnabled(), action == frame.MCopiar) << action->objectName().toStdString();
  Model().Flags.SolutionPresent = 1;
  Model().Flags.ErrorsFound = 1;
  frame.PopupMenuSolPopup();
  EXPECT_FALSE(frame.MPoner->isEnabled());
}

// The shortcuts act with no menu ever opened: a frame made without a solution leaves it alone,
// and once the solution is back (a run refreshes the frame) they act again.
TEST_F(SolutionFrameEditingTest, TheShortcutsFollowTheSolutionBeforeAnyMenuOpens) {
  Model().Flags.SolutionPresent = 0;
  form->OpenSolutionFrame();
  TMarcoSoluc& frame = Frame(2);
  frame.EditingWindows() = {&rooms, &reports, &generation, &editor};
  frame.resize(1200, 700);
  const int s = FocusFirstBusySession(frame);
  ASSERT_GE(s, 0);
  DrawGrid& grid = *frame.DrawGridProf;
  const uint8_t fixed = Model().Sessions[s].Flags & kFixedFlag;
  QTest::keyClick(&grid, Qt::Key_F, Qt::ControlModifier);
  QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Model().Sessions[s].Flags & kFixedFlag, fixed);
  EXPECT_GE(Model().Sessions[s].StartCell, 0);
  QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Model().Held.HeldSession, s) << "copying needs no solution";

  Model().Flags.SolutionPresent = 1;
  frame.RefreshStatistics();
  QTest::keyClick(&grid, Qt::Key_F, Qt::ControlModifier);
  EXPECT_NE(Model().Sessions[s].Flags & kFixedFlag, fixed);
}

// In the floating frame and in the docked one, inside the main window with its own menus.
TEST_F(SolutionFrameEditingTest, TheMenuKeysActWhileAGridHasTheFocus) {
  for (const int slot : {1, 0}) {
    SCOPED_TRACE(slot);
    TMarcoSoluc& frame = Frame(slot);
    const int s = FocusFirstBusySession(frame);
    ASSERT_GE(s, 0);
    DrawGrid& grid = *frame.DrawGridProf;
    const uint8_t fixed = Model().Sessions[s].Flags & kFixedFlag;
    QTest::keyClick(&grid, Qt::Key_F, Qt::ControlModifier);
    EXPECT_NE(Model().Sessions[s].Flags & kFixedFlag, fixed) << "Ctrl+F fixes or unfixes";
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Model().Held.HeldSession, s) << "Ctrl+C copies";
  }
}

}  // namespace
}  // namespace zuriplan::testing
