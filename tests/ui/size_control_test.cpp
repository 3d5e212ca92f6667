// The sizing handles on a small form, driven by the mouse through the form's window and by keys.
#include "platform/ui/size_control.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>
#include <set>

#include "platform/ui/named_component.h"

namespace zuriplan::testing {
namespace {

// The label is shown explicitly because a child made under an already visible widget stays hidden
// until shown; its text is its name.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect bounds) {
  auto* label = NamedComponent<QLabel>(parent, name, QString(name));
  label->setGeometry(bounds);
  label->show();
  return label;
}

// A form with two labels and a panel holding a third; the handles start on Label1.
class SizeControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.setObjectName("Form1");
    form.resize(300, 200);
    label1 = MakeLabel(&form, "Label1", {10, 10, 40, 20});
    label2 = MakeLabel(&form, "Label2", {100, 10, 40, 20});
    panel = NamedComponent<QWidget>(&form, "Panel1");
    panel->setGeometry(10, 60, 150, 100);
    // Label3's bounds are in the panel's coordinates, so on the form it lies at (20, 70).
    label3 = MakeLabel(panel, "Label3", {10, 10, 30, 20});
    handles = new TSizeControl(&form);
    // A target is vetoed by clearing valid, here for each widget a test puts in refused.
    handles->OnTargetChanging = [this](TSizeControl&, QWidget* target, bool& valid) {
      valid = !refused.contains(target);
    };
    handles->OnTargetChanged = [this](TSizeControl&, QWidget* target) {
      changedTo.push_back(target);
    };
    handles->OnMoved = [this](TSizeControl&, QRect& rect) { moved.push_back(rect); };
    handles->OnResized = [this](TSizeControl&, QRect& rect) { resized.push_back(rect); };
    form.show();
    QApplication::processEvents();
    // Events are flushed once more after the target is set, because the change is reported only
    // from the event loop.
    handles->SetTarget(label1);
    QApplication::processEvents();
  }

  QWindow* Window() { return form.windowHandle(); }
  // A press, a move and a release of the left button at points of the form.
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, from);
    QApplication::processEvents();
    // A step halfway gives the drag an intermediate position before it ends.
    QTest::mouseMove(Window(), (from + to) / 2);
    QTest::mouseMove(Window(), to);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
    QApplication::processEvents();
  }
  void Click(QPoint at) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&form, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }

  QWidget form;
  QLabel* label1 = nullptr;
  QLabel* label2 = nullptr;
  QLabel* label3 = nullptr;
  QWidget* panel = nullptr;
  TSizeControl* handles = nullptr;
  std::set<QWidget*> refused;
  std::vector<QWidget*> changedTo;
  std::vector<QRect> moved;
  std::vector<QRect> resized;
};

// The handles are refused, with std::invalid_argument, for a panel as owner and for none at all.
TEST_F(SizeControlTest, AnOwnerThatIsNoWindowIsRefused) {
  try {
    TSizeControl onPanel(panel);
    FAIL() << "made on a panel";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "TSizeControl.create - Owner must be a TCustomFrom");
  }
  EXPECT_THROW(TSizeControl(nullptr), std::invalid_argument);
}

TEST_F(SizeControlTest, TheHandlesCoverTheTargetAndTheChangeIsReportedAfterTheEvent) {
  EXPECT_EQ(handles->Target(), label1);
  EXPECT_EQ(handles->parentWidget(), &form);
  EXPECT_EQ(handles->geometry(), label1->geometry());
  EXPECT_TRUE(handles->isVisible());
  changedTo.clear();
  handles->SetTarget(label3);
  // SetTarget does not call OnTargetChanged itself; the call comes once events are processed.
  EXPECT_TRUE(changedTo.empty());
  QApplication::processEvents();
  EXPECT_EQ(changedTo, std::vector<QWidget*>{label3});
  // The handles move into the target's parent, so their geometry is in the panel's coordinates.
  EXPECT_EQ(handles->parentWidget(), panel);
  EXPECT_EQ(handles->geometry(), label3->geometry());
}

TEST_F(SizeControlTest, GreyDotsMarkTheGridOnTheFormsBackground) {
  const QImage image = form.grab().toImage();
  // x 200 and y 176 are multiples of the grid size 8 and get a dot; (201, 177) is no multiple and
  // gets none.
  EXPECT_EQ(image.pixelColor(200, 176), QColor(0x80, 0x80, 0x80));
  EXPECT_NE(image.pixelColor(201, 177), QColor(0x80, 0x80, 0x80));
  handles->SetGridSize(0);
  EXPECT_NE(form.grab().toImage().pixelColor(200, 176), QColor(0x80, 0x80, 0x80));
}

TEST_F(SizeControlTest, GridSizeKeepsOnly0To50) {
  // The grid size starts at 8; 51 and −1 fall outside 0 to 50 and are ignored, while 50 is taken.
  EXPECT_EQ(handles->GridSize(), 8);
  for (int ignored : {51, -1}) {
    handles->SetGridSize(ignored);
    EXPECT_EQ(handles->GridSize(), 8);
  }
  handles->SetGridSize(50);
  EXPECT_EQ(handles->GridSize(), 50);
}

TEST_F(SizeControlTest, ADragMovesTheLabelAndEndsSnappedToTheGrid) {
  handles->SnapToGrid = true;
  // The press at (30, 20) lies inside Label1, which spans x 10 to 49 and y 10 to 29.
  Drag({30, 20}, {53, 37});
  // Moved by (23, 17) to (33, 27, 73, 47): each edge goes to the nearest line of 8.
  const QRect snapped(QPoint(32, 24), QPoint(71, 47));
  EXPECT_EQ(label1->geometry(), snapped);
  EXPECT_EQ(handles->geometry(), snapped);
  // OnMoved fires once when the drag ends, not at each move step, and the mouse operation is back
  // to none afterwards.
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved.back(), snapped);
  EXPECT_TRUE(resized.empty());
  EXPECT_EQ(handles->MouseOp(), TMouseOp::moNone);
}

