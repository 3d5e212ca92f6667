// The main window on a timetabler's screen with the real frames and the real session
// information panel: what docks takes its room from the frames, and the ready layouts give the
// panels their sizes.
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include "platform/ui/splitter_panes.h"
#include "tests/solution/solution_frame_fixture.h"

// Shows a size as width x height when an expectation fails.
inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << size.width() << " x " << size.height();
}

namespace zuriplan::testing {
namespace {

// What a window manager leaves of a 1600 x 1000 screen for a maximised window.
constexpr QSize kScreen(1600, 1000);

class MainWindowOnScreenTest : public SolutionFrameTest {
 protected:
  void SetUp() override {
    SolutionFrameTest::SetUp();
    // The services make the real panel when a frame first shows a selection.
    form->SetSessionInfoPanel(nullptr);
    form->Model().Flags.ErrorsFound = 0;
    form->resize(kScreen);
    QApplication::processEvents();
  }
  QWidget& Component(const char* name) { return *form->findChild<QWidget*>(name); }
};

TEST_F(MainWindowOnScreenTest, TheDockedSessionPanelTakesItsRoomFromTheFrames) {
  TMarcoSoluc& frame = Frame(0);
  Show(frame, frame.TabGrupo);
  QWidget* info = form->findChild<QWidget*>("FormInfoSesion");
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(Component("PanelInfo").isAncestorOf(info));
  ASSERT_TRUE(info->isVisible());

  EXPECT_EQ(form->size(), kScreen) << "the window never grows past the screen";
  EXPECT_LE(form->minimumSizeHint().width(), kScreen.width());
  EXPECT_LE(form->minimumSizeHint().height(), kScreen.height());
  // Widening the panel to what it asks for shows its buttons whole, inside the window.
  auto* split = form->findChild<QSplitter*>("SplitVert");
  SetLastPaneSize(split, info->minimumSizeHint().width());
  QApplication::processEvents();
  for (const char* name : {"BPoner", "BDisgregar", "BEditar"}) {
    const auto* button = info->findChild<QPushButton*>(name);
    const QRect shown(button->mapTo(form.get(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(form->rect().contains(shown)) << name;
  }
}

TEST_F(MainWindowOnScreenTest, TheReadyLayoutsSizeTheRealFrames) {
  Show(Frame(0), Frame(0).TabGrupo);  // the session panel docked beside them
  const int height = form->height();
  const int toolBar = Component("PanelSBAbrir").height();
  const auto* split = form->findChild<QSplitter*>("SplitHor");
  struct Layout {
    const char* Button;
    int SolutionPanel;
  } const layouts[] = {
      {"SBLayout3", height - toolBar - 80},   // "Ver solo Solución": the data panel closes
      {"SBLayout1", (height - toolBar) / 2},  // "Ver Datos y Solución": half each
      {"SBLayout2", 0},                       // "Ver solo Datos"
  };
  for (const Layout& layout : layouts) {
    auto* button = form->findChild<QToolButton*>(layout.Button);
    ASSERT_TRUE(button->isEnabled()) << layout.Button;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(form->SolutionPanelSize(), layout.SolutionPanel) << layout.Button;
    EXPECT_EQ(FirstPaneSize(split) + split->handleWidth() + form->SolutionPanelSize(),
              split->height())
        << layout.Button << ": the data panel has the rest";
    EXPECT_EQ(form->InfoPanelSize(), kScreen.width() - 700) << layout.Button;
    EXPECT_EQ(form->size(), kScreen) << layout.Button;
  }
}

}  // namespace
}  // namespace zuriplan::testing
