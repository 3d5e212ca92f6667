// The frames inside the main window as a real display drives them: the mouse goes through the
// window system, so that modal windows block what they block, and window activation moves the
// focus as Qt does, between a press and its release when the press met an inactive window.
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

#include "model/effective_resources.h"
#include "tests/solution/editing_fixture.h"
#include "tests/solution/solution_frame_fixture.h"

namespace zuriplan::testing {
namespace {

// The session editor as the program shows it: a modal window, open until the test closes it.
class ModalEditor : public SessionEditorOpener {
 public:
  explicit ModalEditor(QWidget& parent) : window_(&parent) {
    window_.setWindowModality(Qt::ApplicationModal);
  }
  void OpenSessionEditor(EditingContext&, ResourceKind, int, int, int) override {
    ++Opened;
    window_.show();
  }
  void Close() { window_.close(); }
  int Opened = 0;

 private:
  QDialog window_;
};

class FrameActivationTest : public SolutionFrameTest {
 protected:
  void SetUp() override {
    SolutionFrameTest::SetUp();
    editor = std::make_unique<ModalEditor>(*form);
    TMarcoSoluc& frame = Frame(0);
    frame.EditingWindows() = {&rooms, &reports, &generation, editor.get()};
    form->Model().Flags.ErrorsFound = 0;
    form->ApplyDataAndSolutionLayout();
    Show(frame, frame.TabProfe);
    Activate(*form);
  }

  // Waits until the application, not only the window system, has the window active.
  static void Activate(QWidget& window) {
    window.activateWindow();
    for (int wait = 0; wait < 100 && QApplication::activeWindow() != &window; ++wait)
      QTest::qWait(10);
    ASSERT_EQ(QApplication::activeWindow(), &window);
  }
  // Another window of the program becomes the active one.
  void ActivateAnotherWindow() {
    other = std::make_unique<QDialog>(form.get());
    other->show();
    Activate(*other);
  }
  // Where a cell of the docked frame's teacher view lies in the main window: its upper half.
  QPoint At(GridCell cell) {
    DrawGrid& grid = *Frame(0).DrawGridProf;
    const QRect rect = grid.CellRect(cell);
    EXPECT_TRUE(grid.viewport()->rect().contains(rect)) << "the cell is shown whole";
    return grid.viewport()->mapTo(form.get(), rect.center() - QPoint(0, 2));
  }
  QWindow* Window() { return form->windowHandle(); }
  void Press(GridCell cell) { QTest::mousePress(Window(), Qt::LeftButton, {}, At(cell)); }
  void Release(GridCell cell) { QTest::mouseRelease(Window(), Qt::LeftButton, {}, At(cell)); }

  // A one-hour session of the shown teacher in the first hours of the first day, and a cell
  // where its teacher, group and room are all free: a drop there places it without a question.
  struct Move {
    int Session;
    GridCell From, To;
    int ToCell;
  };
  std::optional<Move> FreeMove() {
    const TimetableModel& model = form->Model();
    const int teacher = Frame(0).ShownEntity();
    const int perDay = model.Parameters.CellsPerDay();
    const auto free = [&](const Session& s, int cell) {
      const auto idle = [&](const OccupancyGrid& grid) {
        return grid[cell] < 0 && grid[cell + 1] < 0;
      };
      return idle(model.Teachers.Grids[teacher]) && idle(model.Groups.Grids[EffectiveGroup(s)]) &&
             idle(model.Rooms.Grids[EffectiveRoom(s)]);
    };
    for (int hour = 1; hour <= 3; ++hour) {
      const int s = model.Teachers.Grids[teacher][2 * (hour - 1)];
      if (s < 0) continue;
      const Session& session = model.Sessions[s];
      if (session.NextMember != s || session.Length != 2 ||
          !IsReal(EffectiveGroup(session), kResourceCapacity) ||
          !IsReal(EffectiveRoom(session), kResourceCapacity))
        continue;
      for (int day = 1; day < model.Parameters.DaysPerWeek; ++day)
        for (int to = 1; to <= 3; ++to)
          if (free(session, day * perDay + 2 * (to - 1)))
            return Move{s, {1, hour}, {day + 1, to}, day * perDay + 2 * (to - 1)};
    }
    return std::nullopt;
  }

