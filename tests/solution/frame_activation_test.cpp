// The frames inside the main window as a real display drives them: the mouse goes through the
// window system, so that modal windows block what they block, and window activation moves the
// focus as Qt does, between a press and its release when the press met an inactive window.
#include <QDialog>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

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
    for (int wait = 0; wait < 100 && QApplication::activeWindow() != &window; ++wait) QTest::qWait(10);
    ASSERT_EQ(QApplication::activeWindow(), &window);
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
      const auto idle = [&](const OccupancyGrid& grid) { return grid[cell] < 0 && grid[cell + 1] < 0; };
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
};

TEST_F(FrameActivationTest, TheFirstDragInAnInactiveWindowMovesTheSession) {
  // Pick and drop once, so that the grid has the focus the window gives back on activation.
  Press({1, 1});
  Release({1, 1});
  const std::optional<Move> move = FreeMove();
  ASSERT_TRUE(move);
  // Another window of the program is active.
  QDialog other(form.get());
  other.show();
  Activate(other);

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
  QDialog other(form.get());
  other.show();
  Activate(other);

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

}  // namespace
}  // namespace zuriplan::testing
