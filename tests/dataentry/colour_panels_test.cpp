// The colour dialog, the subject-colour panel and the connection panel of the data-entry frame,
// with the colour dialog and the standard colour chooser answered by a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include "dataentry/colour_dialog.h"
#include "dataentry/connection_panel.h"
#include "dataentry/subject_colour_panel.h"
#include "model/connection_grid_cells.h"
#include "model/connections.h"
#include "platform/text/fixed_field.h"
#include "tests/dataentry/data_entry_frame_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

// Written in decimal, as the table stores them, kRed is 2105599 (0x20*65536 + 0x20*256 + 0xFF) and
// kCyan is 16776960. Both must be entries of kColourListColours, or Pick fails its assertion.
constexpr int32_t kRed = 0x2020FF;
constexpr int32_t kCyan = 0xFFFF00;

// Double-clicks a colour of a list of the shown dialog.
void Pick(QListWidget* list, int32_t colour) {
  // The colour's position in kColourListColours is used as its row in the list. This holds only
  // while the dialog fills its lists in that same order. A failed ASSERT_NE returns from Pick
  // alone, so the calling test carries on with the failure recorded.
  const auto at = std::find(kColourListColours.begin(), kColourListColours.end(), colour);
  ASSERT_NE(at, kColourListColours.end());
  DoubleClickAt(CellSpot(*list, static_cast<int>(at - kColourListColours.begin()), 0));
}

// AnswerColourDialog installs a handler for each TFormColor that the code under test runs. The
// fields dialogs and caption record what that handler saw, so a test can check whether a dialog
// opened and which one.
class ColourPanelsTest : public DataEntryFrameTest {
 protected:
  // The colour dialog opens, the steps run on it, and it closes with the result.
  void AnswerColourDialog(std::function<void(TFormColor&)> steps, int result) {
    // The handler gets every dialog the frame would run modally and returns the int the frame then
    // reads as the dialog's result. The steps run on a shown dialog before that result is
    // returned.
    execDialog = [this, steps = std::move(steps), result](QDialog& dialog) {
      auto* form = qobject_cast<TFormColor*>(&dialog);
      // Any other dialog is answered 0 and is left out of the count and the caption.
      if (form == nullptr) return 0;
      ++dialogs;
      caption = form->windowTitle().toStdString();
      // The form is shown and events are processed first, so the lists are laid out before Pick
      // double-clicks at a row's position on screen.
      form->show();
      QApplication::processEvents();
      steps(*form);
      return result;
    };
  }
  // The three texts are the background colour, the background style and the font colour of the
  // current record, in that order. The first test's expected {"2105599", "3", "16776960"} stands
  // for kRed, style 3 and kCyan.
  std::vector<std::string> RowColours(dbf::Table& table) {
    return {table.FieldByName("COLORFONDO").AsString(), table.FieldByName("ESTILOFOND").AsString(),
            table.FieldByName("COLORFUENT").AsString()};
  }

  // dialogs counts only the TFormColor runs. caption keeps the title of the last one.
  int dialogs = 0;
  std::string caption;
};

