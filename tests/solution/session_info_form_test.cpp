// The session information panel docked in the main window's info panel, on the solved sample
// school: what it shows for a picked session, its buttons by page, cut and paste through it.
#include "solution/session_info_form.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "model/availability.h"
#include "model/cell_texts.h"
#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "platform/ui/lookup_combo.h"
#include "solution/distribution_grid.h"
#include "solution/session_text_widgets.h"
#include "tests/solution/answering_services.h"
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
  for (QPushButton* b : {panel.BCopiar, panel.BPoner, panel.BLimpiar, panel.BQuitar})
    EXPECT_TRUE(b->isEnabled());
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
  EXPECT_NE(panel.LSesEditada->text().toStdString().find(panel.labNomAsg->text().toStdString()),
            std::string::npos);
}

TEST_F(SessionInfoFormTest, CutAndPasteThroughThePanelAndARefusedPasteChangesNothing) {
  int hour = 1;
  while (TeacherCell(hour) < 0) ++hour;
  int other = hour + 1;
  while (other <= Model().Parameters.HoursPerDay &&
         (TeacherCell(other) < 0 || TeacherCell(other) == TeacherCell(hour)))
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

// The panel's own commands as the user clicks them, with the find dialog answered by the test.
class SessionPanelCommandsTest : public SessionInfoFormTest {
 protected:
  std::unique_ptr<ProgramServices> MakeServices(TDataMod& data) override {
    return std::make_unique<AnsweringServices>(data);
  }
  AnsweringServices& Answering() { return static_cast<AnsweringServices&>(*services); }
  TFormInfoSesion& Panel() { return *form->findChild<TFormInfoSesion*>("FormInfoSesion"); }

  // The hours of the first day at which the shown teacher has another session than the hour before.
  std::vector<int> TeacherHours() {
    std::vector<int> hours;
    for (int hour = 1; hour <= Model().Parameters.HoursPerDay; ++hour)
      if (TeacherCell(hour) >= 0 &&
          (hours.empty() || TeacherCell(hours.back()) != TeacherCell(hour)))
        hours.push_back(hour);
    return hours;
  }
  // Shows the teacher of the session and clicks the session's first cell in the teacher view.
  void ClickSession(int s) {
    const Session& session = Model().Sessions[s];
    dbf::Table& teachers = frame().TablaProf;
    for (teachers.First(); !teachers.Eof(); teachers.Next())
      if (teachers.FieldByName("ID").AsInteger() == EffectiveTeacher(session)) break;
    ASSERT_EQ(frame().ShownEntity(), EffectiveTeacher(session));
    const int perDay = Model().Parameters.CellsPerDay();
    DrawGrid& grid = *frame().DrawGridProf;
    const QRect cell =
        grid.CellRect({session.StartCell / perDay + 1, session.StartCell % perDay / 2 + 1});
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center() - QPoint(0, 2));
    ASSERT_EQ(Model().Info.Session, s);
  }
  // A placed session of a ring of several units, with no connection.
  int MultiUnitSession() {
    const TimetableModel& model = Model();
    for (int s = 0; s < SessionsInUse(model); ++s) {
      const Session& session = model.Sessions[s];
      if (session.Assignment < kAssignmentCapacity && session.StartCell >= 0 && CanSplit(session) &&
          session.UnitIndex == 0 && !IsReal(session.ConnectionNumber, kConnectionCapacity) &&
          session.StartCell % 2 == 0)
        return s;
    }
    return -1;
  }
  // The members of s's ring with their start cells.
  std::vector<std::pair<int, int>> RingCells(int s) {
    std::vector<std::pair<int, int>> members;
    ForEachRingMember(Model(), s, [&](int member) {
      members.emplace_back(member, Model().Sessions[member].StartCell);
      return true;
    });
    std::sort(members.begin(), members.end());
    return members;
  }
  std::string SubjectOf(int s) {
    return std::string(FieldText(Model().SubjectNames[Model().Sessions[s].Subject].Abbrev));
  }
};

// "Editar" shows the held session in place of the shown one; "Limpiar" forgets both.
TEST_F(SessionPanelCommandsTest, EditarShowsTheHeldSessionAndLimpiarForgetsBoth) {
  const std::vector<int> hours = TeacherHours();
  ASSERT_GE(hours.size(), 2u);
  const int held = TeacherCell(hours[0]);
  TFormInfoSesion& panel = Pick(hours[0]);
  QTest::mouseClick(panel.BCopiar, Qt::LeftButton);
  ASSERT_EQ(Model().Held.HeldSession, held);
  Pick(hours[1]);
  ASSERT_NE(Model().Info.Session, held);
  ASSERT_TRUE(panel.BEditar->isEnabled());

  QTest::mouseClick(panel.BEditar, Qt::LeftButton);
  EXPECT_EQ(Model().Info.Session, held);
  EXPECT_EQ(panel.labNomAsg->text().toStdString(), SubjectOf(held));
  EXPECT_EQ(panel.labdh->text().toStdString(), "Día: 1, Hora: " + std::to_string(hours[0]) + ".0");

  QTest::mouseClick(panel.BLimpiar, Qt::LeftButton);
  EXPECT_EQ(Model().Held.HeldSession, -1);
  EXPECT_EQ(Model().Info.Session, -1);
  EXPECT_TRUE(panel.labNomAsg->text().isEmpty());
  EXPECT_TRUE(panel.labdh->text().isEmpty());
  EXPECT_FALSE(panel.BEditar->isEnabled());
  EXPECT_FALSE(panel.BCopiar->isEnabled());
  EXPECT_FALSE(panel.DGConex->isVisible());
}

