// The session editor and the find dialog on the solved sample school, opened through the frame's
// commands from a timetable cell and from a report row.
#include "solution/session_editor_form.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "model/cell_texts.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/lookup_combo.h"
#include "solution/distribution_grid.h"
#include "solution/editing_commands.h"
#include "tests/solution/solution_frame_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

// Each test sets drive, and find where it needs it, then runs a frame command; the editor then
// runs its dialogs through Exec, so the test acts as the user while the dialog is open.
class SessionEditorFormTest : public SolutionFrameTest {
 protected:
  // The order matters: subject names and assignments are stored into the data module's tables
  // first, then colours are set. The editor is built before the solution frame opens, and it is
  // installed into the frame's editing windows afterwards.
  void SetUp() override {
    SolutionFrameTest::SetUp();
    FramesTransfer quiet(*form);
    TableTransfer transfer(form->Model(), *dataMod, host, form->Texts(), quiet, quiet);
    transfer.StoreSubjectNames();
    transfer.StoreAssignments();
    // The sample's subject names carry no colours; give them the palette's, as new rows get.
    for (int i = 0; i < Model().SubjectNameCount; ++i) {
      // This is the palette colour for index i, with a font colour of 0.
      Model().SubjectNames[i].BackgroundColour = DefaultColour(Model(), i);
      Model().SubjectNames[i].FontColour = 0;
    }
    // The first callback ignores the widget. The second sends every modal dialog the editor runs
    // to Exec, so no real event loop blocks the test.
    editor = std::make_unique<SessionEditorWindows>(
        *dataMod, form->WidgetTexts(), form.get(), [](QWidget&) {},
        [this](QDialog& dialog) { return Exec(dialog); });
    form->OpenSolutionFrame();
    frame().EditingWindows().SessionEditor = editor.get();
    frame().resize(1200, 700);
    Show(frame(), frame().TabProfe);
  }
  TMarcoSoluc& frame() { return Frame(1); }
  TimetableModel& Model() { return form->Model(); }
  // The first hour of day 0 where the shown teacher teaches.
  int FirstTaughtHour() {
    const int teacher = frame().ShownEntity();
    for (int hour = 1; hour <= Model().Parameters.HoursPerDay; ++hour)
      if (Model().Teachers.Grids[teacher][2 * (hour - 1)] >= 0) return hour;
    return -1;
  }
  std::string Subject(int s) {
    return std::string(FieldText(Model().SubjectNames[Model().Sessions[s].Subject].Abbrev));
  }

  // The user's part: drive plays the editor, find answers the find dialog (nothing: Cancel).
  std::function<void(TFormEditarSesion1&)> drive;
  // If this is empty, or it returns nullopt, Exec rejects the find dialog, just as Cancel does.
  std::function<std::optional<SearchCriteria>()> find;
  // Only editor dialogs are counted here; find dialogs are not.
  int opened = 0;
  std::unique_ptr<SessionEditorWindows> editor;

  // The dialog kind is chosen by dynamic_cast. Any dialog other than the editor must be the find
  // dialog, because the reference cast throws std::bad_cast otherwise.
  int Exec(QDialog& dialog) {
    if (auto* edit = dynamic_cast<TFormEditarSesion1*>(&dialog)) {
      ++opened;
      ShowAsOpened(*edit);
      drive(*edit);
      edit->hide();
      return edit->result();
    }
    auto& search = dynamic_cast<TFormBuscarSesion&>(dialog);
    const std::optional<SearchCriteria> answer = find ? find() : std::nullopt;
    if (!answer) return int(QDialog::Rejected);
    // Text is appended after the subject, so a subject "MAT" becomes "MAT  xx". The editor must
    // keep only the leading part of the box, trimmed.
    search.wwDBLookupComboDlgNomAsg->SetText(QString::fromStdString(answer->Subject + "  xx"));
    search.EdSesion->setText(QString::fromStdString(answer->Duration));
    ExpectShownWhole(search, "FormBuscarSesion");
    return int(QDialog::Accepted);
  }
};