TEST_F(ColourPanelsTest, OkPostsTheColoursAsDecimalTextsThatReachTheSubjectName) {
  TMarcoDatos& frame = MakeFrame(0);
  GoTo(dataMod.TablaNomAsg, "ABREV", "MAT");
  frame.ShowSubjectColourPanel();
  TFormColorNomAsg* panel = frame.SubjectColourPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parentWidget(), &window.Info);
  EXPECT_TRUE(panel->isVisibleTo(&window.Info));

  AnswerColourDialog(
      [](TFormColor& form) {
        Pick(form.fcColorListFondo, kRed);
        Pick(form.fcColorListLetra, kCyan);
        form.ComboBoxEstilo->setCurrentIndex(3);
        form.ComboBoxEstiloChange();
        // The styled sample takes the chosen background colour and fill style. The solid sample
        // keeps style 0 and shows only the text colour.
        EXPECT_EQ(form.Sample.Styled->BrushColour(), kRed);
        EXPECT_EQ(form.Sample.Styled->BrushStyle(), 3);
        EXPECT_EQ(form.Sample.Solid->BrushStyle(), 0);
        EXPECT_EQ(form.Sample.Solid->TextColour(), kCyan);
        EXPECT_EQ(form.ComboBoxEstilo->itemText(7).toStdString(), "Cruz diagonal");
      },
      QDialog::Accepted);
  panel->BColorAsigClick();
  EXPECT_EQ(caption, "Color de la asignatura en el horario");
  // Accepting writes each int as decimal text: 0x2020FF becomes "2105599", and 0xFFFF00 becomes
  // "16776960".
  EXPECT_EQ(RowColours(dataMod.TablaNomAsg),
            (std::vector<std::string>{"2105599", "3", "16776960"}));
  // The model's subject-name record is updated along with the table row, and so is the panel's own
  // sample.
  const SubjectName& mat = model.SubjectNames[kMat];
  EXPECT_EQ(mat.BackgroundColour, kRed);
  EXPECT_EQ(mat.BackgroundStyle, 3);
  EXPECT_EQ(mat.FontColour, kCyan);
  EXPECT_EQ(panel->Sample.Styled->BrushColour(), kRed);
  EXPECT_EQ(panel->Sample.Styled->BrushStyle(), 3);

  // Another tab hides the panel.
  frame.ChangePage(DataEntryPage::TabAsig);
  // On a tab other than the subject-names tab, ShowSubjectColourPanel hides the panel instead of
  // showing it.
  frame.ShowSubjectColourPanel();
  EXPECT_FALSE(panel->isVisibleTo(&window.Info));
}

TEST_F(ColourPanelsTest, CancelAndTheStandardChooserChangeOnlyWhatTheyShould) {
  struct Case {
    const char* Name;
    std::optional<int32_t> Chosen;  // what the standard chooser answers
    int Result;
    bool BackgroundChanges;
  };
  // The background changes only when the standard chooser returns a colour and the dialog is also
  // accepted. The other three mixes leave the row as it was.
  const Case cases[] = {
      {"cancel", std::nullopt, QDialog::Rejected, false},
      {"other colours", 0x123456, QDialog::Accepted, true},
      {"other colours cancelled", std::nullopt, QDialog::Accepted, false},
      {"other colours, dialog cancelled", 0x123456, QDialog::Rejected, false},
  };
  TMarcoDatos& frame = MakeFrame(0);
  GoTo(dataMod.TablaNomAsg, "ABREV", "LEN");
  frame.ShowSubjectColourPanel();
  // Each case starts from the row as the case before left it. The "other colours" change therefore
  // persists, and the last line checks that the model still holds 0x123456.
  for (const Case& c : cases) {
    const std::vector<std::string> before = RowColours(dataMod.TablaNomAsg);
    // The chooser ignores the colour it is offered and answers the case's value. nullopt acts as
    // the chooser being cancelled.
    frame.SetColourChooser([&c](int32_t) { return c.Chosen; });
    AnswerColourDialog([](TFormColor& form) { form.BOtrosColoresClick(); }, c.Result);
    frame.SubjectColourPanel()->BColorAsigClick();
    std::vector<std::string> expected = before;
    // 0x123456 = 18*65536 + 52*256 + 86 = 1193046.
    if (c.BackgroundChanges) expected[0] = "1193046";
    EXPECT_EQ(RowColours(dataMod.TablaNomAsg), expected) << c.Name;
  }
  EXPECT_EQ(model.SubjectNames[kLen].BackgroundColour, 0x123456);
}

