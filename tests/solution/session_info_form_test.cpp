// The session information panel docked in the main window's info panel, on the solved sample
// school: what it shows for a picked session, its buttons by page, cut and paste through it.
#include "solution/session_info_form.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "model/cell_texts.h"
#include "platform/ui/lookup_combo.h"
#include "solution/distribution_grid.h"
#include "tests/solution/editing_fixture.h"
#include "tests/solution/solution_frame_fixture.h"
#include "tests/support/grid_consistency.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

class SessionInfoFormTest : public SolutionFrameTest {
 protected:
  void SetUp() override {
    SolutionFrameTest::SetUp();
    form->SetSessionInfoPanel(nullptr);  // the program's own panel
    for (int i = 0; i < Model().SubjectNameCount; ++i) {
      Model().SubjectNames[i].BackgroundColour = DefaultColour(Model(), i);
      Model().SubjectNames[i].FontColour = 0;
    }
    frame().EditingWindows().Reports = &reports;
    Show(frame(), frame().TabProfe);
  }
  TMarcoSoluc& frame() { return Frame(0); }
  TimetableModel& Model() { return form->Model(); }
  int32_t TeacherCell(int hour) {
    return Model().Teachers.Grids[frame().ShownEntity()][2 * (hour - 1)];
  }
  // Picks the cell of day 0 and the hour with Home from the next day, as the user does.
  TFormInfoSesion& Pick(int hour) {
    DrawGrid& grid = *frame().DrawGridProf;
    grid.SetCurrent({2, hour});
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(grid.Current(), (GridCell{1, hour}));
    auto* panel = form->findChild<TFormInfoSesion*>("FormInfoSesion");
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  ScriptedReports reports;
};

TEST_F(SessionInfoFormTest, DockedItShowsThePickedSessionWithButtonsByPage) {
  int hour = 1;
  while (TeacherCell(hour) < 0) ++hour;
  const int s = TeacherCell(hour);
  TFormInfoSesion& panel = Pick(hour);
  EXPECT_EQ(panel.parentWidget(), form->findChild<QWidget*>("PanelInfo"));
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.labNomAsg->text().toStdString(),
            std::string(FieldText(Model().SubjectNames[Model().Sessions[s].Subject].Abbrev)));
  EXPECT_EQ(panel.labdh->text().toStdString(), "Día: 1, Hora: " + std::to_string(hour) + ".0");
  EXPECT_TRUE(panel.DGConex->isVisible());
  EXPECT_GT(panel.DGConex->Distribution().Columns, 0);
  for (QPushButton* b : {panel.BCopiar, panel.BPoner, panel.BLimpiar, panel.BQuitar}) EXPECT_TRUE(b->isEnabled());
  EXPECT_FALSE(panel.BEditar->isEnabled() && Model().Held.HeldSession < 0);
  EXPECT_FALSE(panel.labHoras->text().isEmpty()) << "the statistics line";
  form->resize(1400, 900);
  panel.resize(360, 620);
  ExpectShownWhole(panel, "FormInfoSesion");

  // A report page: no pasting, no texts.
  Show(frame(), frame().TabSinColocar);
  Model().Info.Session = s;
  panel.ShowSelection(ResourceKind::Teacher);
  EXPECT_TRUE(panel.BCopiar->isEnabled());
  EXPECT_FALSE(panel.BPoner->isEnabled());
  EXPECT_FALSE(panel.BQuitar->isEnabled());
  EXPECT_FALSE(panel.PageControl->isTabEnabled(panel.PageControl->indexOf(panel.TabTextoLibre)));
  panel.BCopiarClick();
  EXPECT_EQ(Model().Held.HeldSession, s);
  EXPECT_NE(panel.LSesEditada->text().toStdString().find(panel.labNomAsg->text().toStdString()), std::string::npos);
}

