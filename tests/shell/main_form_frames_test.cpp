/*
 * Drives the main window's data and solution frames through the recording services: opening,
 * docking, floating and closing them, handing out and freeing the solution slots, routing edit and
 * solution commands to the frame activated last, and sizing the panels from the settings and the
 * data errors. Each test starts from a window that is already open and whose start-up calls have
 * been cleared, so the recorded calls hold only what the test itself caused. Frames are reached
 * through the services' lists of what they built, or through the window's slot lookup. Each fake
 * frame logs the calls it receives, and the tests compare those logs.
 */
#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "platform/ui/splitter_panes.h"
#include "shell/window_commands.h"
#include "tests/shell/main_form_fixture.h"
#include "tests/support/screenshot.h"

namespace zuriplan::testing {
namespace {

using Calls = std::vector<std::string>;

// Every test here works on a window that is already open, and finds the frames through what the
// recording services built.
class FramesTest : public MainFormTest {
 protected:
  void SetUp() override {
    Open();
    // Start-up records calls of its own, such as recreating the work tables. Clearing them keeps
    // each expectation to the calls the test caused.
    services.Calls.clear();
  }

  // The first data frame the services created, so something must already have opened the data
  // frame.
  FakeDataFrame& DataFrame() { return *services.DataFrames.at(0); }
  // The result is dereferenced directly, so the slot must be in use and hold a fake solution
  // frame.
  FakeSolutionFrame& SolutionFrame(int slot) {
    return *dynamic_cast<FakeSolutionFrame*>(form->SolutionFrameWidget(slot));
  }
};

// Every button of the tool bar as it stands shows a picture, never its letters, and the font box
// shows the whole name of the font in use.
void ExpectToolBarPictures(QWidget& bar, const std::string& image) {
  SaveScreenshot(bar, image);
  ExpectNothingCut(bar);
  int buttons = 0;
  for (const QToolButton* button : bar.findChildren<QToolButton*>()) {
    // Only buttons that are visible within the bar and carry an object name are counted and
    // checked. Hidden groups and unnamed buttons are skipped.
    if (!button->isVisibleTo(&bar) || button->objectName().isEmpty()) continue;
    ++buttons;
    // No icon theme is set in the tests, as on a desktop whose theme lacks the names: every
    // picture is the program's own.
    EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString() << " has none";
    // Draws the icon at 20x20 and scans until some pixel has non-zero alpha. A fully transparent
    // picture counts as drawing nothing even though the icon is not null.
    const QImage glyph = button->icon().pixmap(20, 20).toImage();
    bool drawn = false;
    for (int y = 0; y < glyph.height() && !drawn; ++y)
      for (int x = 0; x < glyph.width() && !drawn; ++x) drawn = qAlpha(glyph.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn) << button->objectName().toStdString() << " draws nothing";
  }
  // At least one button must pass the filter, so a bar whose buttons are all hidden fails instead
  // of passing with nothing checked.
  EXPECT_GT(buttons, 0) << image;
  // The font box is dereferenced without a null test, so every bar passed in must contain it. The
  // width rule applies only while the box is shown.
  const auto* fonts = bar.findChild<QFontComboBox*>("OvcFontComboBox");
  if (fonts->isVisibleTo(&bar)) {
    const QLineEdit* name = fonts->lineEdit();
    // The edit field must be at least as wide as the current font name drawn in the field's own
    // font, so the name fits uncut.
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(fonts->currentText()))
        << fonts->currentText().toStdString();
  }
}

// Checks the bar in three states, in this order: the start group, the data group and the solution
// group.
TEST_F(FramesTest, EachToolBarGroupShowsItsButtonsWithPictures) {
  form->resize(1200, 700);
  form->show();
  QWidget& bar = *Component("SpeedBarInicio");
  ShowAsOpened(*form);
  ExpectToolBarPictures(bar, "barra_inicio");
  // A frame's activation shows the data group or the solution group, never both.
  form->OpenSolutionFrame();
  // Opening a solution frame also creates the data frame, as the ten-frame test shows, so both
  // activations below have a frame to act on.
  form->DataFrameActivated();
  ShowAsOpened(*form);
  EXPECT_TRUE(Component("PanelSBSoluc")->isHidden());
  ExpectToolBarPictures(bar, "barra_datos");
  form->SolutionFrameActivated(0);
  ShowAsOpened(*form);
  EXPECT_TRUE(Component("PanelSBDatos")->isHidden());
  ExpectToolBarPictures(bar, "barra_soluciones");
}

// With argument 1 the services are asked only to create the frame; the connection assignment that
// argument 0 brings is skipped.
TEST_F(FramesTest, TheDataFrameIsMadeOnceAndDockedInTheDataPanel) {
  services.ErrorsFoundByCreation = 1;

  form->ShowDataFrame(1);

  EXPECT_EQ(services.Calls, Calls{"CreateDataFrame 1"});
  ASSERT_EQ(services.DataFrames.size(), 1u);
  EXPECT_EQ(form->MarcoDatos(), &DataFrame());
  EXPECT_EQ(DataFrame().parentWidget(), Component("PanelDat"));
  // The errors found before the frame filled the tables are still the ones that count.
  EXPECT_EQ(form->Model().Flags.ErrorsFound, 0);
  // Showing the data frame swaps the start menu bar for the data menu bar and reveals the save
  // button group.
  EXPECT_TRUE(Component("MenuInicio")->isHidden());
  EXPECT_FALSE(Component("MenuDatos")->isHidden());
  EXPECT_FALSE(Component("PanelSBGuardar")->isHidden());

  // A second call, even with another argument, makes no service call at all, because the frame
  // already exists.
  services.Calls.clear();
  form->ShowDataFrame(0);
  EXPECT_TRUE(services.Calls.empty());
  EXPECT_EQ(services.DataFrames.size(), 1u);
}

// With argument 0 the connections are assigned before the frame is created, in exactly that order.
TEST_F(FramesTest, ADataFrameWrittenFromTheModelGetsItsConnectionsFirst) {
  form->ShowDataFrame(0);
  EXPECT_EQ(services.Calls, (Calls{"AssignConnections", "CreateDataFrame 0"}));
}

TEST_F(FramesTest, TenSolutionFramesOneDockedTheOthersFloatingOnTop) {
  // Before any solution frame exists, the frames menu item and the export submenu are disabled.
  EXPECT_FALSE(Component<QAction>("MMarcoSoluciones")->isEnabled());
  EXPECT_FALSE(Component<QMenu>("MExportar")->menuAction()->isEnabled());

  // Asks for one frame more than there are slots, so the last request must create nothing.
  for (int i = 0; i < TMainForm::kSolutionSlots + 1; ++i) form->OpenSolutionFrame();

  // Slots are handed out from 0 upward, one frame for each of 0 to 9, and the eleventh request
  // records no slot.
  EXPECT_EQ(services.SolutionFrameSlots, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The first solution frame needs the data frame, so the connection assignment and the data
  // frame's creation come before any solution frame.
  EXPECT_EQ(services.Calls.front(), "AssignConnections");
  EXPECT_EQ(services.Calls.at(1), "CreateDataFrame 0");
  // Slot 0 is docked in the solution panel as a child widget; slots 1 to 9 are separate top-level
  // windows kept on top.
  EXPECT_EQ(SolutionFrame(0).parentWidget(), Component("PanelSol"));
  EXPECT_FALSE(SolutionFrame(0).isWindow());
  for (int slot = 1; slot < TMainForm::kSolutionSlots; ++slot) {
    EXPECT_TRUE(SolutionFrame(slot).isWindow()) << slot;
    EXPECT_TRUE(SolutionFrame(slot).windowFlags() & Qt::WindowStaysOnTopHint) << slot;
    // Each floating frame has logged only the statistics refresh, and nothing else.
    EXPECT_EQ(SolutionFrame(slot).Log.Calls, Calls{"RefreshStatistics"}) << slot;
  }
  // The current solution frame is the one opened last, in slot 9.
  EXPECT_EQ(form->MarcoSoluc(), &SolutionFrame(9));
  EXPECT_TRUE(Component<QAction>("MMarcoSoluciones")->isEnabled());
  EXPECT_TRUE(Component<QMenu>("MExportar")->menuAction()->isEnabled());
}

// A frame closed from its own window, not through the form, still gives its slot back once its
// deferred deletion has run.
TEST_F(FramesTest, AFrameClosedByItselfFreesItsSlotForTheNextOne) {
  for (int i = 0; i < 5; ++i) form->OpenSolutionFrame();
  SolutionFrame(3).close();
  // Closing only queues the deletion, so the slot counts as free only after the posted delete
  // events have been processed.
  FreeClosedWindows();
  EXPECT_FALSE(form->SlotInUse(3));

  // The next frame takes the freed slot 3 and, not being slot 0, floats as its own window.
  form->OpenSolutionFrame();
  EXPECT_EQ(services.SolutionFrameSlots.back(), 3);
  EXPECT_TRUE(SolutionFrame(3).isWindow());

  // The current frame closing leaves no current frame.
  SolutionFrame(3).close();
  // Slot 3 was the current frame because it was the one opened last.
  FreeClosedWindows();
  EXPECT_EQ(form->MarcoSoluc(), nullptr);
}

// Every kind of frame the window owns is destroyed, and the slots and the current-frame pointers
// are reset.
TEST_F(FramesTest, CloseAllFramesClosesToolWindowsDataAndSolutionFrames) {
  // The tool window is made without a parent; docking gives it the info panel as parent, and
  // closing all frames must destroy it.
  auto* toolWindow = new QWidget;
  toolWindow->setObjectName("FormPref");
  form->DockToolWindow(*toolWindow);
  EXPECT_EQ(toolWindow->parentWidget(), Component("PanelInfo"));
  EXPECT_EQ(form->ToolWindow("FormPref"), toolWindow);
  // A QPointer becomes null when its object is destroyed, so these checks can observe the
  // deletions without touching freed memory.
  QPointer<QWidget> watchedTool(toolWindow);
  for (int i = 0; i < 3; ++i) form->OpenSolutionFrame();
  QPointer<QWidget> floating = form->SolutionFrameWidget(2);
  // The data frame exists because opening solution frames created it.
  QPointer<FakeDataFrame> dataFrame = &DataFrame();

  form->CloseAllFrames();

  EXPECT_TRUE(watchedTool.isNull());
  EXPECT_TRUE(dataFrame.isNull());
  EXPECT_TRUE(floating.isNull());
  EXPECT_EQ(form->MarcoDatos(), nullptr);
  EXPECT_EQ(form->MarcoSoluc(), nullptr);
  for (int slot = 0; slot < TMainForm::kSolutionSlots; ++slot) EXPECT_FALSE(form->SlotInUse(slot));
  // The next data set gets new frames.
  form->OpenSolutionFrame();
  // The services' list grows to two data frames, so a new one was made, and slot numbering starts
  // again at 0.
  EXPECT_EQ(services.DataFrames.size(), 2u);
  EXPECT_EQ(services.SolutionFrameSlots.back(), 0);
}

// With errors the solution panel collapses to 0 and the error pane of the data frame opens.
// Without errors the stored restore height comes back and the error pane closes.
TEST_F(FramesTest, PanelsFollowTheDataErrors) {
  form->resize(1200, 900);
  form->show();
  form->ProgramSettings().SolutionPanelRestoreHeight = 300;
  form->ShowDataFrame(0);
  QApplication::processEvents();
  QSplitter* errorList = DataFrame().SplitErrores;
  const int frameHeight = DataFrame().height();
  // Gives the whole frame height to the first pane before any errors are flagged, so the later
  // change shows.
  SetFirstPaneSize(errorList, frameHeight);

  form->Model().Flags.ErrorsFound = 1;
  form->AdjustPanels();
  EXPECT_EQ(form->SolutionPanelSize(), 0);
  EXPECT_EQ(form->ProgramSettings().SolutionPanelHeight, 0);
  // With errors the first pane is 150 smaller than the frame. A 600-pixel frame, for example,
  // leaves 450.
  EXPECT_EQ(FirstPaneSize(errorList), frameHeight - 150);

  form->Model().Flags.ErrorsFound = 0;
  form->AdjustPanels();
  // Without errors the panel returns to the restore height of 300 set above, and the last pane of
  // the error splitter is emptied.
  EXPECT_EQ(form->SolutionPanelSize(), 300);
  EXPECT_EQ(LastPaneSize(errorList), 0);
}

// The window is shown and activated first, so that the setFocus calls below move the focus and
// activate frames.
TEST_F(FramesTest, TheFrameTakingTheFocusBecomesTheActiveOne) {
  form->show();
  form->activateWindow();
  form->OpenSolutionFrame();
  QApplication::processEvents();
  auto* solutionGrid = SolutionFrame(0).findChild<QWidget*>("DBGridSinColocar");

  // Focusing a grid of the data frame activates that frame. This shows the data button group and
  // hides the solution group.
  DataFrame().DBGridNomAsg->setFocus();
  EXPECT_FALSE(Component("PanelSBDatos")->isHidden());
  EXPECT_TRUE(Component("PanelSBSoluc")->isHidden());

  // The data frame has logged its own activation exactly once.
  EXPECT_EQ(DataFrame().Log.Calls, Calls{"FormActivate"});

  // Entering the solution panel checks the data first, and the data frame's tab is left.
  solutionGrid->setFocus();
  EXPECT_EQ(DataFrame().Log.Calls, (Calls{"FormActivate", "CheckAllData", "FormDeactivate"}));
  EXPECT_TRUE(Component("PanelSBDatos")->isHidden());
  EXPECT_FALSE(Component("PanelSBSoluc")->isHidden());
}

// Pairs a window command with the frame call it must end in, as the receiving fake frame logs it.
struct Forwarding {
  const char* Command;  // the menu item or tool button of the command table
  // The name of the call the receiving frame must log.
  const char* Reaches;
};

// Commands that must reach only the data frame.
const Forwarding kEditCommands[] = {
    {"MCortar", "CutRows"},
    {"MCopiar", "CopyRows"},
    {"MPegar", "PasteRows"},
    {"MBorrar", "DeleteRows"},
    {"MInsertar", "InsertLine"},
    {"MSuprimirLinea", "SuppressLine"},
    {"MRecuperarLinea", "RecoverLine"},
    {"MFiltro", "ShowAssignmentFilterDialog"},
    {"MBuscar", "MBuscarClick"},
};

// Commands that must reach only the current solution frame.
const Forwarding kSolutionCommands[] = {
    {"SpeedButtonQuitar", "MQuitarClick"},
    {"SpeedButtonPoner", "MPonerClick"},
    {"SpeedButtonFijar", "MFijarClick"},
    {"SpeedButtonfijartodo", "MFijartodoClick"},
    {"SpeedButtonFijarhorario", "MFijarhorarioClick"},
    {"SpeedButtonMarcar", "MMarcarClick"},
    {"SpeedButtonMarcartodo", "MMarcartodoClick"},
    {"SpeedButtonPermutar", "MPermutarClick"},
    {"SpeedButtonIntercambiar", "MIntercambiarClick"},
    {"MPonerActual", "MPonerGenerarClick"},
    {"MMoverActual", "MMoverGenerarClick"},
};

// For each edit command, the data frame logs nothing while the solution frame is active. Once the
// data frame is active, it logs exactly the matching call.
TEST_F(FramesTest, EditCommandsReachTheDataFrameOnlyWhileItIsActive) {
  form->OpenSolutionFrame();
  for (const Forwarding& edit : kEditCommands) {
    SCOPED_TRACE(edit.Command);
    // The log is cleared for each command, so every check sees that command's calls alone.
    DataFrame().Log.Calls.clear();
    form->SolutionFrameActivated(0);
    form->RunWindowCommand(WindowCommandNamed(edit.Command));
    EXPECT_TRUE(DataFrame().Log.Calls.empty());
    form->DataFrameActivated();
    form->RunWindowCommand(WindowCommandNamed(edit.Command));
    EXPECT_EQ(DataFrame().Log.Calls, Calls{edit.Reaches});
  }
  // The edit menu is shown while the data frame is active and hidden once a solution frame becomes
  // active.
  EXPECT_TRUE(Component<QMenu>("MEditar")->menuAction()->isVisible());
  form->SolutionFrameActivated(0);
  EXPECT_FALSE(Component<QMenu>("MEditar")->menuAction()->isVisible());
}

// For each edit item, disabling with ItemAndButton turns off both the menu item and its tool
// button. Enabling with ButtonOnly turns on just the button and leaves the item off.
TEST_F(FramesTest, TheDataFrameSetsTheStatesOfTheEditItemsAndTheirButtons) {
  for (const EditCommandItem& item : kEditCommandItems) {
    SCOPED_TRACE(item.Item);
    QAction* menuItem = Component<QMenu>("MEditar")->findChild<QAction*>(item.Item);
    ASSERT_NE(menuItem, nullptr);
    // Items that have no tool button skip the button checks.
    QWidget* button = item.ToolButton ? Component(item.ToolButton) : nullptr;
    form->EnableEditCommand(item.Command, false, EditCommandPlaces::ItemAndButton);
    EXPECT_FALSE(menuItem->isEnabled());
    if (button) {
      EXPECT_FALSE(button->isEnabled());
    }
    form->EnableEditCommand(item.Command, true, EditCommandPlaces::ButtonOnly);
    EXPECT_FALSE(menuItem->isEnabled());
    if (button) {
      EXPECT_TRUE(button->isEnabled());
    }
  }
}

// The commands are first run with no solution frame open, and the test must go on. After that,
// each command reaches slot 0, the frame activated last, not the newer slot 1.
TEST_F(FramesTest, SolutionCommandsReachTheFrameActivatedLast) {
  for (const Forwarding& command : kSolutionCommands)
    form->RunWindowCommand(WindowCommandNamed(command.Command));
  form->OpenSolutionFrame();
  form->OpenSolutionFrame();
  form->SolutionFrameActivated(0);
  // Opening left calls in slot 0's log; clearing it leaves only what the commands cause.
  SolutionFrame(0).Log.Calls.clear();
  for (const Forwarding& command : kSolutionCommands) {
    SCOPED_TRACE(command.Command);
    form->RunWindowCommand(WindowCommandNamed(command.Command));
    // Only the newest logged call is compared against the table.
    EXPECT_EQ(SolutionFrame(0).Log.Calls.back(), command.Reaches);
  }
  // Slot 1 still holds only its opening refresh, so no command reached it.
  EXPECT_EQ(SolutionFrame(1).Log.Calls, Calls{"RefreshStatistics"});
  EXPECT_FALSE(Component("PanelSBSoluc")->isHidden());
  EXPECT_TRUE(Component("PanelSBDatos")->isHidden());
}

// A change made in one frame reaches every open frame, the one it was made in last, which then
// writes the statistics line again.
TEST_F(FramesTest, AChangedSolutionReachesEveryOpenFrameItsOriginLast) {
  // The logs are cleared only after all three frames exist, so just the change notices remain.
  for (int slot = 0; slot < 3; ++slot) form->OpenSolutionFrame();
  for (int slot = 0; slot < 3; ++slot) SolutionFrame(slot).Log.Calls.clear();
  form->SolutionChanged(SolutionFrame(1));
  EXPECT_EQ(SolutionFrame(0).Log.Calls, Calls{"ShowChangedSolution"});
  EXPECT_EQ(SolutionFrame(2).Log.Calls, Calls{"ShowChangedSolution"});
  // The frame where the change was made is notified too, and then refreshes its statistics.
  EXPECT_EQ(SolutionFrame(1).Log.Calls, (Calls{"ShowChangedSolution", "RefreshStatistics"}));
}

// The copy command calls a different frame method depending on the view the frame was created
// with.
TEST_F(FramesTest, TheClipboardCopyFollowsTheFramesView) {
  const std::pair<SolutionView, const char*> cases[] = {
      {SolutionView::Group, "CopySingleTimetablesToClipboard"},
      {SolutionView::AllRooms, "CopyAllTimetablesToClipboard"}};
  for (const auto& [view, copy] : cases) {
    // Each frame opened from here on takes this view. The new frame becomes the current one and
    // receives the copy command.
    services.ViewOfNewFrames = view;
    form->OpenSolutionFrame();
    form->RunWindowCommand(WindowCommandNamed("SpeedButtonCopiaClip"));
    EXPECT_EQ(form->MarcoSoluc(), services.SolutionFrames.back());
    EXPECT_EQ(services.SolutionFrames.back()->Log.Calls.back(), copy);
  }
}

// Typing a size stores it in the settings and applies it to the named grids of the data and
// solution frames, including the data grid's header.
TEST_F(FramesTest, TheGridFontReachesTheNamedGridsOfTheActiveFrames) {
  form->OpenSolutionFrame();
  auto* sizes = Component<QComboBox>("OvcComboSizeFontBox");

  sizes->setEditText("14");
  EXPECT_EQ(form->ProgramSettings().GridFont.Size, 14);
  EXPECT_EQ(DataFrame().DBGridNomAsg->font().pointSize(), 14);
  EXPECT_EQ(DataFrame().DBGridNomAsg->horizontalHeader()->font().pointSize(), 14);
  EXPECT_EQ(SolutionFrame(0).findChild<QWidget*>("DBGridSinColocar")->font().pointSize(), 14);

  // A size that is no positive number keeps the font and still applies it.
  DataFrame().DBGridNomAsg->setFont(QFont("Serif", 30));
  sizes->setEditText("0");
  // A size of 0 is rejected, so the stored size stays 14.
  EXPECT_EQ(form->ProgramSettings().GridFont.Size, 14);
  EXPECT_EQ(DataFrame().DBGridNomAsg->font().pointSize(), 14);
}

TEST_F(FramesTest, TheReadyLayoutsSizeThePanelsAndNeverBelowZero) {
  form->resize(1000, 700);
  form->show();
  QApplication::processEvents();
  // The room the layouts divide is the window height less the height of the open-file button
  // group.
  const int room = form->height() - Component("PanelSBAbrir")->height();
  Settings& settings = form->ProgramSettings();

  // Layout 1 makes the info panel 300 wide and the solution panel half the room, and stores that
  // half as the restore height too. A room of 660, for example, gives 330.
  Component<QToolButton>("SBLayout1")->click();
  EXPECT_EQ(settings.InfoPanelWidth, 300);
  EXPECT_EQ(settings.SolutionPanelHeight, room / 2);
  EXPECT_EQ(settings.SolutionPanelRestoreHeight, room / 2);
  EXPECT_EQ(form->InfoPanelSize(), 300);
  EXPECT_EQ(form->SolutionPanelSize(), room / 2);

  // The solution alone is refused while the data have errors.
  form->Model().Flags.ErrorsFound = 1;
  // The request is refused, so the height stays at half the room.
  Component<QToolButton>("SBLayout3")->click();
  EXPECT_EQ(settings.SolutionPanelHeight, room / 2);
  form->Model().Flags.ErrorsFound = 0;
  Component<QToolButton>("SBLayout3")->click();
  // With no errors, layout 3 gives the solution panel the room less 80. A room of 660, for
  // example, gives 580.
  EXPECT_EQ(settings.SolutionPanelHeight, room - 80);

  form->resize(600, 700);
  QApplication::processEvents();
  // At 600 wide, layout 2 ends with both stored panel sizes at 0, not below.
  Component<QToolButton>("SBLayout2")->click();
  EXPECT_EQ(settings.InfoPanelWidth, 0);
  EXPECT_EQ(settings.SolutionPanelHeight, 0);
  EXPECT_EQ(form->InfoPanelSize(), 0);
}

// Moving the horizontal splitter copies the solution panel's size into the restore height. While
// errors exist the stored 250 is kept instead.
TEST_F(FramesTest, DraggingTheSplitterWhileThereAreErrorsKeepsTheHeightToRestore) {
  form->ProgramSettings().SolutionPanelRestoreHeight = 250;
  form->Model().Flags.ErrorsFound = 1;
  form->SplitHorMoved();
  EXPECT_EQ(form->ProgramSettings().SolutionPanelRestoreHeight, 250);
  form->Model().Flags.ErrorsFound = 0;
  form->SplitHorMoved();
  EXPECT_EQ(form->ProgramSettings().SolutionPanelRestoreHeight, form->SolutionPanelSize());
}

}  // namespace
}  // namespace zuriplan::testing
