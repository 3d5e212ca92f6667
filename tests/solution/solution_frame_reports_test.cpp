// The report pages and the comments page of a solution frame on the solved sample school.
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "model/placement.h"
#include "model/resource_comments.h"
#include "platform/text/atomic_file.h"
#include "platform/ui/data_grid.h"
#include "shell/language_dialog_owner.h"
#include "solution/report_tables.h"
#include "tests/solution/editing_fixture.h"
#include "tests/solution/solution_frame_fixture.h"

namespace zuriplan::testing {
namespace {

// Each test works on the docked frame, slot 0. The recording editor becomes the session editor, so
// double clicks and Ctrl+E are counted in `editor.Opened` instead of opening a window.
class SolutionFrameReportsTest : public SolutionFrameTest {
 protected:
  void SetUp() override {
    SolutionFrameTest::SetUp();
    Frame(0).EditingWindows().SessionEditor = &editor;
  }
  TimetableModel& Model() { return form->Model(); }
  // Inner pages are found by object name under the inner tab control. ShowInner first shows
  // TabOtros so that the inner page changes on a control that is on screen.
  QWidget* Inner(const char* page) { return Frame(0).PageControlOtros->findChild<QWidget*>(page); }
  void ShowInner(const char* page) {
    Show(Frame(0), Frame(0).TabOtros);
    Frame(0).PageControlOtros->setCurrentWidget(Inner(page));
    QApplication::processEvents();
  }
  std::string Title(ReportList list, const char* field) {
    const dbf::FieldDisplay* display = ReportTable(*dataMod, list).FindDisplayField(field);
    return display == nullptr ? "<none>" : display->Title;
  }
  // A column title as the grid shows it, lines joined by "|".
  std::string GridTitle(TMarcoSoluc& frame, ReportList list, const char* field) {
    DataGrid& grid = *frame.ReportGrid(list);
    const int column = grid.Model().ColumnOf(field);
    // ColumnOf gives a negative index for a field the grid does not show. Tests use this to check
    // hidden columns.
    if (column < 0) return "<hidden>";
    return grid.Model()
        .headerData(column, Qt::Horizontal, Qt::DisplayRole)
        .toString()
        .replace('\n', '|')
        .toStdString();
  }
  QColor TitleColour(TMarcoSoluc& frame, ReportList list, const char* field) {
    DataGrid& grid = *frame.ReportGrid(list);
    return grid.Model()
        .headerData(grid.Model().ColumnOf(field), Qt::Horizontal, Qt::ForegroundRole)
        .value<QColor>();
  }
  void ClickTitle(TMarcoSoluc& frame, ReportList list, const char* field) {
    DataGrid& grid = *frame.ReportGrid(list);
    QHeaderView* header = grid.horizontalHeader();
    const int column = grid.Model().ColumnOf(field);
    ASSERT_GE(column, 0) << field;
    // The column is scrolled into view first. Otherwise sectionViewportPosition could lie outside
    // the header, and the click would land on another section.
    grid.scrollTo(grid.Model().index(0, column));
    QApplication::processEvents();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
               header->height() / 2));
  }
  // POSICION holds the session index a report row stands for. Tests compare it with Info.Session
  // and Held.HeldSession.
  int Position(dbf::Table& table) {
    return static_cast<int>(table.FieldByName("POSICION").AsInteger());
  }

  RecordingEditor editor;
};

