// The data-entry frame shown in a window on the small school: where its navigators and tabs put
// the focus, its look-up boxes and searches, and what it asks of the window's print commands and
// tool windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "platform/text/cp1252.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/field_widgets.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/lookup_search_dialog.h"
#include "tests/dataentry/data_entry_frame_fixture.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

class StatesDataEntryWindow : public FakeDataEntryWindow {
 public:
  void EnablePrinting(bool enabled) override { PrintingEnabled = enabled; }
  void HideOtherToolWindows() override { ++ToolWindowsHidden; }
  bool PrintingEnabled = true;
  int ToolWindowsHidden = 0;
};

// The frame in a window beside an edit of the window's own, shown active.
class DataEntryFocusTest : public DataEntryFrameTest {
 protected:
  TMarcoDatos& ShowFrame() {
    const DataEntryContext context{model,
                                   dataMod,
                                   host,
                                   messages,
                                   dataChecks,
                                   states,
                                   texts,
                                   [this](QDialog& dialog) {
                                     DialogTitles.push_back(dialog.windowTitle().toStdString());
                                     return Answer(dialog);
                                   },
                                   settings,
                                   lineCommands};
    shown = std::make_unique<TMarcoDatos>(context, 0);
    auto* layout = new QVBoxLayout(&top);
    layout->addWidget(shown.get());
    outside = new QLineEdit(&top);
    layout->addWidget(outside);
    top.resize(1000, 700);
    top.show();
    top.activateWindow();
    QApplication::processEvents();
    return *shown;
  }

  // The first line's hours made "x", then the assignments tab left for the subject names: the
  // data checks find it.
  void LeaveAFinding(TMarcoDatos& frame) {
    dataMod.TablaAsig.First();
    dataMod.TablaAsig.Edit();
    dataMod.TablaAsig.FieldByName("NHORAS").SetString("x");
    ASSERT_TRUE(dataMod.TablaAsig.Post());
    frame.ChangePage(DataEntryPage::TabNomAsg);
  }

  static std::string FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName().toStdString() : std::string();
  }

  // What the user does in a box: types text, then presses Enter.
  static void TypeAndEnter(LookupCombo& box, const QString& text) {
    box.Box()->lineEdit()->setText(text);
    emit box.Box()->lineEdit()->textEdited(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box.Box(), &enter);
  }

  StatesDataEntryWindow states;
  std::vector<std::string> DialogTitles;
  std::function<int(QDialog&)> Answer = [](QDialog&) { return 0; };
  QWidget top;
  QLineEdit* outside = nullptr;
  std::unique_ptr<TMarcoDatos> shown;
};

TEST_F(DataEntryFocusTest, TheNavigatorsSearchAndHandTheFocusToTheirTabsAbbreviationEdit) {
  TMarcoDatos& frame = ShowFrame();
  struct Case {
    DataEntryPage Page;
    const char* Navigator;
    NavigatorButton Button;
    const char* Focused;
  };
  const Case cases[] = {
      {DataEntryPage::TabProfes, "wwDBNavigator1", NavigatorButton::Next, "wwDBEditAbrevProf"},
      {DataEntryPage::TabGrupos, "wwDBNavigator2", NavigatorButton::Insert, "wwDBEditAbrevGrup"},
      {DataEntryPage::TabAulas, "wwDBNavigator3", NavigatorButton::Insert, "wwDBEditAbrevAula"},
  };
  // Activation names the teachers whatever the tab shows: the groups' and rooms' navigators
  // still focus their own tab's edit.
  frame.FormActivate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Navigator);
    frame.ChangePage(c.Page);
    outside->setFocus();
    QTest::mouseClick(frame.findChild<DataNavigator*>(c.Navigator)->Button(c.Button),
                      Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(FocusName(), c.Focused);
  }
  EXPECT_EQ(dataMod.TablaProf.Position(), 1);

  // The search finds a teacher in the list by its abbreviation.
  frame.ChangePage(DataEntryPage::TabProfes);
  dataMod.TablaProf.First();
  Answer = [](QDialog& dialog) {
    dynamic_cast<LookupSearchDialog&>(dialog).SelectKey("LUIS");
    return int(QDialog::Accepted);
  };
  frame.findChild<DataNavigator*>("wwDBNavigator1")->Click(NavigatorButton::Search);
  EXPECT_EQ(DialogTitles, std::vector<std::string>{"Lista de profesores"});
  EXPECT_EQ(dataMod.TablaProf.FieldByName("ABREV").AsString(), "LUIS");
  EXPECT_EQ(FocusName(), "wwDBEditAbrevProf");
}

