// Solution frames inside the main window on the solved sample school.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "tests/solution/solution_frame_fixture.h"

namespace zuriplan::testing {
namespace {

// Slot 0 holds the docked frame, a child widget named MarcoSoluc. OpenSolutionFrame fills slot 1
// with a frame that is its own window and whose object name carries the _1 suffix, so the two are
// told apart by slot.
TEST_F(SolutionFrameTest, SlotsPagesViewsAndButtons) {
  TMarcoSoluc& docked = Frame(0);
  EXPECT_EQ(docked.objectName(), "MarcoSoluc");
  EXPECT_FALSE(docked.isWindow());
  form->OpenSolutionFrame();
  ASSERT_TRUE(form->SlotInUse(1));
  TMarcoSoluc& floating = Frame(1);
  EXPECT_EQ(floating.objectName(), "MarcoSoluc_1");
  EXPECT_TRUE(floating.isWindow());

  // Activating slot 0 makes it the form's current frame. The teacher view it starts on shows the
  // SpeedButtonFijar button.
  form->SolutionFrameActivated(0);
  EXPECT_EQ(form->MarcoSoluc(), &docked);
  EXPECT_EQ(docked.View(), SolutionView::Teacher);
  EXPECT_TRUE(Visible("SpeedButtonFijar"));

  // Showing the groups tab switches the view and the grid together: the grid has one row per group
  // plus one more, and the entity list holds exactly the model's groups.
  Show(docked, docked.TabGrupos);
  EXPECT_EQ(docked.View(), SolutionView::AllGroups);
  EXPECT_EQ(docked.ViewGrid(), docked.DrawGridGrupos);
  EXPECT_EQ(docked.DrawGridGrupos->RowCount(), form->Model().Groups.Count + 1);
  EXPECT_EQ(docked.DrawGridGrupos->ColumnCount(), 5 * 6 + 1);
  EXPECT_EQ(docked.Entities().Count, form->Model().Groups.Count);

  // Pages without a timetable swap the buttons: the unplaced page hides SpeedButtonFijar but shows
  // SpeedButtonEditar, and it has no current cell.
  Show(docked, docked.TabSinColocar);
  EXPECT_FALSE(Visible("SpeedButtonFijar"));
  EXPECT_TRUE(Visible("SpeedButtonEditar"));
  EXPECT_FALSE(docked.CurrentCell()) << "no timetable page";
  // The comments page hides the edit button too and disables SpeedButton9. That is why the room
  // page below must enable it again for its check to mean anything.
  Show(docked, docked.TabComent);
  EXPECT_FALSE(Visible("SpeedButtonEditar"));
  EXPECT_FALSE(form->findChild<QWidget*>("SpeedButton9")->isEnabled());
  // The TabProfDisp sub-page inside the other-data page is chosen directly. It keeps the edit
  // button hidden and leaves the statistics panel unshown.
  Show(docked, docked.TabOtros);
  docked.PageControlOtros->setCurrentWidget(
      docked.PageControlOtros->findChild<QWidget*>("TabProfDisp"));
  EXPECT_FALSE(Visible("SpeedButtonEditar"));
  EXPECT_FALSE(panel.Shown);
  // Back on a timetable page, the room view restores both buttons and puts the current cell at the
  // first row and column of the room being shown.
  Show(docked, docked.TabAula);
  EXPECT_EQ(docked.View(), SolutionView::Room);
  EXPECT_TRUE(Visible("SpeedButtonFijar"));
  EXPECT_TRUE(form->findChild<QWidget*>("SpeedButton9")->isEnabled());
  EXPECT_EQ(docked.CurrentCell(), (TimetableCell{0, 0, docked.ShownEntity()}));
}

// The teacher page's shown entity follows the record its cursor stands on. First followed by three
// Next clicks reaches the fourth record, which is why more than three records are required.
TEST_F(SolutionFrameTest, SingleViewsFollowTheirCursor) {
  TMarcoSoluc& frame = Frame(0);
  Show(frame, frame.TabProfe);
  dbf::Table& cursor = frame.TablaProf;
  ASSERT_GT(cursor.RecordCount(), 3);
  DataNavigator& navigator = *frame.wwDBNavigatorProf;
  QTest::mouseClick(navigator.Button(NavigatorButton::First), Qt::LeftButton);
  for (int i = 0; i < 3; ++i)
    QTest::mouseClick(navigator.Button(NavigatorButton::Next), Qt::LeftButton);
  // The cursor row's ABREV field is the key: both the shown teacher's abbreviation and the header
  // label bound to that field must equal it.
  const std::string abbrev = cursor.FieldByName("ABREV").AsString();
  EXPECT_EQ(Abbrev(ResourceKind::Teacher, frame.ShownEntity()), abbrev);
  // A non-zero entity here makes the fallback to entity 0 below observable.
  EXPECT_NE(frame.ShownEntity(), 0);
  EXPECT_EQ(frame.findChild<QLabel*>("DBTextProfABREV")->text().toStdString(), abbrev)
      << "the header's bound label";
  EXPECT_EQ(navigator.Button(NavigatorButton::Search)->toolTip().toStdString(), "Buscar profesor");

  // A row whose abbreviation the model does not know shows the first teacher.
  SetFieldText(form->Model().Teachers[frame.ShownEntity()].Abbrev, "????");
  // Refresh makes the frame resolve the row again. With the model's abbreviation renamed, the
  // lookup finds no teacher.
  cursor.Refresh();
  EXPECT_EQ(frame.ShownEntity(), 0);
}

// The press lands 10 pixels below the centre of grid cell {3, 2}. That cell becomes the grid's
// current cell, and the one-teacher layout stores day 2, slot 2 and the lower half as 1. The
// session is read from the shown teacher's grid at index 2 * 12 + 3.
TEST_F(SolutionFrameTest, AClickMakesTheCellUnderTheMouseCurrent) {
  form->OpenSolutionFrame();
  TMarcoSoluc& frame = Frame(1);
  frame.resize(900, 500);
  Show(frame, frame.TabProfe);
  DrawGrid& grid = *frame.DrawGridProf;
  QTest::mousePress(grid.viewport(), Qt::LeftButton, {},
                    grid.CellRect({3, 2}).center() + QPoint(0, 10));

  const CellLayout& layout = form->ProgramSettings().Layout(CellLayoutView::OneTeacher);
  EXPECT_EQ(grid.Current(), (GridCell{3, 2}));
  EXPECT_EQ(layout.CurrentDay, 2);
  EXPECT_EQ(layout.CurrentSlot, 2);
  EXPECT_EQ(layout.CurrentLowerHalf, 1);
  EXPECT_EQ(layout.CurrentEntity, frame.ShownEntity());
  EXPECT_EQ(layout.CurrentSession, form->Model().Teachers.Grids[frame.ShownEntity()][2 * 12 + 3]);
}

// The form's current frame is only handed over when entering the page control finds the data
// usable. With ErrorsFound set, the floating frame's entry leaves slot 0 current.
TEST_F(SolutionFrameTest, ActivationRegeneratesWhenDueAndDataErrorsLeadToTheDataFrame) {
  form->OpenSolutionFrame();
  TMarcoSoluc& floating = Frame(1);
  form->SolutionFrameActivated(0);
  form->Model().Flags.ErrorsFound = 1;
  floating.PageControlEnter();
  EXPECT_EQ(form->MarcoSoluc(), &Frame(0)) << "with data errors the frame stays inactive";

  // With errors cleared, sessions out of date and automatic reorganising on, entering both takes
  // over the form and regenerates the sessions, which sets SessionsCurrent back to 1.
  form->Model().Flags.ErrorsFound = 0;
  form->Model().Flags.AutoReorganize = 1;
  form->Model().Flags.SessionsCurrent = 0;
  floating.PageControlEnter();
  EXPECT_EQ(form->MarcoSoluc(), &floating);
  EXPECT_EQ(form->Model().Flags.SessionsCurrent, 1) << "regenerated first";
}

// The data-entry frame turns the placement commands off while its data cannot be placed; the
// solution frame taking the focus turns them on again.
TEST_F(SolutionFrameTest, TakingTheFocusEnablesThePlacementCommands) {
  TMarcoSoluc& docked = Frame(0);
  Show(docked, docked.TabProfe);
  // Focus must really move to the grid for its focus-in handling to run. So the form is activated
  // and any focused widget is cleared first, with events processed after each change.
  form->activateWindow();
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  QApplication::processEvents();
  // The commands are switched off by hand first, so each check below sees them turned on by the
  // focus change and not left on from setup.
  form->EnablePlacementCommands(false);
  docked.DrawGridProf->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), docked.DrawGridProf);
  for (const char* name : {"MPonerNoColocadas", "MPonerEditada", "MMoverNoCondic", "MMoverMarcadas",
                           "MMoverEditada", "MReorganizarSistema", "MPonerActual"})
    EXPECT_TRUE(form->findChild<QAction*>(name)->isEnabled()) << name;
  EXPECT_TRUE(form->findChild<QMenu*>("MMover")->menuAction()->isEnabled());
}