// "Buscar" asks for a session in the find dialog and shows and holds the one found.
TEST_F(SessionPanelCommandsTest, BuscarShowsAndHoldsTheSessionFound) {
  const std::vector<int> hours = TeacherHours();
  ASSERT_GE(hours.size(), 1u);
  TFormInfoSesion& panel = Pick(hours[0]);
  const std::string shown = SubjectOf(Model().Info.Session);
  std::string wanted;
  for (int s = 0; s < SessionsInUse(Model()) && wanted.empty(); ++s)
    if (Model().Sessions[s].Assignment < kAssignmentCapacity && SubjectOf(s) != shown)
      wanted = SubjectOf(s);
  ASSERT_FALSE(wanted.empty());
  Answering().Answer = [&](QDialog& dialog) {
    dialog.findChild<LookupCombo*>("wwDBLookupComboDlgNomAsg")
        ->SetText(QString::fromStdString(wanted));
    QTest::mouseClick(dialog.findChild<QPushButton*>("BOK"), Qt::LeftButton);
  };

  QTest::mouseClick(panel.BBuscaSesion, Qt::LeftButton);

  EXPECT_EQ(Answering().Shown, std::vector<std::string>{"FormBuscarSesion"});
  const int found = Model().Info.Session;
  ASSERT_GE(found, 0);
  EXPECT_EQ(SubjectOf(found), wanted);
  EXPECT_EQ(Model().Held.HeldSession, found);
  EXPECT_EQ(panel.labNomAsg->text().toStdString(), wanted);
}

// The sample school whose lines of two hours in two sessions have one lesson of two hours instead,
// solved.
class DoubleLessonsTest : public SessionPanelCommandsTest {
 protected:
  static std::string SolveWithDoubleLessons(const fs::path& folder) {
    const fs::path copy = folder / "EJEMPLO.DAT";
    fs::copy_file(fs::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT", copy);
    HeadlessSchool school(folder);
    EXPECT_TRUE(school.Load(copy.string()));
    for (int a = 0; a < school.Model.AssignmentCount; ++a) {
      Assignment& line = school.Model.Assignments[a];
      if (FieldText(line.Hours) == "2" && FieldText(line.SessionPattern) == "11" &&
          !IsConnectedLine(line))
        SetFieldText(line.SessionPattern, "2");
    }
    school.Generate(GenerationMode::PonerTodas, GenerationParameters{}, 1);
    const std::string solved = (folder / "RESUELTO.DAT").string();
    EXPECT_TRUE(school.Write(solved));
    return solved;
  }
  const std::string& School() override {
    static TempDir folder;
    static const std::string path = SolveWithDoubleLessons(folder.Path());
    return path;
  }
};

// "Disgregar" makes every unit of a session of several hours a session of its own where it
// stands.
TEST_F(DoubleLessonsTest, DisgregarSplitsTheShownSessionWhereItStands) {
  const int s = MultiUnitSession();
  ASSERT_GE(s, 0);
  const std::vector<std::pair<int, int>> units = RingCells(s);
  ASSERT_GT(units.size(), 1u);
  ClickSession(s);
  TFormInfoSesion& panel = Panel();
  ASSERT_TRUE(panel.BDisgregar->isEnabled());
  Model().Flags.SolutionModified = 0;

  QTest::mouseClick(panel.BDisgregar, Qt::LeftButton);

  for (const auto& [unit, cell] : units) {
    EXPECT_EQ(RingCells(unit), (std::vector<std::pair<int, int>>{{unit, cell}})) << unit;
    EXPECT_EQ(Model().Sessions[unit].Split, 1);
    EXPECT_EQ(Model().Sessions[unit].BlockUnits, 1);
  }
  EXPECT_EQ(Model().Flags.SolutionModified, 1);
  EXPECT_FALSE(panel.BDisgregar->isEnabled()) << "one unit left to show";
  ExpectGridsMatchSessions(Model(), true);
}

// A double lesson split with "Disgregar", saved and opened again: when the data change, the
// rebuilt timetable keeps both hours where they were, each a session of its own.
TEST_F(DoubleLessonsTest, ASplitLessonSavedAndOpenedAgainKeepsItsHoursThroughARegeneration) {
  const int s = MultiUnitSession();
  ASSERT_GE(s, 0);
  const int line = Model().Sessions[s].Assignment;
  ClickSession(s);
  QTest::mouseClick(Panel().BDisgregar, Qt::LeftButton);
  const std::vector<std::pair<int, int>> units = RingCells(s);
  ASSERT_EQ(units.size(), 1u) << "split";
  std::vector<int> cells;
  for (int u = 0; u < SessionsInUse(Model()); ++u)
    if (Model().Sessions[u].Assignment == line) cells.push_back(Model().Sessions[u].StartCell);
  std::sort(cells.begin(), cells.end());
  ASSERT_EQ(cells.size(), 2u);

  const std::string saved = (folder / "PARTIDO.DAT").string();
  host.FileChoices.push_back(saved);
  ASSERT_TRUE(form->SaveDataSetAs());
  host.FileChoices.push_back(saved);
  form->FileOpen();
  ASSERT_TRUE(form->SlotInUse(0));
  Model().Flags.ErrorsFound = 0;
  Model().Flags.AutoReorganize = 1;
  Model().Flags.SessionsCurrent = 0;  // as after any change of the data
  host.Messages.clear();
  // Coming back to the timetable rebuilds it.
  DrawGrid& grid = *frame().DrawGridProf;
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect({1, 1}).center());
  ASSERT_EQ(Model().Flags.SessionsCurrent, 1);