TEST_F(SessionEditorFormTest, OpenedFromACellItShowsTheSessionAndMovesOn) {
  const int hour = FirstTaughtHour();
  ASSERT_GT(hour, 0);
  // Column 1 is day 0, so this selects the first cell the shown teacher teaches.
  frame().DrawGridProf->SetCurrent({1, hour});
  const int s = Model().Teachers.Grids[frame().ShownEntity()][2 * (hour - 1)];
  drive = [&](TFormEditarSesion1& edit) {
    EXPECT_EQ(edit.SessionIndex, s);
    EXPECT_EQ(edit.PageControl->currentWidget(), edit.TabSesion);
    EXPECT_EQ(edit.labNomAsg->text().toStdString(), Subject(s));
    EXPECT_FALSE(edit.wwDBLookupComboDlgProfesLib->isEnabled())
        << "a placed session is not reassigned";
    EXPECT_GT(edit.DBGridAsig->Table().RecordCount(), 0);
    EXPECT_EQ(edit.DBGridAsig->Table().FieldByName("ASIG").AsString(), Subject(s));
    EXPECT_GT(edit.DGConex->Distribution().Columns, 0);
    ExpectShownWhole(edit, "FormEditarSesion1_Sesion");

    // Moving on to another session of the same subject also holds that session.
    edit.BOtraSesionClick();
    ASSERT_GE(edit.SessionIndex, 0);
    EXPECT_EQ(Subject(edit.SessionIndex), Subject(s));
    EXPECT_EQ(Model().Held.HeldSession, edit.SessionIndex);

    // Another subject through the find dialog; Cancel first changes nothing.
    int other = 0;
    while (Model().Sessions[other].Subject == Model().Sessions[s].Subject) ++other;
    const int before = edit.SessionIndex;
    // With no answer, Exec rejects the find dialog, so the shown session must not change.
    find = nullptr;
    edit.BOtraAsigClick();
    EXPECT_EQ(edit.SessionIndex, before);
    // Only the subject is given; every other criterion is left empty.
    find = [&] { return SearchCriteria{Subject(other), "", "", "", "", ""}; };
    edit.BOtraAsigClick();
    ASSERT_GE(edit.SessionIndex, 0);
    EXPECT_EQ(Subject(edit.SessionIndex), Subject(other))
        << "the first 4 bytes of the box, trimmed";
    EXPECT_EQ(edit.labNomAsg->text().toStdString(), Subject(other));
    edit.BCerrarClick();
  };
  // The edit command takes the current cell of the teacher grid, which was set above.
  frame().MEditarClick();
  EXPECT_EQ(opened, 1);
}