  ScriptedRooms rooms;
  ScriptedReports reports;
  RecordingGeneration generation;
  std::unique_ptr<ModalEditor> editor;
  std::unique_ptr<QDialog> other;
};

TEST_F(FrameActivationTest, TheFirstDragInAnInactiveWindowMovesTheSession) {
  // Pick and drop once, so that the grid has the focus the window gives back on activation.
  Press({1, 1});
  Release({1, 1});
  const std::optional<Move> move = FreeMove();
  ASSERT_TRUE(move);
  ActivateAnotherWindow();

  Press(move->From);
  EXPECT_EQ(Frame(0).DragState(), 1);
  Activate(*form);  // the window system activates the window between the press and the release
  Release(move->To);

  EXPECT_EQ(form->Model().Sessions[move->Session].StartCell, move->ToCell);
  EXPECT_EQ(Frame(0).DragState(), 0);
  EXPECT_TRUE(Visible("PanelSBSoluc")) << "the activation did what it does";
}

TEST_F(FrameActivationTest, AClickInAnInactiveWindowShowsWhatItPicked) {
  const std::optional<Move> move = FreeMove();
  ASSERT_TRUE(move);
  ActivateAnotherWindow();

  Press(move->From);
  Release(move->From);
  Activate(*form);  // the window system's activation, after a quick click

  EXPECT_EQ(form->Model().Info.Session, move->Session);
  EXPECT_TRUE(Visible("PanelSBSoluc"));
}

TEST_F(FrameActivationTest, ADoubleClickOpensTheEditorAndTheNextDragMoves) {
  const std::optional<Move> move = FreeMove();
  ASSERT_TRUE(move);
  const ModelSnapshot before(form->Model());

  // The second press opens the modal editor; its release reaches no window of the program.
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, At(move->From));
  ASSERT_EQ(editor->Opened, 1);
  editor->Close();
  EXPECT_TRUE(ModelSnapshot(form->Model()) == before) << "the double click moved nothing";
  EXPECT_EQ(Frame(0).DragState(), 0) << "no drag waits for a release";

  Press(move->From);
  Release(move->To);
  EXPECT_EQ(form->Model().Sessions[move->Session].StartCell, move->ToCell);
}

TEST_F(FrameActivationTest, ATabOfTheDataFrameClickedFromATimetableActivatesTheDataFrame) {
  Press({2, 2});
  Release({2, 2});
  ASSERT_TRUE(Visible("PanelSBSoluc"));
  auto* pages = form->DataFrameWidget()->findChild<QTabWidget*>("PageControl");
  QTabBar* tabs = pages->tabBar();
  const int lines = pages->indexOf(pages->findChild<QWidget*>("TabAsig"));

  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(lines).center());

  EXPECT_EQ(pages->currentIndex(), lines);
  EXPECT_TRUE(Visible("PanelSBDatos"));
  EXPECT_FALSE(Visible("PanelSBSoluc")) << "the print command asks the data frame";
  EXPECT_TRUE(form->findChild<QMenu*>("MEditar")->menuAction()->isVisible());
}

// The menus, the side panels and "Imprimir" follow the frame the user looks at: a click on the
// tab already shown, on a heading label or on the page's empty room moves no focus by itself.
TEST_F(FrameActivationTest, AClickAnywhereInTheSolutionFrameActivatesIt) {
  TMarcoSoluc& frame = Frame(0);
  QTabBar* tabs = frame.PageControl->tabBar();
  const auto shownTab = [&] {
    return tabs->mapTo(form.get(), tabs->tabRect(tabs->currentIndex()).center());
  };
  const auto label = [&] {
    QWidget* abbrev = frame.findChild<QLabel*>("DBTextProfABREV");
    return abbrev->mapTo(form.get(), abbrev->rect().center());
  };
  const struct {
    const char* Where;
    std::function<QPoint()> At;
  } clicks[] = {{"the shown tab", shownTab}, {"a heading label", label}};
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.Where);
    form->EnterDataFrame();
    QApplication::processEvents();
    ASSERT_TRUE(Visible("PanelSBDatos"));

    const QPoint at = click.At();
    QTest::mousePress(Window(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, at);

    EXPECT_TRUE(Visible("PanelSBSoluc"));
    EXPECT_FALSE(Visible("PanelSBDatos")) << "the print command asks the solution frame";
    EXPECT_FALSE(form->findChild<QMenu*>("MEditar")->menuAction()->isVisible());
    EXPECT_EQ(form->MarcoSoluc(), &frame);
    EXPECT_EQ(frame.PageControl->currentWidget(), frame.TabProfe);
  }
}