// RefreshStatistics describes the active floating frame, whichever frame it is called on, and
// otherwise the docked frame in slot 0. The two frames stand on the first and the last teacher, so
// the panel text tells them apart.
TEST_F(SolutionFrameTest, StatisticsDescribeTheActiveFloatingFrameElseSlotZero) {
  TMarcoSoluc& docked = Frame(0);
  Show(docked, docked.TabProfe);
  docked.TablaProf.First();
  form->OpenSolutionFrame();
  TMarcoSoluc& floating = Frame(1);
  Show(floating, floating.TabProfe);
  floating.TablaProf.Last();
  // The model's names are converted from Cp1252 before being compared with the panel text.
  const std::string lastTeacher =
      Cp1252ToUtf8(FieldText(form->Model().Teachers[floating.ShownEntity()].Name));
  const std::string firstTeacher =
      Cp1252ToUtf8(FieldText(form->Model().Teachers[docked.ShownEntity()].Name));
  ASSERT_NE(lastTeacher, firstTeacher);

  floating.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(floating.isActiveWindow());
  docked.RefreshStatistics();
  // rfind with position 0 can only match at the start, so this checks that the hours panel begins
  // with the teacher line.
  EXPECT_EQ(panel.Hours.rfind("Profesor: " + lastTeacher + "\n", 0), 0u) << panel.Hours;
  EXPECT_NE(panel.Hours.find("Puestas: "), std::string::npos);

  // Once the main form is active again, no floating frame is active, so even the floating frame's
  // refresh describes slot 0.
  form->activateWindow();
  QApplication::processEvents();
  floating.RefreshStatistics();
  EXPECT_EQ(panel.Hours.rfind("Profesor: " + firstTeacher + "\n", 0), 0u) << panel.Hours;
}