TEST_F(ColourPanelsTest, AStoredStyleOutsideTheListIsDrawnSolidAndKept) {
  TMarcoDatos& frame = MakeFrame(0);
  GoTo(dataMod.TablaNomAsg, "ABREV", "MAT");
  // Style 9 is written straight into the row, with BulkWriting switched on around the edit and off
  // again before the panel is used.
  dataMod.BulkWriting = true;
  dataMod.TablaNomAsg.Edit();
  dataMod.TablaNomAsg.FieldByName("ESTILOFOND").SetInteger(9);
  ASSERT_TRUE(dataMod.TablaNomAsg.Post());
  dataMod.BulkWriting = false;
  frame.ShowSubjectColourPanel();
  AnswerColourDialog(
      [](TFormColor& form) {
        // The dialog keeps the stored style 9, but its combo selects nothing (index -1), because 9
        // has no entry there. Accepting still writes back "9".
        EXPECT_EQ(form.FillStyle, 9);
        EXPECT_EQ(form.ComboBoxEstilo->currentIndex(), -1);
      },
      QDialog::Accepted);
  frame.SubjectColourPanel()->BColorAsigClick();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(dataMod.TablaNomAsg.FieldByName("ESTILOFOND").AsString(), "9");
}

// A generation run reads every table into the model, the lines last; "Color" and the line
// commands still act on the subject names of the tab shown.
TEST_F(ColourPanelsTest, AfterARunColorStillOpensOnTheSubjectOfTheCurrentRow) {
  TMarcoDatos& frame = MakeFrame(0);
  frame.ShowSubjectColourPanel();
  // The table load runs while the subject panel is shown, and the frame's current table must still
  // be TablaNomAsg afterwards.
  frame.LoadAllTables();
  EXPECT_EQ(frame.CurrentTable(), &dataMod.TablaNomAsg);
  GoTo(dataMod.TablaNomAsg, "ABREV", "LEN");
  const int32_t before = model.SubjectNames[kLen].BackgroundColour;
  int32_t shown = 0;
  AnswerColourDialog([&shown](TFormColor& form) { shown = form.BackColour; }, QDialog::Accepted);
  TFormColorNomAsg* panel = frame.SubjectColourPanel();
  panel->show();
  // A real mouse click on the button takes the same path as BColorAsigClick. The dialog must open
  // on LEN's current background colour, with no message sent to the host.
  QTest::mouseClick(panel->BColorAsig, Qt::LeftButton);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(caption, "Color de la asignatura en el horario");
  EXPECT_EQ(shown, before);
  EXPECT_TRUE(host.Messages.empty());
}

TEST_F(ColourPanelsTest, NoRowsNoDialog) {
  TMarcoDatos& frame = MakeFrame(0);
  frame.ShowSubjectColourPanel();
  AnswerColourDialog([](TFormColor&) {}, QDialog::Accepted);
  DeleteEveryRow(dataMod.TablaNomAsg);
  // With the table emptied, the button opens no dialog at all.
  frame.SubjectColourPanel()->BColorAsigClick();
  EXPECT_EQ(dialogs, 0);
}