// Closing a dialog opened from the timetable gives the keys back to the grid, also when the
// window system activates no window of the program afterwards (no window manager).
TEST_F(FrameActivationTest, ClosingTheEditorGivesTheFocusBackToTheGrid) {
  DrawGrid& grid = *Frame(0).DrawGridProf;
  Press({2, 2});
  Release({2, 2});
  ASSERT_TRUE(grid.hasFocus());
  QTest::keyClick(&grid, Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(editor->Opened, 1);
  editor->Close();
  QApplication::setActiveWindow(nullptr);
  for (int wait = 0; wait < 100 && !grid.hasFocus(); ++wait) QTest::qWait(10);

  EXPECT_EQ(QApplication::activeWindow(), form.get());
  EXPECT_TRUE(grid.hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(grid.Current(), (GridCell{3, 2})) << "the arrows move the current cell at once";
}

// The Menu key asks for the pop-up where the eyes are: at the current cell, wherever the pointer
// lies. A floating frame at the screen's corner, so that the pop-up fits where it is asked for.
TEST_F(FrameActivationTest, TheMenuKeyOpensThePopUpAtTheCurrentCell) {
  form->OpenSolutionFrame();
  TMarcoSoluc& frame = Frame(1);
  frame.setGeometry(0, 0, 600, 400);
  Show(frame, frame.TabProfe);
  DrawGrid& grid = *frame.DrawGridProf;
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect({3, 2}).center());
  ASSERT_EQ(grid.Current(), (GridCell{3, 2}));
  const QPoint pointer = grid.viewport()->mapToGlobal(grid.CellRect({1, 1}).topLeft());
  QContextMenuEvent key(QContextMenuEvent::Keyboard, grid.viewport()->mapFromGlobal(pointer),
                        pointer);
  QApplication::sendEvent(grid.viewport(), &key);

  ASSERT_TRUE(frame.PopupMenuSol->isVisible());
  EXPECT_TRUE(
      grid.CellRect({3, 2}).contains(grid.viewport()->mapFromGlobal(frame.PopupMenuSol->pos())))
      << "the pop-up opens inside the current cell";
  frame.PopupMenuSol->close();
}

// "NOMBRE" chosen on the data entry's teachers' page orders the rows of the all-teachers view,
// also of a frame that showed it before: the rows follow when the user comes back to the frame.
TEST_F(FrameActivationTest, TheAllTeachersViewListsTheTeachersInTheDataEntrysOrder) {
  TMarcoSoluc& frame = Frame(0);
  Show(frame, frame.TabProfes);
  dbf::Table& teachers = dataMod->TablaProf;
  const auto names = [&] {
    std::map<int32_t, std::string> byId;
    for (teachers.First(); !teachers.Eof(); teachers.Next())
      byId[static_cast<int32_t>(teachers.FieldByName("ID").AsInteger())] =
          teachers.FieldByName("NOMBRE").AsString();
    return byId;
  }();
  const auto rows = [&] {
    std::vector<std::string> shown;
    for (int row = 1; row < frame.DrawGridProfes->RowCount(); ++row)
      shown.push_back(names.at(frame.Entities().Entries[row - 1]));
    return shown;
  };
  ASSERT_GT(names.size(), 3u);
  const std::vector<std::string> before = rows();
  ASSERT_FALSE(std::is_sorted(before.begin(), before.end())) << "by name already";

  auto* pages = form->DataFrameWidget()->findChild<QTabWidget*>("PageControl");
  const auto click = [&](QWidget& widget, QPoint at) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, widget.mapTo(form.get(), at));
    QApplication::processEvents();
  };
  click(*pages->tabBar(),
        pages->tabBar()->tabRect(pages->indexOf(pages->findChild<QWidget*>("TabProfes"))).center());
  auto* byName = form->DataFrameWidget()->findChild<QPushButton*>("BNombreProf");
  ASSERT_TRUE(byName->isVisible());
  click(*byName, byName->rect().center());
  DrawGrid& grid = *frame.DrawGridProfes;
  click(*grid.viewport(), grid.CellRect({2, 1}).center());

  ASSERT_TRUE(Visible("PanelSBSoluc"));
  const std::vector<std::string> shown = rows();
  EXPECT_EQ(shown.size(), names.size());
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << ::testing::PrintToString(shown);
}

}  // namespace
}  // namespace zuriplan::testing