TEST_F(SolutionFrameReportsTest, TitlesComeFromTheLanguageFileAtCreationAndAfterAChangeOfLanguage) {
  TMarcoSoluc& frame = Frame(0);
  Show(frame, frame.TabSinColocar);
  EXPECT_EQ(Title(ReportList::SinColocar, "ASIG"), "Asig.");
  EXPECT_EQ(Title(ReportList::NoAlter, "DIAHORA"), "Dia (Hora)");
  EXPECT_EQ(Title(ReportList::InfoProf, "MAXMIN"), "Cumple Max/Min.Ses.Prof");
  EXPECT_EQ(Title(ReportList::ProfDisp, "NUM"), "Nº");
  EXPECT_EQ(GridTitle(frame, ReportList::SinColocar, "PROFR"), "Prof.|Reasig");
  EXPECT_EQ(GridTitle(frame, ReportList::Colocadas, "CON"), "Conexión");
  EXPECT_EQ(frame.wwDBNavigatorAula->SearchCaption(), "Lista de aulas");

  // The language file is rewritten to override three keys. ReopenLanguageFile must run before
  // TranslateOpenScreens, so that the open frame is relabelled from the new file.
  ASSERT_TRUE(WriteFileAtomically(CurrentLanguageFilePath(*form),
                                  "[Otros]\nSAsig=Materia\nSConexion=Enlace\nSListaAulas=Salas\n"));
  form->ReopenLanguageFile();
  form->TranslateOpenScreens();
  EXPECT_EQ(GridTitle(frame, ReportList::SinColocar, "ASIG"), "Materia");
  EXPECT_EQ(Title(ReportList::Colocadas, "ASIG"), "Materia");
  EXPECT_EQ(GridTitle(frame, ReportList::Colocadas, "CON"), "Enlace");
  // The overridden connection word also reaches titles that are built from it.
  EXPECT_EQ(Title(ReportList::Fijas, "NIVELCON"), "Nivel~Enlace");
  EXPECT_EQ(Title(ReportList::Fijas, "PROF"), "Prof.");  // a key the file leaves empty
  EXPECT_EQ(frame.wwDBNavigatorAula->SearchCaption(), "Salas");
}

TEST_F(SolutionFrameReportsTest, FlexibleColumnsAndFreeHourColumnsFollowTheOptionsAndTheWeek) {
  TMarcoSoluc& frame = Frame(0);
  GeneralParameters& week = Model().Parameters;
  week.FlexibleConnections = 0;
  frame.ApplyLanguageLabels();
  // All eight report lists are checked: both flexible-connection columns are hidden while
  // FlexibleConnections is 0.
  for (int list = 0; list < 8; ++list)
    for (const char* field : {"CONFLEX", "NIVELCON"})
      EXPECT_EQ(GridTitle(frame, static_cast<ReportList>(list), field), "<hidden>")
          << list << field;
  week.FlexibleConnections = 1;
  frame.ApplyLanguageLabels();
  EXPECT_EQ(GridTitle(frame, ReportList::NoPref, "CONFLEX"), "Conex|Flexible");
  EXPECT_EQ(GridTitle(frame, ReportList::NoPref, "NIVELCON"), "Nivel|Conexion");

  const GeneralParameters kept = week;
  week.DaysPerWeek = 5;
  week.HoursPerDay = 8;
  frame.ApplyLanguageLabels();
  ShowInner("TabProfDisp");
  const DataGridModel& columns = frame.ReportGrid(ReportList::ProfDisp)->Model();
  // Three fixed columns plus one column per day and hour: 3 + 5 × 8 = 43. The first hour column is
  // at index 3 ("L1") and the last at index 42 ("V8").
  ASSERT_EQ(columns.columnCount(), 3 + 40);
  EXPECT_EQ(columns.ColumnField(3).Name, "L1");
  EXPECT_EQ(columns.ColumnField(42).Name, "V8");
  for (const char* field : {"L1", "X5", "V8"}) {
    ClickTitle(frame, ReportList::ProfDisp, field);
    EXPECT_EQ(dataMod->TablaProfDisp.IndexName(), field);
  }
  week.HoursPerDay = 9;
  frame.ApplyLanguageLabels();
  EXPECT_EQ(GridTitle(frame, ReportList::ProfDisp, "L9"), "L9");
  ClickTitle(frame, ReportList::ProfDisp, "L9");
  // After the loop the index is V8. Clicking the ninth-hour title leaves it at V8 even though that
  // column is shown.
  EXPECT_EQ(dataMod->TablaProfDisp.IndexName(), "V8") << "hour 9 never sorts";
  // The week shape is put back so the model's parameters match the opened file again.
  week = kept;
}