TEST_F(SessionInfoFormTest, CutAndPasteThroughThePanelAndARefusedPasteChangesNothing) {
  int hour = 1;
  while (TeacherCell(hour) < 0) ++hour;
  int other = hour + 1;
  while (other <= Model().Parameters.HoursPerDay && (TeacherCell(other) < 0 || TeacherCell(other) == TeacherCell(hour)))
    ++other;
  ASSERT_LE(other, Model().Parameters.HoursPerDay);
  const int s = TeacherCell(hour);
  TFormInfoSesion& panel = Pick(hour);
  const ModelSnapshot placed(Model());
  panel.BQuitarClick();
  EXPECT_LT(Model().Sessions[s].StartCell, 0);
  EXPECT_EQ(Model().Held.HeldSession, s);
  panel.BPonerClick();
  EXPECT_GE(Model().Sessions[s].StartCell, 0);
  ExpectGridsMatchSessions(Model(), true);

  // The same session onto a cell where another stands: the report refuses.
  Pick(other);
  Model().Info.Session = s;
  panel.ShowSelection(ResourceKind::Teacher);
  // Another group for it: its ring comes out before the paste, and goes back on the refusal.
  const int group = Model().Sessions[s].Group;
  panel.wwDBLookupComboDlgGruposLib->SetText(
      QString::fromStdString(Abbrev(ResourceKind::Group, (group + 1) % Model().Groups.Count)));
  reports.Result = kReportRefuse;
  reports.Shown.clear();
  const ModelSnapshot before(Model());
  panel.BPonerClick();
  EXPECT_EQ(reports.Shown.size(), 1u);
  EXPECT_TRUE(ModelSnapshot(Model()) == before);
  EXPECT_EQ(Model().Sessions[s].OverrideGroup, kNone);
  ExpectGridsMatchSessions(Model(), true);
}

TEST_F(SessionInfoFormTest, LimpiarOnTheTextsTabThenPonerStoresANewCellText) {
  const int teacher = frame().ShownEntity();
  int hour = 1;
  while (TeacherCell(hour) >= 0) ++hour;
  TFormInfoSesion& panel = Pick(hour);
  panel.PageControl->setCurrentWidget(panel.TabTextoLibre);
  panel.BLimpiarTextoClick();
  panel.DBLookupComboDlgTexto[0]->SetText("Guardia");
  EXPECT_EQ(panel.wwDBLookupComboDlgProfesTexto->Text().toStdString(), Abbrev(ResourceKind::Teacher, teacher));
  ExpectShownWhole(panel, "FormInfoSesion_TextoLibre");
  panel.BPonerTextoClick();
  const int t = FindCellTextAt(Model(), 0, 2 * (hour - 1), ResourceKind::Teacher, teacher);
  ASSERT_GE(t, 0);
  EXPECT_EQ(FieldText(Model().CellTexts[t].Lines[0]), "Guardia");
  EXPECT_EQ(Model().Held.HeldCellText, t);
}

// The texts are typed as a user does; the owner look-up names a group the school lacks.
TEST_F(SessionInfoFormTest, ARefusedPonerTextoKeepsTheTypedBoxesAndTheFlags) {
  int hour = 1;
  while (TeacherCell(hour) >= 0) ++hour;
  TFormInfoSesion& panel = Pick(hour);
  panel.resize(360, 620);  // every button within reach
  panel.PageControl->setCurrentWidget(panel.TabTextoLibre);
  QTest::mouseClick(panel.BLimpiarTexto, Qt::LeftButton);
  QTest::keyClicks(panel.DBLookupComboDlgTexto[0]->Box(), "Guardia");
  QTest::keyClicks(panel.wwDBLookupComboDlgGruposTexto->Box(), "ZZZZ");
  Model().Flags.SolutionModified = 0;
  const int held = Model().Held.HeldCellText;
  host.Messages.clear();
  QTest::mouseClick(panel.BPonerTexto, Qt::LeftButton);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Grupo desconocido.");
  EXPECT_EQ(Model().Flags.SolutionModified, 0);
  EXPECT_EQ(Model().Held.HeldCellText, held);
  EXPECT_EQ(panel.DBLookupComboDlgTexto[0]->Text().toStdString(), "Guardia");
  EXPECT_EQ(panel.wwDBLookupComboDlgGruposTexto->Text().toStdString(), "ZZZZ");
  EXPECT_LT(FindCellTextAt(Model(), 0, 2 * (hour - 1), ResourceKind::Teacher, frame().ShownEntity()), 0);
}

// The panel on a cell text it placed at a free hour of the shown teacher; returns the record.
class InfoPanelTextsTest : public SessionInfoFormTest {
 protected:
  int PlaceText(TFormInfoSesion& panel, const char* line0) {
    panel.PageControl->setCurrentWidget(panel.TabTextoLibre);
    panel.BLimpiarTextoClick();
    panel.DBLookupComboDlgTexto[0]->SetText(line0);
    panel.BPonerTextoClick();
    return Model().Held.HeldCellText;
  }
  // Shows record t again, as picking its cell does.
  void ShowText(TFormInfoSesion& panel, int t) {
    Model().Info = {-1, t};
    panel.ShowSelection(ResourceKind::Teacher);
  }
  // Types over a text box of the shown panel and leaves it with Tab.
  static void TypeAndLeave(TFormInfoSesion& panel, int line, const char* typed) {
    panel.window()->activateWindow();
    QApplication::processEvents();  // the page just shown is laid out
    QComboBox* box = panel.DBLookupComboDlgTexto[line]->Box();
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), box);
  }
  // Opens a text box's list with its arrow, then closes it.
  static void OpenList(TFormInfoSesion& panel, int line) {
    ClickAt(ComboArrowSpot(*panel.DBLookupComboDlgTexto[line]->Box()));
    if (QWidget* list = QApplication::activePopupWidget()) list->close();
  }
  std::string Line(int t, int line) { return std::string(FieldText(Model().CellTexts[t].Lines[line])); }
  int FreeHour() {
    int hour = 1;
    while (TeacherCell(hour) >= 0) ++hour;
    return hour;
  }
};

