// "Sesión editada" of the generation menus and the pop-up's "Generar" items, run for real in the
// main window on the solved sample: the session the user picked is the one moved or placed, and
// is still the one held or shown once the run's regeneration has numbered the sessions afresh.
// "Reorganizar automáticamente" is off, so that activating the frame regenerates nothing before
// the run; lines stacked before the picked session are deleted, so that the run's regeneration
// gives the picked session another number.
#include <QAbstractItemView>
#include <QAction>
#include <QTest>
#include <set>

#include "generation/session_description.h"
#include "model/connection_fields.h"
#include "model/ring_walk.h"
#include "tests/solution/solution_frame_fixture.h"
#include "tests/support/grid_consistency.h"
#include "tests/support/pressing_services.h"

namespace zuriplan::testing {
namespace {

constexpr int kMiercoles = 2;

class EditedSessionGenerationTest : public SolutionFrameTest,
                                    public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    SolutionFrameTest::SetUp();
    Trigger("MReorganizarAutomat");
    ASSERT_EQ(Model().Flags.AutoReorganize, 0);
  }

  std::unique_ptr<ProgramServices> MakeServices(TDataMod& data) override {
    return std::make_unique<PressingServices>(data);
  }
  PressingServices& Pressing() { return static_cast<PressingServices&>(*services); }
  TimetableModel& Model() { return form->Model(); }