TEST_F(SessionEditorFormTest, OpenedFromAReportRowItSplitsAndWritesCellTexts) {
  // Two single units of one unconnected line, taken out and joined into a two-hour session.
  int multi = -1, second = -1;
  // A session is single when its ring holds only itself, it has an assignment, and its connection
  // number is outside the real range 1 to kConnectionCapacity-1.
  const auto single = [&](int c) {
    const Session& x = Model().Sessions[c];
    return x.Assignment != kNone && x.NextMember == c &&
           !(x.ConnectionNumber >= 1 && x.ConnectionNumber < kConnectionCapacity);
  };
  // The scan stops at the first adjacent pair that shares one assignment.
  for (int c = 0; c + 1 < SessionsInUse(Model()) && second < 0; ++c)
    if (single(c) && single(c + 1) &&
        Model().Sessions[c].Assignment == Model().Sessions[c + 1].Assignment) {
      multi = c;
      second = c + 1;
    }
  ASSERT_GE(second, 0);
  // Both are taken out of their rings before they are linked to each other as units 0 and 1 of one
  // block of two.
  RemoveRing(Model(), multi);
  RemoveRing(Model(), second);
  for (int unit = 0; unit < 2; ++unit) {
    Session& x = Model().Sessions[unit == 0 ? multi : second];
    x.UnitIndex = static_cast<int16_t>(unit);
    x.BlockUnits = 2;
    x.BlockId = 500;
    x.NextMember = unit == 0 ? second : multi;
  }
  // The row's POSICION names the first unit. This puts the session on the report page, where
  // MEditar2Click opens it.
  dbf::Table& unplaced = dataMod->TablaSinColocar;
  if (!unplaced.Active()) unplaced.Open();
  ASSERT_TRUE(unplaced.Append());
  unplaced.FieldByName("POSICION").SetInteger(multi);
  ASSERT_TRUE(unplaced.Post());
  Show(frame(), frame().TabSinColocar);
  drive = [&](TFormEditarSesion1& edit) {
    EXPECT_EQ(edit.SessionIndex, multi);
    EXPECT_EQ(edit.CellDay, 0);
    EXPECT_TRUE(edit.BDisgregar->isEnabled());
    // After the split, each ring member must be a one-unit session marked split, and the split
    // button turns off.
    edit.BDisgregarClick();
    ForEachRingMember(Model(), multi, [&](int m) {
      EXPECT_EQ(Model().Sessions[m].Split, 1);
      EXPECT_EQ(Model().Sessions[m].BlockUnits, 1);
      EXPECT_TRUE(m == multi ||
                  Model().Sessions[m].Assignment != Model().Sessions[multi].Assignment)
          << "the units of the line come apart";
      return true;
    });
    EXPECT_FALSE(edit.BDisgregar->isEnabled());
    EXPECT_NE(edit.labses->text().toStdString().find("disgregada"), std::string::npos);

    edit.PageControl->setCurrentWidget(edit.TabTextoLibre);
    // Typed into the first box, which Tab leaves: the phrase joins the list.
    edit.activateWindow();
    QComboBox* first = edit.wwDBLookupComboDlgTexto[0]->Box();
    QTest::mouseClick(first->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), first);
    // Ctrl+A selects the old text, so the typed phrase replaces it.
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    TypeInto(first, QString::fromUtf8("Reunión de departamento"));
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(
        dataMod->TablaTextosCelda.FindKey({dbf::Value(Utf8ToCp1252("Reunión de departamento"))}))
        << "the phrase is added as the box is left";
    // Thirty characters are typed, but the stored line is checked below as 25, so the line is cut
    // to that length.
    edit.wwDBLookupComboDlgTexto[1]->SetText(QString(30, 'x'));
    edit.wwDBLookupComboDlgGruposTexto->SetText("");
    edit.wwDBLookupComboDlgAulasTexto->SetText("");
    edit.wwDBLookupComboDlgProfesTexto->SetText(
        QString::fromStdString(Abbrev(ResourceKind::Teacher, 0)));
    ExpectShownWhole(edit, "FormEditarSesion1_TextoLibre");
    // Day 0, hour 1 of teacher 0 must be free for the text.
    edit.CellDay = 0;
    edit.CellSlot = 0;
    while (Model().Teachers.Grids[0][edit.CellDay * Model().Parameters.CellsPerDay()] >= 0)
      ++edit.CellDay;
    // The texts are written at CellDay and CellSlot for the owner named in the teacher box.
    edit.BOKTextosClick();
    const int t = FindCellTextAt(Model(), edit.CellDay, 0, ResourceKind::Teacher, 0);
    ASSERT_GE(t, 0);
    EXPECT_EQ(Cp1252ToUtf8(FieldText(Model().CellTexts[t].Lines[0])), "Reunión de departamento");
    EXPECT_EQ(FieldText(Model().CellTexts[t].Lines[1]), std::string(25, 'x'));
    EXPECT_TRUE(
        dataMod->TablaTextosCelda.FindKey({dbf::Value(Utf8ToCp1252("Reunión de departamento"))}))
        << "a new phrase";
  };
  frame().MEditar2Click();
  EXPECT_EQ(opened, 1);
}