TEST_F(SolutionFrameReportsTest, TitleClickSortsAndTheRedTitleFollowsTheOneKeyOfTheProgram) {
  TMarcoSoluc& frame = Frame(0);
  Show(frame, frame.TabSinColocar);
  ClickTitle(frame, ReportList::SinColocar, "ASIG");
  EXPECT_EQ(dataMod->TablaSinColocar.IndexName(), "ASIG");
  // The sorted column's title turns red and the others stay black.
  EXPECT_EQ(TitleColour(frame, ReportList::SinColocar, "ASIG"), QColor(Qt::red));
  EXPECT_EQ(TitleColour(frame, ReportList::SinColocar, "PROF"), QColor(Qt::black));

  Show(frame, frame.TabColocadas);
  ClickTitle(frame, ReportList::Colocadas, "PROF");
  dbf::Table& placed = dataMod->TablaColocadas;
  EXPECT_EQ(placed.IndexName(), "PROF");
  ASSERT_GT(placed.RecordCount(), 2);
  placed.First();
  const std::string first = placed.FieldByName("PROF").AsString();
  placed.Last();
  EXPECT_LE(first, placed.FieldByName("PROF").AsString());
  // Sorting another list takes the red title away from the first one, so only one key is shown at
  // a time.
  EXPECT_EQ(TitleColour(frame, ReportList::SinColocar, "ASIG"), QColor(Qt::black));
  EXPECT_EQ(TitleColour(frame, ReportList::Colocadas, "PROF"), QColor(Qt::red));

  // A refill orders by "NUM" again; the key, and with it the red title, stays.
  Show(frame, frame.TabSinColocar);
  // Showing the page again refills the table in NUM order, so the first row is NUM 1. The stored
  // key, and so the red title, is unaffected.
  Show(frame, frame.TabColocadas);
  EXPECT_EQ(placed.IndexName(), "NUM");
  placed.First();
  EXPECT_EQ(placed.FieldByName("NUM").AsInteger(), 1);
  EXPECT_EQ(TitleColour(frame, ReportList::Colocadas, "PROF"), QColor(Qt::red));
  // Every frame reads the same key.
  form->OpenSolutionFrame();
  EXPECT_EQ(TitleColour(Frame(1), ReportList::Colocadas, "PROF"), QColor(Qt::red));
  // The shared key is the table name followed by the field name.
  EXPECT_EQ(Frame(1).SortKey().Text, "TablaColocadasPROF");
}