// A flexible connection 9: level 1 "A B ." (MAT ANA 1A, LEN LUIS 1A, room AU1), level 2 ". . C"
// (MAT EVA 1B, no room).
class ConnectionPanelTest : public ColourPanelsTest {
 protected:
  // The fixture adds group 1B at index 1 and teacher EVA at index 2. Slots 3 and 4 become level 1
  // of flexible connection 9, and slot 5, without a room, becomes level 2. AssignConnections must
  // report one connection before any frame is made.
  void SetUp() override {
    ColourPanelsTest::SetUp();
    PutResource(model.Groups, 1, "1B", 20);
    PutResource(model.Teachers, 2, "EVA", 30);
    AddFlexLine(3, kMat, kAna, "1A", 1);
    AddFlexLine(4, kLen, kLuis, "1A", 1);
    AddFlexLine(5, kMat, 2, "1B", 2);
    SetFieldText(model.Assignments[5].RoomAbbrev, "");  // no room to share with level 1
    model.Assignments[5].Room = kNone;
    model.Flags.ConnectionsPending = 1;
    // As the main window does before it makes the frame.
    ASSERT_EQ(AssignConnections(model, host, messages), 1);
  }
  void AddFlexLine(int slot, int subject, int teacher, const char* group, int16_t level) {
    PutLine(slot, subject, teacher);
    Assignment& line = model.Assignments[slot];
    SetFieldText(line.GroupAbbrev, group);
    // The group index comes from the second letter of the group abbreviation: "1A" gives 0, and
    // any other letter, as in "1B", gives 1.
    line.Group = group[1] == 'A' ? 0 : 1;
    SetFieldText(line.Hours, "1");
    SetFieldText(line.SessionPattern, "1");
    SetFieldText(line.ConnectedPattern, "1");
    line.FlexConnectionNumber = 9;
    line.ConnectionLevel = level;
  }
  // The lines of connection 9's grid, row by row.
  std::vector<int32_t> Arrangement() {
    // The cells are read row by row, so two arrangements compare equal only when every cell holds
    // the same line. ConnectionCellAt is expected to return a cell for each index inside Rows ×
    // Columns.
    std::vector<int32_t> lines;
    const Connection& connection = model.Connections[9];
    for (int row = 0; row < connection.Rows; ++row)
      for (int column = 0; column < connection.Columns; ++column)
        lines.push_back(model.ConnectionCellAt(9, row, column)->Assignment);
    return lines;
  }
  TFormDistriConex& ShowPanel(TMarcoDatos& frame) {
    frame.ChangePage(DataEntryPage::TabConex);
    // Connection 9's row is found by the zero-padded abbreviation "009".
    GoTo(dataMod.TablaConex, "ABREV", "009");
    frame.ShowConnectionPanel();
    return *frame.ConnectionPanel();
  }
};

TEST_F(ConnectionPanelTest, ShowsTheGridAndStepsThroughTheArrangementsAndBack) {
  TMarcoDatos& frame = MakeFrame(0);
  TFormDistriConex& panel = ShowPanel(frame);
  EXPECT_TRUE(panel.isVisibleTo(&window.Info));
  EXPECT_EQ(frame.findChild<QLabel*>("LFlex")->text(), "Flexible");
  EXPECT_FALSE(panel.BOtra->isHidden());
  const Connection& connection = model.Connections[9];
  ASSERT_EQ(connection.Rows, 2);
  // The grid shows one extra row for the strip, besides the connection's rows.
  EXPECT_EQ(panel.DGConex->RowCount(), 3);  // two rows + the strip
  EXPECT_EQ(panel.DGConex->ColumnCount(), LastUsedColumn(connection) + 1);
  EXPECT_FALSE(panel.Draw3D8->isHidden());

  // "Otra combinación" shows another arrangement, and after the last the first again.
  const std::vector<int32_t> first = Arrangement();
  panel.BOtraClick();
  EXPECT_NE(Arrangement(), first);
  int presses = 1;
  // The presses are capped at 10, so an arrangement cycle that never comes back to the first ends
  // the loop and fails the check below instead of hanging.
  while (Arrangement() != first && presses < 10) {
    panel.BOtraClick();
    ++presses;
  }
  EXPECT_EQ(Arrangement(), first);
  EXPECT_GE(presses, 2);

  panel.BOtraClick();
  // BActDistribSesClick returns the grid to the first arrangement, even from the middle of the
  // cycle.
  panel.BActDistribSesClick();  // back to the first arrangement
  EXPECT_EQ(Arrangement(), first);

  // A connection without a grid hides the grid and its band.
  ReleaseConnectionGrid(model.Connections[9]);
  frame.ShowConnectionPanel();
  EXPECT_TRUE(panel.Draw3D8->isHidden());
}