// With nothing held and a free cell chosen, the editor must open on the texts page and reserve an
// unused cell-text record.
TEST_F(SessionEditorFormTest, OnAFreeCellWithNothingHeldTheTextTabOpensOnAFreeRecord) {
  Model().Held.HeldSession = -1;
  const int teacher = frame().ShownEntity();
  int hour = 1;
  while (Model().Teachers.Grids[teacher][2 * (hour - 1)] >= 0) ++hour;
  frame().DrawGridProf->SetCurrent({1, hour});
  drive = [&](TFormEditarSesion1& edit) {
    EXPECT_EQ(edit.PageControl->currentWidget(), edit.TabTextoLibre);
    EXPECT_GE(Model().Held.HeldCellText, 0) << "a free record reserved";
    EXPECT_EQ(edit.DBGridAsig->Table().RecordCount(), 0);
    EXPECT_FALSE(edit.wwDBLookupComboDlgProfesLib->isEnabled());
    // The owner box is prefilled with the shown teacher.
    EXPECT_EQ(edit.wwDBLookupComboDlgProfesTexto->Text().toStdString(),
              Abbrev(ResourceKind::Teacher, teacher));
  };
  frame().MEditarClick();
  EXPECT_EQ(opened, 1);
}

TEST_F(SessionEditorFormTest, AConnectionShowsItsLinesAndARowPicksItsSession) {
  int connected = -1;
  for (int c = 0; c < SessionsInUse(Model()) && connected < 0; ++c) {
    const Session& x = Model().Sessions[c];
    // The session must be in a real connection and in no real flex connection.
    if (x.Assignment != kNone && x.ConnectionNumber >= 1 &&
        x.ConnectionNumber < kConnectionCapacity &&
        !(x.FlexConnectionNumber >= 1 && x.FlexConnectionNumber < kConnectionCapacity))
      connected = c;
  }
  ASSERT_GE(connected, 0) << "the sample school has a connection";
  const int k = Model().Sessions[connected].ConnectionNumber;
  int lines = 0;
  // The expected number of rows is the count of assignment lines carrying connection k.
  for (int a = 0; a < Model().AssignmentCount; ++a)
    lines += Model().Assignments[a].ConnectionNumber == k ? 1 : 0;
  // No cell text is held, so the editor opens on the connection.
  Model().Held.HeldCellText = -1;
  drive = [&](TFormEditarSesion1& edit) {
    EXPECT_EQ(edit.ShownConnection, k);
    dbf::Table& rows = edit.DBGridAsig->Table();
    EXPECT_EQ(rows.RecordCount(), lines) << "the rows of the connection";
    // The distribution grid has one more row than the connection holds.
    EXPECT_EQ(edit.DGConex->Distribution().Rows, Model().Connections[k].Rows + 1);
    ExpectShownWhole(edit, "FormEditarSesion1_Conexion");
    // Another row: its line's first session is found and held.
    ASSERT_TRUE(rows.First());
    // Moving the table cursor is what picks a row. If the first row already shows another subject
    // than the connected session's, First alone must select it.
    if (rows.FieldByName("ASIG").AsString() == Subject(connected)) {
      ASSERT_TRUE(rows.Next());
    }
    const std::string subject = rows.FieldByName("ASIG").AsString();
    ASSERT_GE(edit.SessionIndex, 0);
    EXPECT_EQ(Subject(edit.SessionIndex), subject);
    EXPECT_EQ(Model().Held.HeldSession, edit.SessionIndex);
    EXPECT_EQ(edit.labNomAsg->text().toStdString(), subject);
  };
  EditingContext editing = frame().Editing();
  // The session is copied through the report path, and then the editor is opened on it for teacher
  // 0.
  CopyReportSession(editing, connected);
  EditReportSession(editing, ResourceKind::Teacher, 0, connected);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace zuriplan::testing