TEST_F(InfoPanelTextsTest, TypedTextsReachOnlyTheSlotThePanelShowed) {
  TFormInfoSesion& panel = Pick(FreeHour());
  const int t = PlaceText(panel, "Guardia");
  ASSERT_GE(t, 0);
  const CellText placed = Model().CellTexts[t];
  struct Case {
    const char* Name;
    std::function<void(CellText&)> Meanwhile;  // what happens to the record behind the panel's back
    bool Written;
  };
  const Case cases[] = {
      {"still the shown slot: written at once", [](CellText&) {}, true},
      {"moved to another cell", [](CellText& x) { x.CellPosition = static_cast<int16_t>(x.CellPosition + 1); }, false},
      {"another owner", [](CellText& x) { x.OwnerTeacher = x.OwnerTeacher == 0 ? 1 : 0; }, false},
      {"freed", [](CellText& x) { ClearCellText(x); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Model().CellTexts[t] = placed;
    ShowText(panel, t);
    c.Meanwhile(Model().CellTexts[t]);
    const std::string before = Line(t, 1);
    TypeAndLeave(panel, 1, "Patio");
    EXPECT_EQ(Line(t, 1), c.Written ? "Patio" : before);
    panel.BCopiarTextoClick();  // collecting the texts obeys the same rule
    EXPECT_EQ(Line(t, 1), c.Written ? "Patio" : before);
  }
}

// A line typed over or emptied is written as its box is left, and changes the solution; a box
// passed through changes nothing.
TEST_F(InfoPanelTextsTest, ALineLeftChangedIsWrittenAndMarksTheSolutionModified) {
  TFormInfoSesion& panel = Pick(FreeHour());
  const int t = PlaceText(panel, "Guardia");
  ASSERT_GE(t, 0);
  ShowText(panel, t);
  struct Case {
    const char* Name;
    std::function<void(QComboBox&)> Type;
    const char* Line;
    int Modified;
  };
  const Case cases[] = {
      {"typed over", [](QComboBox& box) { QTest::keyClicks(&box, "Claustro"); }, "Claustro", 1},
      {"emptied", [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_Delete); }, "", 1},
      {"passed through", [](QComboBox&) {}, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Model().Flags.SolutionModified = 0;
    panel.window()->activateWindow();
    QApplication::processEvents();
    QComboBox* box = panel.DBLookupComboDlgTexto[0]->Box();
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    if (c.Modified != 0) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    c.Type(*box);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(Line(t, 0), c.Line);
    EXPECT_EQ(Model().Flags.SolutionModified, c.Modified);
  }
}

TEST_F(InfoPanelTextsTest, AReservedSlotGetsTheTextsOnlyOnPonerTexto) {
  const int hour = FreeHour();
  TFormInfoSesion& panel = Pick(hour);
  panel.PageControl->setCurrentWidget(panel.TabTextoLibre);
  panel.BLimpiarTextoClick();
  const int reserved = Model().Info.CellText;
  ASSERT_GE(reserved, 0);
  TypeAndLeave(panel, 0, "Guardia");
  EXPECT_EQ(Line(reserved, 0), "") << "not placed yet: nothing written";
  // Opening another box's list keeps what was typed, so Poner texto still stores it.
  OpenList(panel, 1);
  EXPECT_EQ(panel.DBLookupComboDlgTexto[0]->Text().toStdString(), "Guardia");
  EXPECT_EQ(Line(reserved, 0), "");
  panel.BPonerTextoClick();
  const int t = FindCellTextAt(Model(), 0, 2 * (hour - 1), ResourceKind::Teacher, frame().ShownEntity());
  ASSERT_GE(t, 0);
  EXPECT_EQ(Line(t, 0), "Guardia");
}

TEST_F(InfoPanelTextsTest, OpeningATextListReleasesTheHeldTextAndCollectsIntoTheShownOne) {
  TFormInfoSesion& panel = Pick(FreeHour());
  const int t = PlaceText(panel, "Guardia");
  ASSERT_EQ(Model().Held.HeldCellText, t);
  TypeAndLeave(panel, 2, "Biblioteca");
  // Typed, then the box's own list opened before leaving the box.
  QComboBox* box = panel.DBLookupComboDlgTexto[3]->Box();
  QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, "Patio");
  OpenList(panel, 3);
  EXPECT_EQ(Model().Held.HeldCellText, -1);
  EXPECT_EQ(Model().Info.CellText, t) << "the shown text stays";
  EXPECT_EQ(Line(t, 0), "Guardia");
  EXPECT_EQ(Line(t, 2), "Biblioteca");
  EXPECT_EQ(Line(t, 3), "Patio");
  EXPECT_EQ(panel.DBLookupComboDlgTexto[3]->Text().toStdString(), "Patio");
  EXPECT_TRUE(dataMod->TablaTextosCelda.FindKey({dbf::Value(std::string("Patio"))})) << "a new phrase";
}

// A group's week of six days on the solved sample: free texts typed into the panel's boxes,
// judged from the file saved.
class SixDayTextsTest : public InfoPanelTextsTest {
 protected:
  const std::string& School() override { return SolvedSixDaySample(); }
  struct Cell {
    int Day;
    int Hour;
  };
  // The free cells of the shown group, Saturday's first.
  std::vector<Cell> FreeCells() {
    const int group = frame().ShownEntity();
    const GeneralParameters& week = Model().Parameters;
    std::vector<Cell> free;
    for (int day : {5, 0, 1, 2, 3, 4})
      for (int hour = 1; hour <= week.HoursPerDay; ++hour)
        if (Model().Groups.Grids[group][day * week.CellsPerDay() + 2 * (hour - 1)] == kFreeCell)
          free.push_back({day, hour});
    return free;
  }
  void Press(Cell cell) {
    DrawGrid& grid = *frame().DrawGridGrup;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect({cell.Day + 1, cell.Hour}).center());
    ASSERT_EQ(grid.Current(), (GridCell{cell.Day + 1, cell.Hour}));
  }
  static void Click(QWidget* button) {
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
  }
};