  std::vector<int> kept;
  for (int u = 0; u < SessionsInUse(Model()); ++u) {
    const Session& unit = Model().Sessions[u];
    if (unit.Assignment != line) continue;
    kept.push_back(unit.StartCell);
    EXPECT_EQ(unit.Split, 1) << u;
    EXPECT_EQ(RingCells(u), (std::vector<std::pair<int, int>>{{u, unit.StartCell}})) << u;
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, cells);
  EXPECT_TRUE(host.Messages.empty()) << host.Messages.front().Text;
  ExpectGridsMatchSessions(Model(), true);
}

// "Quitar" on the texts' tab cuts the cell text at the current cell and holds it.
TEST_F(SessionPanelCommandsTest, QuitarTextoCutsTheCellTextAtTheCurrentCellAndHoldsIt) {
  int hour = 1;
  while (hour <= Model().Parameters.HoursPerDay && TeacherCell(hour) >= 0) ++hour;
  ASSERT_LE(hour, Model().Parameters.HoursPerDay);
  const int slot = 2 * (hour - 1);
  const int r = AllocCellText(Model());
  ASSERT_GE(r, 0);
  CellText& text = *Model().CellTextAt(r);
  text.CellPosition = static_cast<int16_t>(slot);
  text.OwnerTeacher = frame().ShownEntity();
  SetFieldText(text.Lines[0], "EXAMEN");
  TFormInfoSesion& panel = Pick(hour);
  ASSERT_EQ(Model().Info.CellText, r);
  ASSERT_TRUE(panel.BQuitarTexto->isEnabled());

  QTest::mouseClick(panel.BQuitarTexto, Qt::LeftButton);

  EXPECT_EQ(FindCellTextAt(Model(), 0, slot, ResourceKind::Teacher, frame().ShownEntity()), -1);
  EXPECT_LT(text.CellPosition, 0);
  EXPECT_EQ(Model().Held.HeldCellText, r);
  EXPECT_TRUE(FieldText(text.Lines[0]).empty());
}

TEST_F(SessionInfoFormTest, LimpiarOnTheTextsTabThenPonerStoresANewCellText) {
  const int teacher = frame().ShownEntity();
  int hour = 1;
  while (TeacherCell(hour) >= 0) ++hour;
  TFormInfoSesion& panel = Pick(hour);
  panel.PageControl->setCurrentWidget(panel.TabTextoLibre);
  panel.BLimpiarTextoClick();
  panel.DBLookupComboDlgTexto[0]->SetText("Guardia");
  EXPECT_EQ(panel.wwDBLookupComboDlgProfesTexto->Text().toStdString(),
            Abbrev(ResourceKind::Teacher, teacher));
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
  EXPECT_LT(
      FindCellTextAt(Model(), 0, 2 * (hour - 1), ResourceKind::Teacher, frame().ShownEntity()), 0);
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
  std::string Line(int t, int line) {
    return std::string(FieldText(Model().CellTexts[t].Lines[line]));
  }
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
      {"moved to another cell",
       [](CellText& x) { x.CellPosition = static_cast<int16_t>(x.CellPosition + 1); }, false},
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
  const int t =
      FindCellTextAt(Model(), 0, 2 * (hour - 1), ResourceKind::Teacher, frame().ShownEntity());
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
  EXPECT_TRUE(dataMod->TablaTextosCelda.FindKey({dbf::Value(std::string("Patio"))}))
      << "a new phrase";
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
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.CellRect({cell.Day + 1, cell.Hour}).center());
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
  QTest::mouseClick(&tabs, Qt::LeftButton, {},
                    tabs.tabRect(panel.PageControl->indexOf(panel.TabTextoLibre)).center());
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
    const int t =
        FindCellTextAt(saved.Model, e.At.Day, 2 * (e.At.Hour - 1), ResourceKind::Group, group);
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