  // The docked frame shows group 1EA's week with its current cell at the first hour of Miércoles
  // that holds a session, as a click there leaves it.
  DrawGrid& ClickGroupCell() {
    TMarcoSoluc& frame = Frame(0);
    Show(frame, frame.TabGrupo);
    frame.TablaGrup.SetIndexName("ABREV");
    EXPECT_TRUE(frame.TablaGrup.FindKey({dbf::Value("1EA")}));
    frame.DataSourceGrupDataChange();
    QApplication::processEvents();
    DrawGrid& grid = *frame.DrawGridGrup;
    const auto& week = Model().Groups.Grids[GroupOf1EA()];
    int hour = 1;
    while (week[kMiercoles * Model().Parameters.CellsPerDay() + 2 * (hour - 1)] < 0) ++hour;
    const QPoint at = grid.CellRect({kMiercoles + 1, hour}).center() - QPoint(0, 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    return grid;
  }
  int GroupOf1EA() {
    for (int g = 0; g < Model().Groups.Count; ++g)
      if (Abbrev(ResourceKind::Group, g) == "1EA") return g;
    return -1;
  }
  // Deletes from the assignments table lines without connections stacked before session s, with
  // more sessions than s's line has from s on: the run, which reads the lines from the table,
  // then numbers another line's session s.
  void DeleteLinesStackedBefore(int s) {
    const int picked = Model().Sessions[s].Assignment;
    int toShift = 0;
    for (int i = s; i < SessionsInUse(Model()) && Model().Sessions[i].Assignment == picked; ++i)
      ++toShift;
    std::set<int> deleted;
    for (int i = 0; i < s && toShift > 0; ++i) {
      const int other = Model().Sessions[i].Assignment;
      if (!deleted.contains(other)) {
        if (!IsReal(other, LineSlotsInUse(Model())) || other == picked) continue;
        const Assignment& line = Model().Assignments[other];
        if (ConnectionNumberOf(line) != kNone || FlexConnectionNumberOf(line) != kNone) continue;
        ASSERT_TRUE(dataMod->TablaAsig.Locate("ID", dbf::Value(static_cast<double>(other))));
        ASSERT_TRUE(dataMod->TablaAsig.Delete());
        deleted.insert(other);
      }
      --toShift;
    }
    ASSERT_EQ(toShift, 0) << "too few lines without connections are stacked before session " << s;
  }
  int UnplacedOfLine(int line) {
    int unplaced = 0;
    for (int s = 0; s < SessionsInUse(Model()); ++s)
      unplaced += Model().Sessions[s].Assignment == line && Model().Sessions[s].StartCell < 0;
    return unplaced;
  }
  void Trigger(const char* item) {
    QAction* action = form->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
    QApplication::processEvents();
  }
  void ExpectNoRefusal() {
    for (const auto& message : host.Messages) {
      EXPECT_NE(message.Text, "No hay sesión editada");
      EXPECT_NE(message.Text, "La sesión editada no está colocada");
      EXPECT_NE(message.Text, "La sesión editada ya está colocada");
    }
  }
};

// The session clicked in the timetable, moved by the menu and by the pop-up's Ctrl+G.
TEST_P(EditedSessionGenerationTest, MoverMovesTheSessionClicked) {
  const bool shortcut = GetParam();
  DrawGrid& grid = ClickGroupCell();
  const int s = Model().Info.Session;
  ASSERT_GE(s, 0);
  const int line = Model().Sessions[s].Assignment;
  const int cell = Model().Sessions[s].StartCell;
  const std::string described = Cp1252ToUtf8(DescribeSession(Model(), s).View());
  DeleteLinesStackedBefore(s);
  host.Messages.clear();
  Pressing().Shown.clear();
  if (shortcut)
    QTest::keyClick(&grid, Qt::Key_G, Qt::ControlModifier);
  else
    Trigger("MMoverEditada");
  ASSERT_EQ(Pressing().Shown.front(), "FormGenerar");
  ExpectNoRefusal();
  // The session picked is still the one the panel shows (the menu) or the one held (the
  // shortcut's command holds it; releasing the key shows the cell's new occupant), now moved;
  // or, when the search found no other place, put back with the banner naming it.
  const int shown = shortcut ? Model().Held.HeldSession : Model().Info.Session;
  ASSERT_GE(shown, 0);
  EXPECT_NE(shown, s) << "the regeneration kept the number";
  EXPECT_EQ(Model().Sessions[shown].Assignment, line);
  if (Model().Sessions[shown].StartCell == cell) {
    EXPECT_NE(Pressing().Banner.find("NO PUEDO MOVER"), std::string::npos) << Pressing().Banner;
    EXPECT_NE(Pressing().Banner.find(described), std::string::npos) << Pressing().Banner;
  }
  EXPECT_EQ(UnplacedOfLine(line), 0);
  ExpectGridsMatchSessions(Model(), true);
}

// The session taken out of the timetable, placed again by the menu; and a session of the
// unplaced list, placed by the list's Ctrl+G.
TEST_P(EditedSessionGenerationTest, PonerPlacesTheSessionTakenOut) {
  const bool shortcut = GetParam();
  ClickGroupCell();
  TMarcoSoluc& frame = Frame(0);
  const int s = Model().Info.Session;
  ASSERT_GE(s, 0);
  const int line = Model().Sessions[s].Assignment;
  const std::string described = Cp1252ToUtf8(DescribeSession(Model(), s).View());
  DeleteLinesStackedBefore(s);
  frame.MQuitarClick();
  ASSERT_EQ(UnplacedOfLine(line), 1);
  host.Messages.clear();
  Pressing().Shown.clear();
  if (shortcut) {
    Show(frame, frame.TabSinColocar);
    auto* list = frame.TabSinColocar->findChild<QAbstractItemView*>();
    ASSERT_NE(list, nullptr);
    list->setFocus();
    // The row of the session taken out, which the panel then shows.
    for (int row = 0; row < list->model()->rowCount() && Model().Info.Session != s; ++row) {
      list->setCurrentIndex(list->model()->index(row, 0));
      QApplication::processEvents();
    }
    ASSERT_EQ(Model().Info.Session, s);
    QTest::keyClick(list, Qt::Key_G, Qt::ControlModifier);
  } else {
    Trigger("MPonerEditada");
  }
  ASSERT_FALSE(Pressing().Shown.empty());
  EXPECT_EQ(Pressing().Shown.front(), "FormGenerar");
  ExpectNoRefusal();
  // Held still and placed again; or, when the search found no place, the banner names it.
  const int held = Model().Held.HeldSession;
  ASSERT_GE(held, 0);
  EXPECT_NE(held, s) << "the regeneration kept the number";
  EXPECT_EQ(Model().Sessions[held].Assignment, line);
  if (Model().Sessions[held].StartCell < 0) {
    EXPECT_NE(Pressing().Banner.find(described), std::string::npos) << Pressing().Banner;
  }
  ExpectGridsMatchSessions(Model(), true);
}

INSTANTIATE_TEST_SUITE_P(MenuAndShortcut, EditedSessionGenerationTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "CtrlG" : "Menu");
                         });

}  // namespace
}  // namespace zuriplan::testing