TEST_F(SixDayTextsTest, TypedTextsGoOnlyToTheCellTheyWerePutFor) {
  ASSERT_EQ(Model().Parameters.DaysPerWeek, 6);
  Show(frame(), frame().TabGrupo);
  const int group = frame().ShownEntity();
  const std::vector<Cell> free = FreeCells();
  ASSERT_GE(free.size(), 3u);
  ASSERT_EQ(free[0].Day, 5) << "a free hour on Saturday";
  const Cell saturday = free[0];
  const Cell weekday = free[1];
  const Cell another = free[2];

  Press(weekday);
  auto& panel = *form->findChild<TFormInfoSesion*>("FormInfoSesion");
  panel.resize(360, 620);  // every button within reach
  QTabBar& tabs = *panel.PageControl->tabBar();
  QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(panel.PageControl->indexOf(panel.TabTextoLibre)).center());
  TypeAndLeave(panel, 0, "Reunion tutores");
  TypeAndLeave(panel, 1, "Sala 2");
  Click(panel.BPonerTexto);

  // Another free cell: the boxes offer the text held, and what is typed over it is put there alone.
  Press(saturday);
  EXPECT_EQ(Model().Info.CellText, -1) << "a free cell shows no cell text";
  EXPECT_EQ(panel.DBLookupComboDlgTexto[0]->Text().toStdString(), "Reunion tutores");
  TypeAndLeave(panel, 0, "Claustro");
  Click(panel.BPonerTexto);

  // Typed at a third free cell and never put.
  Press(another);
  TypeAndLeave(panel, 2, "Patio");

  form->findChild<QAction*>("MSalvarDatos")->trigger();
  TempDir readFolder;
  HeadlessSchool saved(readFolder.Path());
  ASSERT_TRUE(saved.Load(form->CurrentDataPath()));
  struct Expected {
    const char* Name;
    Cell At;
    std::vector<std::string> Lines;  // none: no text there
  };
  const Expected expected[] = {
      {"the first cell", weekday, {"Reunion tutores", "Sala 2", "", "", ""}},
      {"Saturday", saturday, {"Claustro", "Sala 2", "", "", ""}},
      {"typed, never put", another, {}},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.Name);
    const int t = FindCellTextAt(saved.Model, e.At.Day, 2 * (e.At.Hour - 1), ResourceKind::Group, group);
    if (e.Lines.empty()) {
      EXPECT_LT(t, 0);
      continue;
    }
    ASSERT_GE(t, 0);
    std::vector<std::string> lines;
    for (const auto& line : saved.Model.CellTexts[t].Lines) lines.emplace_back(FieldText(line));
    EXPECT_EQ(lines, e.Lines);
  }
}

}  // namespace
}  // namespace zuriplan::testing