TEST_F(ConnectionPanelTest, TheConnectionTakesTheRowsColoursWhateverTheDialogsResult) {
  TMarcoDatos& frame = MakeFrame(0);
  TFormDistriConex& panel = ShowPanel(frame);
  dataMod.BulkWriting = true;
  dataMod.TablaConex.Edit();
  // The row's background is set to 255 before the dialog runs. The model takes it even though the
  // dialog is rejected, and the table keeps "255".
  dataMod.TablaConex.FieldByName("COLORFONDO").SetString("255");
  ASSERT_TRUE(dataMod.TablaConex.Post());
  dataMod.BulkWriting = false;
  AnswerColourDialog([](TFormColor&) {}, QDialog::Rejected);
  panel.BColorConexClick();
  EXPECT_EQ(caption, "Color de la conexión en el horario");
  EXPECT_EQ(model.Connections[9].BackgroundColour, 255);
  EXPECT_EQ(dataMod.TablaConex.FieldByName("COLORFONDO").AsString(), "255");

  // An accepted dialog that changes only the text colour reaches both the model and the panel's
  // solid sample.
  AnswerColourDialog([](TFormColor& form) { Pick(form.fcColorListLetra, kCyan); },
                     QDialog::Accepted);
  panel.BColorConexClick();
  EXPECT_EQ(model.Connections[9].FontColour, kCyan);
  EXPECT_EQ(panel.Sample.Solid->TextColour(), kCyan);
}

TEST_F(ConnectionPanelTest, EachTabShowsItsOwnPanelOnly) {
  TMarcoDatos& frame = MakeFrame(0);
  struct Case {
    DataEntryPage Page;
    bool SubjectPanel, ConnectionPanel;
  };
  // Coming back to the connection tab after the subject-names tab must show the connection panel
  // again. On the lines tab, neither panel shows.
  const Case cases[] = {
      {DataEntryPage::TabConex, false, true},
      {DataEntryPage::TabNomAsg, true, false},
      {DataEntryPage::TabConex, false, true},
      {DataEntryPage::TabAsig, false, false},
  };
  // A panel the frame has not yet created (null) counts as hidden.
  auto visible = [this](QWidget* panel) {
    return panel != nullptr && panel->isVisibleTo(&window.Info);
  };
  for (const Case& c : cases) {
    frame.ChangePage(c.Page);
    EXPECT_EQ(visible(frame.SubjectColourPanel()), c.SubjectPanel) << static_cast<int>(c.Page);
    EXPECT_EQ(visible(frame.ConnectionPanel()), c.ConnectionPanel) << static_cast<int>(c.Page);
  }
}

TEST_F(ConnectionPanelTest, Screenshot) {
  // The colours are set before the frame is made, so the connection grid and the subject sample
  // are drawn in them.
  model.SubjectNames[kLen].BackgroundColour = 0x80FFFF;
  model.SubjectNames[kMat].BackgroundColour = 0xFF8080;
  TMarcoDatos& frame = MakeFrame(0);
  ShowPanel(frame);
  window.Info.resize(320, 300);
  ShowAsOpened(window.Info);
  SaveScreenshot(window.Info, "connection_panel");
  frame.ChangePage(DataEntryPage::TabNomAsg);
  ShowAsOpened(window.Info);
  SaveScreenshot(window.Info, "subject_colour_panel");
}

TEST(ColourDialogScreenshot, Screenshot) {
  Messages messages;
  TFormColor dialog(messages, {});
  dialog.BackColour = 0x80FFFF;
  dialog.TextColour = 0xFF2020;
  // Fill style 4 selects combo entry 4 once the dialog is shown, so here style numbers and combo
  // indices coincide.
  dialog.FillStyle = 4;
  ShowAsOpened(dialog);
  EXPECT_EQ(dialog.ComboBoxEstilo->currentIndex(), 4);
  SaveScreenshot(dialog, "colour_dialog");
  ExpectNothingCut(dialog);
}

}  // namespace
}  // namespace zuriplan::testing