// Holding a placed session and activating the floating frame fills status text 2 and the panel's
// edited session. Closing that frame must clear both and give slot 1 back.
TEST_F(SolutionFrameTest, AClosedFrameFreesItsSlotAndEmptiesTheHeldText) {
  form->OpenSolutionFrame();
  TMarcoSoluc& floating = Frame(1);
  // The loop stops at the first placed session, the first one whose StartCell is not negative.
  int session = 0;
  while (form->Model().Sessions[session].StartCell < 0) ++session;
  form->Model().Held.HeldSession = session;
  floating.FormActivate();
  ASSERT_FALSE(host.StatusTexts[2].back().empty());
  EXPECT_NE(panel.EditedSession, "");

  floating.close();
  QApplication::processEvents();
  // Posted deferred deletes are delivered explicitly before the slot is checked, since
  // processEvents alone does not run them.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(form->SlotInUse(1));
  EXPECT_EQ(host.StatusTexts[2].back(), "");
  EXPECT_EQ(panel.EditedSession, "");
  EXPECT_TRUE(dataMod->TablaTextosCelda.Active()) << "slot 0 is still open";
  // A new frame takes the freed slot 1 again.
  form->OpenSolutionFrame();
  EXPECT_TRUE(form->SlotInUse(1));
}

// Each screenshot is taken at a fixed frame size, on a chosen record and current cell, with events
// processed first so the grid has painted.
TEST_F(SolutionFrameTest, ScreenshotsOfATeacherAGroupAndAllRooms) {
  form->OpenSolutionFrame();
  TMarcoSoluc& frame = Frame(1);
  frame.resize(1000, 620);
  form->SolutionFrameActivated(1);
  Show(frame, frame.TabProfe);
  // First followed by MoveBy(2) shows the third teacher.
  frame.TablaProf.First();
  frame.TablaProf.MoveBy(2);
  frame.DrawGridProf->SetCurrent({3, 2});
  QApplication::processEvents();
  SaveScreenshot(frame, "teacher.png");
  Show(frame, frame.TabGrupo);
  frame.TablaGrup.First();
  QApplication::processEvents();
  SaveScreenshot(frame, "group.png");
  Show(frame, frame.TabAulas);
  SaveScreenshot(frame, "all_rooms.png");
}

}  // namespace
}  // namespace zuriplan::testing