// A name typed into the teacher's edit, then a navigator button clicked: the typed name is kept.
TEST_F(DataEntryFocusTest, ANameTypedBeforeANavigatorButtonIsKept) {
  TMarcoDatos& frame = ShowFrame();
  frame.ChangePage(DataEntryPage::TabProfes);
  dbf::Table& teachers = dataMod.TablaProf;
  teachers.First();
  FieldEdit* name = nullptr;
  for (FieldEdit* edit : frame.findChildren<FieldEdit*>())
    if (edit->Binding().Table() == &teachers && edit->Binding().Field() == "NOMBRE") name = edit;
  ASSERT_NE(name, nullptr);
  QTest::mouseClick(name, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), name);
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(name, "Ana Ruiz");
  QTest::mouseClick(
      frame.findChild<DataNavigator*>("wwDBNavigator1")->Button(NavigatorButton::Next),
      Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(teachers.Position(), 1);
  ASSERT_TRUE(teachers.Locate("ABREV", dbf::Value(std::string("ANA"))));
  EXPECT_EQ(teachers.FieldByName("NOMBRE").AsString(), "Ana Ruiz");
}

TEST_F(DataEntryFocusTest, LeavingTheSubjectNamesTabPostsTheRowAndListsIt) {
  TMarcoDatos& frame = ShowFrame();
  frame.Grid(DataEntryGrid::DBGridNomAsg)->setFocus();
  dbf::Table& names = dataMod.TablaNomAsg;
  ASSERT_TRUE(names.Append());
  names.FieldByName("ABREV").SetString("FIS");
  dataMod.TablaNomAsgList.Refresh();
  ASSERT_FALSE(dataMod.TablaNomAsgList.Locate("ABREV", dbf::Value(std::string("FIS"))));

  outside->setFocus();
  QApplication::processEvents();

  EXPECT_EQ(names.State(), dbf::TableState::Browse);
  EXPECT_TRUE(dataMod.TablaNomAsgList.Locate("ABREV", dbf::Value(std::string("FIS"))));
}

// The focus leaving the tabs for the window's other widgets (the error list, a tool bar) hides
// the find window and gives "Ver solo Solución" the state of the findings; moving within the tabs
// or into the find window leaves both alone.
TEST_F(DataEntryFocusTest, LeavingTheTabsHidesTheFindWindowAndRefreshesTheSolutionOnlyLayout) {
  TMarcoDatos& frame = ShowFrame();
  frame.ChangePage(DataEntryPage::TabAsig);
  DataGrid* lines = frame.Grid(DataEntryGrid::DBGridAsig);
  // As a click does: the window is activated, then the widget clicked takes the focus.
  auto focus = [](QWidget* widget) {
    widget->activateWindow();
    QApplication::processEvents();
    widget->setFocus();
    QApplication::processEvents();
  };
  auto openFind = [&](QWidget* grid) {
    focus(grid);
    frame.MBuscarClick();
    QApplication::processEvents();
    return top.findChild<QWidget*>("FormBuscar");
  };

  QWidget* find = openFind(lines);
  ASSERT_NE(find, nullptr);
  focus(find->findChild<QWidget*>("TextoBuscar"));
  EXPECT_EQ(FocusName(), "TextoBuscar");
  focus(lines);
  focus(frame.findChild<QWidget*>("CBConexFiltro"));
  EXPECT_EQ(FocusName(), "CBConexFiltro");
  EXPECT_TRUE(find->isVisible());

  states.SolutionOnlyLayout = false;
  focus(outside);
  EXPECT_FALSE(find->isVisible());
  EXPECT_TRUE(states.SolutionOnlyLayout);

  // With a finding the error list takes the focus, and the solution alone stays off.
  LeaveAFinding(frame);
  ASSERT_EQ(model.Flags.ErrorsFound, 1);
  openFind(frame.Grid(DataEntryGrid::DBGridNomAsg));
  states.SolutionOnlyLayout = true;
  focus(frame.findChild<QWidget*>("gridErrores"));
  EXPECT_EQ(FocusName(), "gridErrores");
  EXPECT_FALSE(find->isVisible());
  EXPECT_FALSE(states.SolutionOnlyLayout);
}