TEST_F(SolutionFrameReportsTest, PopUpMenusOfferTheirCommandsOnlyForAnEditableSolution) {
  TMarcoSoluc& frame = Frame(0);
  struct Case {
    int Present, Errors;
  };
  // All four combinations of SolutionPresent and ErrorsFound are tried. Only
  // present-without-errors makes every command enabled. Each menu's copy action is enabled in
  // every case.
  for (const Case c : {Case{1, 0}, Case{0, 0}, Case{1, 1}, Case{0, 1}}) {
    Model().Flags.SolutionPresent = c.Present;
    Model().Flags.ErrorsFound = c.Errors;
    const bool editable = c.Present == 1 && c.Errors == 0;
    frame.PopupMenuSolPopup();
    frame.PopupMenuSinColocarPopup();
    frame.PopupMenuOtrosInformesPopup();
    const std::pair<QMenu*, QAction*> menus[] = {{frame.PopupMenuSol, frame.MCopiar},
                                                 {frame.PopupMenuSinColocar, frame.MCopiar1},
                                                 {frame.PopupMenuOtrosInformes, frame.MCopiar2}};
    for (const auto& [menu, copy] : menus)
      for (QAction* action : menu->actions())
        EXPECT_EQ(action->isEnabled(), action == copy || editable)
            << action->objectName().toStdString() << " present " << c.Present << " errors "
            << c.Errors;
  }
  EXPECT_EQ(frame.MEditar1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  EXPECT_EQ(frame.MMoverGenerar1->text().toStdString(), "&Mover (Generar)");
  EXPECT_EQ(frame.MPonerGenerar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  // The action must be attached to the grid for its Ctrl+E shortcut to act there. MEditar2 belongs
  // to another list.
  EXPECT_TRUE(frame.ReportGrid(ReportList::NoAlter)->actions().contains(frame.MEditar1));
  EXPECT_FALSE(frame.ReportGrid(ReportList::NoAlter)->actions().contains(frame.MEditar2));
}

TEST_F(SolutionFrameReportsTest, MovingThroughASessionListShowsEachRowsSession) {
  TMarcoSoluc& frame = Frame(0);
  Show(frame, frame.TabColocadas);
  dbf::Table& placed = dataMod->TablaColocadas;
  ASSERT_GT(placed.RecordCount(), 2);
  placed.First();
  // Moving the table cursor, with First or Next, updates Info.Session to that row's session with
  // no grid event involved.
  EXPECT_EQ(Model().Info.Session, Position(placed));
  placed.Next();
  EXPECT_EQ(Model().Info.Session, Position(placed));
  DataGrid& grid = *frame.ReportGrid(ReportList::Colocadas);
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_Down);
  // The grid's Down key moves the table cursor by one row as well, from position 1 to 2.
  EXPECT_EQ(placed.Position(), 2);
  EXPECT_EQ(Model().Info.Session, Position(placed));

  // A double click edits the row's session.
  const int session = Position(placed);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                     grid.visualRect(grid.currentIndex()).center());
  ASSERT_EQ(editor.Opened.size(), 1u);
  EXPECT_EQ(Model().Held.HeldSession, session);
  // So does Ctrl+E while the grid has the focus.
  grid.activateWindow();
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(editor.Opened.size(), 2u);

  // An empty list leaves the selection alone.
  ShowInner("TabMarcadas");
  ASSERT_TRUE(dataMod->TablaMarcadas.IsEmpty());
  // 77 is set only as a marker. With an empty list, neither the sync nor the focus may overwrite
  // it.
  Model().Info.Session = 77;
  frame.SyncReportSelection();
  frame.ReportGrid(ReportList::Marcadas)->setFocus();
  EXPECT_EQ(Model().Info.Session, 77);
}

// A cut and a paste in the docked frame's timetable, with the keys, change the unplaced list that
// a floating frame shows, without that page being shown again.
TEST_F(SolutionFrameReportsTest, AChangeInOneFrameRefillsTheListAnotherShows) {
  TMarcoSoluc& docked = Frame(0);
  // Only the docked frame gets these scripted reports; the floating frame keeps its own editing
  // windows.
  ScriptedReports reports;  // the paste back reports nothing to refuse
  docked.EditingWindows().Reports = &reports;
  Show(docked, docked.TabProfe);
  form->OpenSolutionFrame();
  TMarcoSoluc& floating = Frame(1);
  floating.resize(1000, 600);
  Show(floating, floating.TabSinColocar);
  dbf::Table& unplaced = dataMod->TablaSinColocar;
  // Scans the unplaced table from its first row, which moves the table's cursor each time it is
  // called.
  const auto listed = [&](int session) {
    for (unplaced.First(); !unplaced.Eof(); unplaced.Next())
      if (Position(unplaced) == session) return true;
    return false;
  };
  const int teacher = docked.ShownEntity();
  int hour = 1;
  while (Model().Teachers.Grids[teacher][2 * (hour - 1)] < 0) ++hour;
  const int s = Model().Teachers.Grids[teacher][2 * (hour - 1)];
  ASSERT_FALSE(listed(s));
  DrawGrid& grid = *docked.DrawGridProf;
  grid.SetCurrent({1, hour});
  grid.window()->activateWindow();
  grid.setFocus();
  QApplication::processEvents();
  // Without the focus, the Ctrl+X below would go to another widget and cut nothing.
  ASSERT_EQ(QApplication::focusWidget(), &grid);
  QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
  ASSERT_LT(Model().Sessions[s].StartCell, 0);
  // The floating frame shows the unplaced page, and the table it reads has been refilled without
  // that page being shown again.
  EXPECT_TRUE(listed(s)) << "cut: unplaced";
  QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
  ASSERT_GE(Model().Sessions[s].StartCell, 0);
  EXPECT_FALSE(listed(s)) << "pasted back";
}