TEST_F(SizeControlTest, DraggingTheBottomRightCornerStopsAtTheMinimumSize) {
  // (48, 28) is next to Label1's bottom-right pixel (49, 29); dragging far up and left shrinks it
  // only to 5 by 5.
  Drag({48, 28}, {1, 1});  // QTest takes (0, 0) for the middle of the window
  EXPECT_EQ(label1->geometry(), QRect(10, 10, 5, 5));
  ASSERT_EQ(resized.size(), 1u);
  EXPECT_EQ(resized.back(), QRect(10, 10, 5, 5));
}

TEST_F(SizeControlTest, APressOnAnotherLabelPicksItAndDragsIt) {
  // The press inside Label2 (x 100 to 139) picks it, and the same drag moves it by (20, 10) while
  // Label1 stays.
  Drag({120, 20}, {140, 30});
  EXPECT_EQ(handles->Target(), label2);
  EXPECT_EQ(label2->geometry(), QRect(120, 20, 40, 20));
  EXPECT_EQ(label1->geometry(), QRect(10, 10, 40, 20));
  ASSERT_FALSE(moved.empty());
  EXPECT_EQ(moved.back(), QRect(120, 20, 40, 20));
  // Inside a panel: the label, not the panel.
  Click({25, 80});
  EXPECT_EQ(handles->Target(), label3);
}

TEST_F(SizeControlTest, ARefusedControlNeverBecomesTheTarget) {
  // The refused Label2 is skipped both by a click and by Tab; Tab goes Label1, Label2, Panel1,
  // Label3, the order they were made, and Shift+Tab goes back.
  refused = {label2};
  Click({120, 20});
  EXPECT_EQ(handles->Target(), label1);
  Key(Qt::Key_Tab);
  EXPECT_EQ(handles->Target(), panel);  // Label2 stepped over
  Key(Qt::Key_Tab);
  EXPECT_EQ(handles->Target(), label3);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(handles->Target(), panel);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(handles->Target(), label1);
}

TEST_F(SizeControlTest, WithoutAllowTabClicksTabAndEscKeepTheTarget) {
  // With AllowTab off, a click elsewhere, Tab, Shift+Tab and Escape all leave the target where it
  // is.
  handles->AllowTab = false;
  Click({120, 20});
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  Key(Qt::Key_Escape);
  EXPECT_EQ(handles->Target(), label1);
}

TEST_F(SizeControlTest, EscClimbsToTheParentAndAtTheFormLeavesNoTarget) {
  handles->SetTarget(label3);
  // Each Escape climbs to the target's parent; reaching the form leaves no target and hides the
  // handles.
  Key(Qt::Key_Escape);
  EXPECT_EQ(handles->Target(), panel);
  Key(Qt::Key_Escape);
  EXPECT_EQ(handles->Target(), nullptr);
  EXPECT_FALSE(handles->isVisible());
}

TEST_F(SizeControlTest, ArrowKeysMoveAndShiftResizes) {
  // A plain arrow moves the target by one pixel; with Shift it grows it by one pixel instead.
  Key(Qt::Key_Right);
  EXPECT_EQ(label1->geometry(), QRect(11, 10, 40, 20));
  ASSERT_EQ(moved.size(), 1u);  // on the release
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(label1->geometry(), QRect(11, 10, 40, 21));
  EXPECT_EQ(resized.size(), 1u);
  EXPECT_EQ(handles->geometry(), label1->geometry());
}

TEST_F(SizeControlTest, TargetBoundsAndAlignmentWrittenThroughTheHandles) {
  handles->SetTargetLeft(30);
  handles->SetTargetWidth(50);
  EXPECT_EQ(label1->geometry(), QRect(30, 10, 50, 20));
  EXPECT_EQ(handles->geometry(), label1->geometry());
  // Each setter reports once, with the bounds as they stand at that point: the move still at width
  // 40, then the resize at 50.
  EXPECT_EQ(moved, std::vector<QRect>{QRect(30, 10, 40, 20)});
  EXPECT_EQ(resized, std::vector<QRect>{QRect(30, 10, 50, 20)});
  // Aligned to the top, the target grows on its bottom edge only.
  handles->SetTargetAlign(TAlign::alTop);
  EXPECT_EQ(handles->TargetAlign(), TAlign::alTop);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Left);
  // Shift+Down grows the height from 20 to 21, while Shift+Right and Left leave the left edge at
  // 30 and the width at 50.
  EXPECT_EQ(label1->geometry(), QRect(30, 10, 50, 21));
}

TEST_F(SizeControlTest, ControlsMadeAfterTheHandlesCanBePicked) {
  // Label4, made after the handles, lies at (70, 100) on the form, so (80, 110) is inside it.
  QLabel* late = MakeLabel(panel, "Label4", {60, 40, 30, 20});
  Click({80, 110});
  EXPECT_EQ(handles->Target(), late);
  // A button keeps its presses to itself: the handles must watch it from its making.
  auto* button = NamedComponent<QPushButton>(panel, "Button1", "B");
  // The button lies at (110, 100) on the form, so (120, 110) is inside it.
  button->setGeometry(100, 40, 40, 20);
  button->show();
  Click({120, 110});
  EXPECT_EQ(handles->Target(), button);
}

}  // namespace
}  // namespace zuriplan::testing