TEST_F(DataEntryFocusTest, TheCommentTabTurnsPrintingOffAndTheOtherTabsOn) {
  TMarcoDatos& frame = ShowFrame();
  struct Case {
    DataEntryPage Page;
    bool Printing;
    bool HidesToolWindows;
  };
  const Case cases[] = {
      {DataEntryPage::TabComent, false, true},
      {DataEntryPage::TabProfes, true, true},  // the preference editor shows alone
      {DataEntryPage::TabAsigProf, true, true},
      {DataEntryPage::TabComent, false, true},
      {DataEntryPage::TabAsig, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Page));
    states.ToolWindowsHidden = 0;
    frame.ChangePage(c.Page);
    EXPECT_EQ(states.PrintingEnabled, c.Printing);
    EXPECT_EQ(states.ToolWindowsHidden > 0, c.HidesToolWindows);
    EXPECT_TRUE(states.SolutionOnlyLayout);  // no findings
  }
  // Printing follows the active frame: on for another frame, off again back on the comment.
  frame.ChangePage(DataEntryPage::TabComent);
  frame.FormDeactivate();
  EXPECT_TRUE(states.PrintingEnabled);
  frame.FormActivate();
  EXPECT_FALSE(states.PrintingEnabled);
  frame.PageControlEnter();
  EXPECT_FALSE(states.PrintingEnabled);

  // A finding left behind keeps "Ver solo Solución" off.
  frame.ChangePage(DataEntryPage::TabAsig);
  LeaveAFinding(frame);
  EXPECT_EQ(model.Flags.ErrorsFound, 1);
  EXPECT_FALSE(states.SolutionOnlyLayout);
}

TEST_F(DataEntryFocusTest, ATeachersDepartmentIsPickedFromTheDepartmentsTyped) {
  TMarcoDatos& frame = ShowFrame();
  frame.ChangePage(DataEntryPage::TabProfes);
  dataMod.TablaProf.First();
  auto* departments = frame.findChild<LookupCombo*>("wwDBLookupDepartProf");
  ASSERT_NE(departments, nullptr);

  TypeAndEnter(*departments, QString::fromUtf8("CIENCIAS NATURALES Y FÍSICA"));
  ASSERT_TRUE(dataMod.TablaProf.CheckBrowseMode());
  EXPECT_EQ(Cp1252ToUtf8(dataMod.TablaProf.FieldByName("DEPART").AsString()),
            "CIENCIAS NATURALES Y FÍSICA");
  EXPECT_EQ(Cp1252ToUtf8(FieldText(model.Teachers[kAna].Department)),
            "CIENCIAS NATURALES Y FÍSICA");

  dataMod.TablaProf.Next();
  EXPECT_EQ(departments->Text(), "");
  departments->Box()->showPopup();
  ASSERT_EQ(departments->Box()->count(), 1);
  departments->Box()->hidePopup();
  emit departments->Box()->activated(0);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(departments->Box(), &enter);
  ASSERT_TRUE(dataMod.TablaProf.CheckBrowseMode());
  EXPECT_EQ(Cp1252ToUtf8(FieldText(model.Teachers[kLuis].Department)),
            "CIENCIAS NATURALES Y FÍSICA");
}