TEST_F(SolutionFrameReportsTest, CommentsPageKeepsTheCommentsWhenLeft) {
  TMarcoSoluc& frame = Frame(0);
  TimetableModel& model = Model();
  // Both flags are cleared so the test can tell which one leaving the page sets.
  model.Flags.DataModified = 0;
  model.Flags.SolutionModified = 0;
  Show(frame, frame.TabComent);
  // "Aplicar a:" starts with the shown teacher's abbreviation. The "*" written below makes the
  // comment apply to every teacher.
  EXPECT_EQ(frame.EdAplicar->text().toStdString(),
            Abbrev(ResourceKind::Teacher, frame.ShownEntity()));
  frame.MemoComentIndiv->setFocus();
  frame.MemoComentIndiv->insertPlainText("Tutoría");
  frame.EdAplicar->setText("*");
  // Leaving the comments page is what stores the memo's text.
  Show(frame, frame.TabProfe);
  const int teachers = model.Teachers.Count;
  for (int t = 0; t < teachers; ++t)
    EXPECT_EQ(GetResourceComment(model, ResourceKind::Teacher, t).value_or("<none>"),
              std::string("Tutor\xED") + "a")
        << t;
  // Resource comments count as data changes, not as solution changes.
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_EQ(model.Flags.SolutionModified, 0);

  // Shown again and left untouched, an empty memo deletes nothing.
  Show(frame, frame.TabComent);
  // Emptying the memo from code, rather than by typing, counts as untouched.
  frame.MemoComentIndiv->setPlainText("");
  Show(frame, frame.TabProfe);
  EXPECT_TRUE(GetResourceComment(model, ResourceKind::Teacher, 0).has_value());

  // Emptied by the user, it deletes the comments "Aplicar a:" names; the solution comment is kept.
  Show(frame, frame.TabComent);
  // Typing in the solution comment memo is what later sets SolutionModified, and that text must
  // survive the deletion.
  QTest::keyClicks(frame.MemoComent, "Revisar");
  frame.MemoComentIndiv->setFocus();
  frame.MemoComentIndiv->selectAll();
  // Selecting all and pressing Delete empties the memo as a user edit, which is what triggers the
  // deletion.
  QTest::keyClick(frame.MemoComentIndiv, Qt::Key_Delete);
  frame.EdAplicar->setText("*");
  Show(frame, frame.TabProfe);
  for (int t = 0; t < teachers; ++t)
    EXPECT_FALSE(GetResourceComment(model, ResourceKind::Teacher, t)) << t;
  EXPECT_EQ(model.Flags.SolutionModified, 1);
  EXPECT_NE(std::string(model.SolutionComment.data()).find("Revisar"), std::string::npos);
}

TEST_F(SolutionFrameReportsTest, ScreenshotsOfTheUnplacedSessionsAndTheTeacherFigures) {
  TMarcoSoluc& frame = Frame(0);
  // A few sessions taken off the timetable, so that the list has rows.
  int removed = 0;
  // Tries every 37th session below 400 and counts only the calls that return 1. The loop stops
  // once six sessions have been removed or the range runs out.
  for (int s = 0; s < 400 && removed < 6; s += 37) removed += RemoveRing(Model(), s) == 1 ? 1 : 0;
  Show(frame, frame.TabSinColocar);
  EXPECT_EQ(frame.ShownReportList(), ReportList::SinColocar);
  EXPECT_EQ(frame.ReportListName(), "sincolocar");  // what the list print reads
  EXPECT_GT(dataMod->TablaSinColocar.RecordCount(), 0);
  SaveScreenshot(frame, "solution_sin_colocar.png");
  ShowInner("TabInfHorProf");
  EXPECT_EQ(frame.ShownReportList(), ReportList::InfoProf);
  EXPECT_EQ(frame.ReportListName(), "infoprof");
  // OtherReportPage gives the object name of the inner page being shown.
  EXPECT_EQ(frame.OtherReportPage(), "TabInfHorProf");
  // The teacher figures list has one row per teacher.
  EXPECT_EQ(dataMod->TablaInfoProf.RecordCount(), Model().Teachers.Count);
  SaveScreenshot(frame, "solution_info_prof.png");
}

}  // namespace
}  // namespace zuriplan::testing