TEST_F(DataEntryFocusTest, TheAssignmentCellsPickTheirKeysFromTheLists) {
  TMarcoDatos& frame = ShowFrame();
  struct Case {
    DataEntryPage Page;
    DataEntryGrid Grid;
    const char* Field;
    const char* Box;
    const char* Caption;
    const char* Key;  // picked from the list; none: the search dialog only
  };
  const Case cases[] = {
      {DataEntryPage::TabAsig, DataEntryGrid::DBGridAsig, "ASIG", "wwDBLookupComboDlgNomAsg",
       "Lista de nombres de asignaturas", "LEN"},
      {DataEntryPage::TabAsig, DataEntryGrid::DBGridAsig, "PROF", "wwDBLookupComboDlgProfes",
       "Lista de profesores", "LUIS"},
      {DataEntryPage::TabGrupos, DataEntryGrid::DBGridAsigGrup, "GRUP", "wwDBLookupComboDlgGrupos",
       "Lista de grupos", ""},
      {DataEntryPage::TabAulas, DataEntryGrid::DBGridAsigAula, "AULA", "wwDBLookupComboDlgAulas",
       "Lista de aulas", ""},
  };
  frame.ChangePage(DataEntryPage::TabAsig);
  ASSERT_TRUE(dataMod.TablaAsig.Locate("PROF", dbf::Value(std::string("ANA"))));
  const int line = static_cast<int>(dataMod.TablaAsig.FieldByName("ID").AsInteger());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Field);
    if (frame.ActivePage() != c.Page) frame.ChangePage(c.Page);
    DataGrid* grid = frame.Grid(c.Grid);
    grid->setFocus();
    grid->SetCurrentField(c.Field);
    grid->edit(grid->currentIndex());
    auto* box = grid->viewport()->findChild<LookupCombo*>(c.Box);
    ASSERT_NE(box, nullptr);
    DialogTitles.clear();
    box->OpenSearchDialog();
    EXPECT_EQ(DialogTitles, std::vector<std::string>{c.Caption});
    if (*c.Key == '\0') {
      grid->closePersistentEditor(grid->currentIndex());
      grid->setFocus();
      continue;
    }
    const int item = box->Box()->findData(QString(c.Key));
    ASSERT_GE(item, 0);
    emit box->Box()->activated(item);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box->Box(), &enter);
    QApplication::processEvents();
    EXPECT_EQ(grid->Table().FieldByName(c.Field).AsString(), c.Key);
  }
  frame.ChangePage(DataEntryPage::TabNomAsg);
  EXPECT_EQ(FieldText(model.Assignments[line].SubjectAbbrev), "LEN");
  EXPECT_EQ(FieldText(model.Assignments[line].TeacherAbbrev), "LUIS");
}

// Typing over a look-up cell: the first key opens the cell's box with it, the rest go to the
// box, Enter ends the edit.
TEST_F(DataEntryFocusTest, TypingOverALookUpCellOfTheLinesGridKeepsTheTypedKey) {
  TMarcoDatos& frame = ShowFrame();
  frame.ChangePage(DataEntryPage::TabAsig);
  DataGrid& grid = *frame.Grid(DataEntryGrid::DBGridAsig);
  dbf::Table& lines = dataMod.TablaAsig;
  ASSERT_TRUE(lines.Locate("PROF", dbf::Value(std::string("ANA"))));
  const int position = lines.Position();
  const int line = static_cast<int>(lines.FieldByName("ID").AsInteger());
  ClickAt(CellSpot(grid, position, grid.Model().ColumnOf("PROF")));
  ASSERT_EQ(QApplication::focusWidget(), &grid);
  for (QChar key : QStringLiteral("LUIS"))
    QTest::keyClicks(QApplication::focusWidget(), QString(key));
  EXPECT_NE(grid.viewport()->findChild<LookupCombo*>("wwDBLookupComboDlgProfes"), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_TRUE(lines.CheckBrowseMode());
  ASSERT_TRUE(lines.Locate("ID", dbf::Value(static_cast<double>(line))));
  EXPECT_EQ(lines.FieldByName("PROF").AsString(), "LUIS");
  frame.ChangePage(DataEntryPage::TabNomAsg);
  EXPECT_EQ(FieldText(model.Assignments[line].TeacherAbbrev), "LUIS");
}

}  // namespace
}  // namespace zuriplan::testing
