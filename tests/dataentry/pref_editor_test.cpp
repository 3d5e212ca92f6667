// The preference editor on the small school: typing in the week grid, the PREF overlay, the two
// grid fields read back by an independent dBase reader, the half-hour option, the PREF text made
// canonical, the counts line, and every write-back landing in the row the editor loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <sstream>

#include "dataentry/pref_form.h"
#include "dataentry/pref_week_grid.h"
#include "frames/memo_lines.h"
#include "model/lookups.h"
#include "model/restriction_code.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"
#include "tests/dataentry/pref_panel_fixture.h"
#include "tests/dbf/python_dbf_scripts.h"
#include "tests/support/text_refusals.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

// Types into whatever has the focus, one key at a time, as the user does.
void Type(const QString& keys) {
  for (QChar key : keys) {
    if (key == QLatin1Char('\n')) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
      QTest::keyClicks(QApplication::focusWidget(), QString(key));
    }
    QApplication::processEvents();
  }
}

// The field texts of a table row as dbfread reads the file, by field name.
std::map<std::string, std::string> RowReadBack(const std::filesystem::path& table,
                                               const std::string& abbrev) {
  std::istringstream lines(dbf::testing::RunScript("read_with_dbfread.py", table));
  std::string line;
  std::getline(lines, line);
  std::vector<std::string> names;
  for (std::istringstream header(line); std::getline(header, line, '|');)
    names.push_back(line.substr(0, line.find(' ')));
  while (std::getline(lines, line)) {
    std::map<std::string, std::string> row;
    std::istringstream values(line + "|");
    for (const std::string& name : names) std::getline(values, row[name], '|');
    if (row["ABREV"] == abbrev) return row;
  }
  ADD_FAILURE() << abbrev << " not in " << table;
  return {};
}

// Runs look while the next menu is open, then closes that menu.
void OnNextMenu(std::function<void()> look) {
  QTimer::singleShot(0, [look = std::move(look)] {
    look();
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
}

// Opens a menu of the window, as its menu bar does.
void OpenWindowMenu() {
  QMenu menu;
  menu.addAction(QStringLiteral("Archivo"));
  menu.exec(QPoint(0, 0));
}

std::string RowText(dbf::Table& table, const char* abbrev, const char* field) {
  EXPECT_TRUE(table.Locate("ABREV", dbf::Value(std::string(abbrev)))) << abbrev;
  return table.FieldByName(field).AsString();
}

std::string CodeText(const TimetableModel& model, const char* code) {
  std::array<char, kRestrictionTextSize> text{};
  RestrictionCodeToText(
      model, std::span<const char, kRestrictionCodeSize>(code, kRestrictionCodeSize), text);
  return std::string(FieldText(text.data(), text.size()));
}

class PrefEditorTest : public PrefPanelTest {
 protected:
  // The main window active (a closed menu may leave none so offscreen) and the focus in widget.
  void FocusOn(QWidget& widget) {
    docking.Window.activateWindow();
    widget.setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &widget);
  }

  // The teachers tab with ANA current and the editor shown, the focus on its grid.
  TFormPref& TeacherEditor(TMarcoDatos& frame) {
    TFormPref& form = EditorOn(frame, DataEntryPage::TabProfes);
    docking.Window.resize(900, 600);
    docking.Window.show();
    docking.Window.activateWindow();
    form.Grid()->setFocus();
    QApplication::processEvents();
    return form;
  }
};

TEST_F(PrefEditorTest, KeysSetCodesMoveOnAndSpaceCyclesInPlace) {
  model.Parameters.HalfHourMode = 1;
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = TeacherEditor(frame);
  ASSERT_EQ(form.Editor().Abbrev(), "ANA");
  EXPECT_TRUE(form.findChild<QWidget*>("Draw3DMacroPref")->isHidden());  // no macros
  model.Flags.DataModified = 0;
  struct Case {
    int Row, Column;
    QString Keys;
    char Shown;
    TableCell After;
  };
  const Case cases[] = {
      {1, 1, "X", 'x', {1, 2}},   // capitals are codes, and the cursor moves on
      {1, 2, "q", '.', {1, 3}},   // anything else is "."
      {2, 1, "  ", 'x', {2, 1}},  // space: "." -> "p" -> "x", the cursor stays
      {2, 1, "\n", 'x', {2, 2}},  // Enter takes it and moves on
      {1, 10, "o", 'o', {2, 1}},  // the last column leads to the next row
  };
  for (const Case& c : cases) {
    form.Grid()->SetActiveCell(c.Row, c.Column);
    Type(c.Keys);
    EXPECT_EQ(Shown(form, c.Row, c.Column), c.Shown) << c.Keys.toStdString();
    EXPECT_EQ(form.Grid()->ActiveCell(), c.After) << c.Keys.toStdString();
  }
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_EQ(form.Grid()->CellAttributesAt(1, 1).Background, QColor(255, 0, 0));

  frame.setFocus();  // the focus leaves the editor: the grid goes to the row and the model
  QApplication::processEvents();
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "CUAD1").substr(0, 3), "x.x");
  EXPECT_EQ(std::string(model.Teachers[kAna].Availability, 3), "x.x");
  EXPECT_EQ(model.Teachers[kAna].Availability[PrefCellIndex(0, 9, 6)], 'o');
}

TEST_F(PrefEditorTest, ACellThePrefTextSetsShowsItsCodeAndKeepsTheOwnValueUnder) {
  model.Parameters.PreferenceMacros = 1;
  model.Parameters.HalfHourMode = 1;
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = TeacherEditor(frame);
  form.Grid()->SetActiveCell(1, 1);
  Type("p");
  EXPECT_FALSE(form.findChild<QWidget*>("Draw3DMacroPref")->isHidden());

  form.PrefEdit()->setPlainText("Lx(0,2)");  // Monday, from 0:00 to 2:00: the first two hours
  form.EditPrefExit();
  EXPECT_EQ(Shown(form, 1, 1), 'x');
  EXPECT_EQ(Shown(form, 2, 2), 'x');
  EXPECT_EQ(Shown(form, 3, 1), '.');
  EXPECT_EQ(Shown(form, 1, 3), '.');  // Tuesday

  form.Grid()->setFocus();
  form.Grid()->SetActiveCell(1, 1);
  Type("o");  // typed over the text's code: undone
  EXPECT_EQ(Shown(form, 1, 1), 'x');
  EXPECT_EQ(form.Editor().OwnGrid()[0], 'p');

  form.PrefEdit()->setPlainText("");
  form.EditPrefExit();
  EXPECT_EQ(Shown(form, 1, 1), 'p');  // the own value shows again
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "PREF"), "");
}

TEST_F(PrefEditorTest, TheGridFieldsHoldTheWeekInTwoPartsAndReadBackIntoTheSameCells) {
  struct Case {
    int Days, Hours, Row, Column;
    std::size_t First, Second;
  };
  const Case cases[] = {{5, 6, 6, 10, 60, 0}, {7, 20, 20, 14, 200, 80}, {7, 20, 9, 8, 200, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Days) + " x " + std::to_string(c.Hours));
    model.Parameters.DaysPerWeek = c.Days;
    model.Parameters.HoursPerDay = c.Hours;
    model.Parameters.HalfHourMode = 1;
    std::fill_n(model.Teachers[kAna].Availability, kWeekCells, '.');
    delete docking.ToolWindow("FormPref");  // sized for the week, as the main window frees it
    TMarcoDatos& frame = MakeDockedFrame();
    TFormPref& form = EditorOn(frame, DataEntryPage::TabProfes);
    form.Editor().EndCellEdit(c.Row, c.Column, 'z', true);
    form.gridPrefExit();

    const int cell = PrefCellIndex(c.Row - 1, c.Column - 1, c.Hours);
    std::map<std::string, std::string> row = RowReadBack(dir.Path() / "prof.dbf", "ANA");
    const std::string week = row["CUAD1"] + row["CUAD2"];
    EXPECT_EQ(row["CUAD1"].size(), c.First);
    EXPECT_EQ(row["CUAD2"].size(), c.Second);
    EXPECT_EQ(week.find('z'), static_cast<std::size_t>(cell));

    form.Editor().Clear();
    frame.RefreshPrefPanel();
    EXPECT_EQ(Shown(form, c.Row, c.Column), 'z');
    EXPECT_EQ(form.Editor().OwnGrid()[cell], 'z');
  }
}

TEST_F(PrefEditorTest, WithoutHalfHoursOneColumnADayAndACodeFillsTheHour) {
  model.Parameters.HalfHourMode = 0;
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = TeacherEditor(frame);
  for (int column = 1; column <= 14; ++column)
    EXPECT_EQ(form.Grid()->IsColumnHiddenAt(column), column % 2 == 0 || column > 10) << column;
  form.Grid()->SetActiveCell(2, 3);
  Type("x");
  EXPECT_EQ(form.Grid()->ActiveCell(), (TableCell{2, 5}));
  const int cell = PrefCellIndex(1, 2, 6);
  EXPECT_EQ(form.Editor().OwnGrid()[cell], 'x');
  EXPECT_EQ(form.Editor().OwnGrid()[cell + 1], 'x');
}

// A line's hours typed in halves turn a whole-hour school to half hours while a teacher's grid is
// open: a click on a title of the lines orders them and runs the line checks. The cell typed
// before went back as the whole hour it showed, and the grid is laid out in half hours at once,
// as a new editor is.
TEST_F(PrefEditorTest, TheOpenGridFollowsTheWeekTurnedToHalfHours) {
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = TeacherEditor(frame);
  ASSERT_EQ(form.Editor().Abbrev(), "ANA");
  DataGrid& lines = *frame.Grid(DataEntryGrid::DBGridAsigProf);
  FocusOn(lines);
  lines.SetCurrentField("NHORAS");
  Type("3\"\n");                                          // Enter sets the cell
  ClickAt(TableGridSpot(*form.Grid(), TableCell{5, 5}));  // Wednesday, the fifth hour
  Type("  ");                                             // "." -> "p" -> "x"
  ASSERT_EQ(model.Parameters.HalfHourMode, 0);

  ClickAt(SectionSpot(*lines.horizontalHeader(), lines.Model().ColumnOf("NHORAS")));
  ASSERT_EQ(model.Parameters.HalfHourMode, 1);
  const int cell = PrefCellIndex(4, 4, 6);
  EXPECT_EQ(std::string(model.Teachers[kAna].Availability + cell, 2), "xx");
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "CUAD1").substr(cell, 2), "xx");
  PendingWorkList pending;
  const TFormPref fresh({model, dataMod, host, messages, pending, {}});
  EXPECT_EQ(form.Grid()->size(), fresh.Grid()->size());
  for (int column = 1; column <= kPrefGridDataColumns; ++column)
    EXPECT_EQ(form.Grid()->IsColumnHiddenAt(column), fresh.Grid()->IsColumnHiddenAt(column))
        << column;

  // A code typed now takes the half it is typed in, and the cursor the next half.
  ClickAt(TableGridSpot(*form.Grid(), TableCell{5, 6}));
  Type("p");
  EXPECT_EQ(form.Grid()->ActiveCell(), (TableCell{5, 7}));
  EXPECT_EQ(std::string(form.Editor().OwnGrid().data() + cell, 2), "xp");
}

// A menu leaves a cell of the grid being edited; its command runs the checks, which find a line
// of three and a half hours and turn the school to half hours: the cell goes back first, as the
// whole hour it showed, and the grid is laid out in half hours.
TEST_F(PrefEditorTest, ACellBeingEditedGoesBackAsTheWholeHourItShowedBeforeHalfHours) {
  SetFieldText(model.Assignments[0].Hours, "3\xBD");  // ANA's line, not checked yet
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = TeacherEditor(frame);
  ClickAt(TableGridSpot(*form.Grid(), TableCell{5, 5}));  // Wednesday, the fifth hour
  Type("  ");                                             // "." -> "p" -> "x", still open
  OnNextMenu([&] { frame.CheckAllData(); });
  OpenWindowMenu();
  ASSERT_EQ(model.Parameters.HalfHourMode, 1);
  EXPECT_FALSE(form.Grid()->IsColumnHiddenAt(6));
  frame.setFocus();  // the editor is left
  QApplication::processEvents();
  const int cell = PrefCellIndex(4, 4, 6);
  EXPECT_EQ(std::string(model.Teachers[kAna].Availability + cell, 2), "xx");
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "CUAD1").substr(cell, 2), "xx");
}

TEST_F(PrefEditorTest, ThePrefTextIsStoredCanonicalOrEmptyWhenUnreadable) {
  model.Parameters.PreferenceMacros = 1;
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = TeacherEditor(frame);
  struct Case {
    QString Typed;
    std::string Stored;
  };
  // Typed over the text, which a click on the week grid leaves.
  QPlainTextEdit& text = *form.PrefEdit();
  const auto typeOver = [&](const QString& typed) {
    ClickAt({text.viewport(), text.viewport()->rect().center()});
    ASSERT_EQ(QApplication::focusWidget(), &text);
    QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
    Type(typed);
  };
  const auto leave = [&] {
    ClickAt(TableGridSpot(*form.Grid(), TableCell{1, 1}));
    ASSERT_EQ(QApplication::focusWidget(), form.Grid());
  };
  const Case cases[] = {{"lx(1,2) mp(3,4)", "Lx(1,2)\r\nMp(3,4)"}, {"???", ""}};
  for (const Case& c : cases) {
    typeOver(c.Typed);
    leave();
    EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "PREF"), c.Stored) << c.Typed.toStdString();
    EXPECT_EQ(CodeText(model, model.Teachers[kAna].Restrictions), c.Stored);
    EXPECT_EQ(Utf8ToCp1252(StoredLines(form.PrefEdit()->toPlainText().toStdString())), c.Stored);
  }
  // A typed double quote is the half sign.
  typeOver("lx(0,1\")");
  EXPECT_EQ(text.toPlainText().toStdString(), "lx(0,1½)");
  leave();
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "PREF"), "Lx(0,1\xBD)");
}

// Ten rules typed close together fit the box, but not one under the other as they are stored:
// refused with a word, the typed text kept and nothing stored; nine are stored whole.
TEST_F(PrefEditorTest, APrefWhoseStoredFormDoesNotFitIsRefusedAndKeptAsTyped) {
  model.Parameters.PreferenceMacros = 1;
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = TeacherEditor(frame);
  const QString nine = "Lp(1,2)Mp(1,2)Xp(1,2)Jp(1,2)Vp(1,2)Lx(3,4)Mx(3,4)Xx(3,4)Jp(3,4)";
  form.PrefEdit()->clear();
  form.PrefEdit()->setFocus();
  Type(nine + "Vp(5,6)");
  form.EditPrefExit();
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Exclamation);
  EXPECT_EQ(form.PrefEdit()->toPlainText(), nine + "Vp(5,6)");
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "PREF"), "");
  EXPECT_EQ(CodeText(model, model.Teachers[kAna].Restrictions), "");

  form.PrefEdit()->setPlainText(nine);
  form.EditPrefExit();
  EXPECT_EQ(host.Messages.size(), 1u);
  const std::string stored = RowText(dataMod.TablaProf, "ANA", "PREF");
  EXPECT_EQ(stored.size(), 79u);
  EXPECT_EQ(CodeText(model, model.Teachers[kAna].Restrictions), stored);
  EXPECT_EQ(stored.substr(stored.size() - 7), "Jp(3,4)");
}

// The box holds 80 characters as stored: a key past them is refused, and nothing typed is cut.
TEST_F(PrefEditorTest, AFullPrefBoxRefusesMoreAndKeepsItsText) {
  model.Parameters.PreferenceMacros = 1;
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = TeacherEditor(frame);
  const QString full = QString("Lp(1,2) ").repeated(10);  // 80 characters
  form.PrefEdit()->setPlainText(full);
  form.PrefEdit()->setFocus();
  QTextCursor cursor = form.PrefEdit()->textCursor();
  cursor.setPosition(3);
  form.PrefEdit()->setTextCursor(cursor);
  Type("9");
  EXPECT_EQ(form.PrefEdit()->toPlainText(), full);
  EXPECT_EQ(form.PrefEdit()->textCursor().position(), 3);
}

TEST_F(PrefEditorTest, TheCountsLineOfATeacherAddsItsTeacherAssignmentHours) {
  // A line with an undetermined teacher gives LEN to 1A (level ESO, course 1): 3 hours, which
  // LUIS gives to one group of it.
  PutLine(3, kLen, kLuis);
  Assignment& open = model.Assignments[3];
  SetFieldText(open.TeacherAbbrev, "*");
  open.Teacher = kOpen;
  SetFieldText(open.Hours, "3");
  SetFieldText(open.SessionPattern, "111");
  TeacherAssignment& shared = model.TeacherAssignments[0];
  shared = TeacherAssignment{};
  shared.Id = 0;
  shared.Subject = kLen;
  SetFieldText(shared.SubjectAbbrev, "LEN");
  SetFieldText(shared.Level, "ESO");
  SetFieldText(shared.Course, "1");
  shared.Teachers[0] = kLuis;
  SetFieldText(shared.TeacherAbbrevs[0], "LUIS");
  shared.GroupCounts[0] = 1;
  for (int k = 1; k < kTeachersPerAssignment; ++k) shared.Teachers[k] = kNone;
  model.TeacherAssignmentCount = 1;
  SetFieldText(model.Teachers[kLuis].Name, Utf8ToCp1252("Luis Pérez"));
  model.Teachers[kLuis].Availability[0] = 'x';

  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = EditorOn(frame, DataEntryPage::TabProfes);
  GoTo(dataMod.TablaProf, "ABREV", "LUIS");
  EXPECT_EQ(form.Editor().Abbrev(), "LUIS");
  EXPECT_EQ(form.NameLine().toStdString(), Cp1252ToUtf8("LUIS >> Luis P\xE9rez"));
  // Its line of 4 hours and 3 hours of the teacher assignment; 59 usable half-hours.
  EXPECT_EQ(form.CountsLine().toStdString(), "Tot:7.0 Real:7.0 Disp:29.5 ");
}

TEST_F(PrefEditorTest, AnEditThenARowChangeLandsInTheLoadedRowOnly) {
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = EditorOn(frame, DataEntryPage::TabProfes);
  ASSERT_EQ(form.Editor().Abbrev(), "ANA");
  form.Editor().EndCellEdit(1, 1, 'x', false);
  form.Grid()->OnEditDone(1, 2, "z");
  form.PrefEdit()->setPlainText("Jx(1,1)");
  model.Flags.DataModified = 0;
  GoTo(dataMod.TablaProf, "ABREV", "LUIS");  // the row changes before the editor is left

  EXPECT_EQ(form.Editor().Abbrev(), "LUIS");
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "CUAD1").substr(0, 2), "xz");
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "PREF"), "Jx(1,1)");
  EXPECT_EQ(RowText(dataMod.TablaProf, "LUIS", "CUAD1").substr(0, 2), "..");
  EXPECT_EQ(RowText(dataMod.TablaProf, "LUIS", "PREF"), "");
  EXPECT_EQ(CodeText(model, model.Teachers[kAna].Restrictions), "Jx(1,1)");
  EXPECT_EQ(CodeText(model, model.Teachers[kLuis].Restrictions), "");
  EXPECT_EQ(model.Flags.DataModified, 1);
}

TEST_F(PrefEditorTest, APendingEditGoesToItsRowWhenTheEditorIsHiddenOrFreed) {
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = EditorOn(frame, DataEntryPage::TabProfes);
  form.PrefEdit()->setPlainText("Lp(0,1)");
  frame.ChangePage(DataEntryPage::TabNomAsg);  // a tab click takes no focus
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "PREF"), "Lp(0,1)");

  frame.ChangePage(DataEntryPage::TabProfes);
  GoTo(dataMod.TablaProf, "ABREV", "LUIS");
  frame.FormPref()->Grid()->OnEditDone(1, 1, "x");
  QPointer<TFormPref> freed = frame.FormPref();
  freed->close();  // as the main window closes its tool windows before freeing them
  delete freed.data();
  EXPECT_EQ(RowText(dataMod.TablaProf, "LUIS", "CUAD1").substr(0, 1), "x");
  EXPECT_EQ(frame.FormPref(), nullptr);
}

TEST_F(PrefEditorTest, AWindowMenuTakesTheEditsBackButTheBoxOwnMenuDoesNot) {
  model.Parameters.PreferenceMacros = 1;
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = TeacherEditor(frame);
  ASSERT_EQ(form.Editor().Abbrev(), "ANA");
  QPlainTextEdit& text = *form.PrefEdit();
  FocusOn(text);
  QTest::keyClicks(&text, "1\"");
  EXPECT_EQ(text.toPlainText(), QString::fromUtf8("1½"));  // the half sign
  text.setPlainText("Jx(1,1)");

  // The box's own menu leaves the focus in the box: the text stays pending.
  std::string whileOpen = "?";
  OnNextMenu([&] { whileOpen = CodeText(model, model.Teachers[kAna].Restrictions); });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), text.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(text.viewport(), &event);
  EXPECT_EQ(whileOpen, "");

  // A menu of the window takes the keyboard: the text and the grid go back as it opens.
  FocusOn(text);
  text.setPlainText("Jx(2,2)");
  OnNextMenu([&] { whileOpen = CodeText(model, model.Teachers[kAna].Restrictions); });
  OpenWindowMenu();
  EXPECT_EQ(whileOpen, "Jx(2,2)");

  FocusOn(*form.Grid());
  form.Grid()->OnEditDone(1, 1, "x");
  char cell = '?';
  OnNextMenu([&] { cell = model.Teachers[kAna].Availability[0]; });
  OpenWindowMenu();
  EXPECT_EQ(cell, 'x');
}

// Tab and Shift+Tab leave the box, as a click elsewhere does: the macro applies, and no tab
// character is typed into it.
TEST_F(PrefEditorTest, TabAndShiftTabLeaveTheMacroBoxAndApplyIt) {
  model.Parameters.PreferenceMacros = 1;
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = TeacherEditor(frame);
  QPlainTextEdit& text = *form.PrefEdit();
  for (const auto& [key, macro] :
       {std::pair{Qt::Key_Tab, "Jx(1,1)"}, std::pair{Qt::Key_Backtab, "Vp(2,3)"}}) {
    SCOPED_TRACE(macro);
    FocusOn(text);
    text.selectAll();
    QTest::keyClicks(&text, macro);
    QTest::keyClick(&text, key);
    EXPECT_NE(QApplication::focusWidget(), &text);
    EXPECT_FALSE(text.toPlainText().contains(QLatin1Char('\t')));
    EXPECT_EQ(CodeText(model, model.Teachers[kAna].Restrictions), macro);
    EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "PREF"), macro);
  }
}

TEST_F(PrefEditorTest, TwoEqualLinesOnTheAssignmentsTabStayApart) {
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = EditorOn(frame, DataEntryPage::TabAsig);
  frame.Grid(DataEntryGrid::DBGridAsig)->SetCurrentField("ASIG");
  ASSERT_TRUE(dataMod.TablaAsig.Locate("ID", dbf::Value(2.0)));
  frame.RefreshPrefPanel();
  ASSERT_EQ(form.Editor().Kind(), PrefKind::Line);
  EXPECT_EQ(form.Editor().Line(), 2);
  EXPECT_EQ(form.NameLine().toStdString(), "MAT >> ");

  form.PrefEdit()->setPlainText("Vz(2,3)");
  form.EditPrefExit();
  EXPECT_EQ(CodeText(model, model.Assignments[2].Restrictions), "Vz(2,3)");
  EXPECT_EQ(CodeText(model, model.Assignments[0].Restrictions), "");
  ASSERT_TRUE(dataMod.TablaAsig.Locate("ID", dbf::Value(2.0)));
  EXPECT_EQ(dataMod.TablaAsig.FieldByName("PREF").AsString(), "Vz(2,3)");
  ASSERT_TRUE(dataMod.TablaAsig.Locate("ID", dbf::Value(0.0)));
  EXPECT_EQ(dataMod.TablaAsig.FieldByName("PREF").AsString(), "");
  // The panel follows the lines' row: back on line 2.
  ASSERT_TRUE(dataMod.TablaAsig.Locate("ID", dbf::Value(2.0)));
  EXPECT_EQ(form.Editor().Line(), 2);
  // Its 4 hours, and the week but Friday's third hour.
  EXPECT_EQ(form.CountsLine().toStdString(), "Tot:4.0 Real:4.0 Disp:29.0 ");

  // The line's grid is its merged availability, read only.
  EXPECT_EQ(Shown(form, 3, 9), 'z');  // Friday, the third hour
  form.Editor().EndCellEdit(3, 9, '.', false);
  EXPECT_EQ(Shown(form, 3, 9), 'z');
  docking.Window.show();
  docking.Window.activateWindow();
  form.Grid()->setFocus();
  QApplication::processEvents();
  form.Grid()->SetActiveCell(3, 9);
  model.Flags.DataModified = 0;
  {
    TextRefusals refusals;
    Type("o");  // refused with a beep
    EXPECT_EQ(refusals.Seen.size(), 1u);
  }
  EXPECT_EQ(Shown(form, 3, 9), 'z');
  EXPECT_EQ(model.Flags.DataModified, 0);

  // The group column shows the line's group, read through the groups' list.
  frame.Grid(DataEntryGrid::DBGridAsig)->SetCurrentField("GRUP");
  frame.RefreshPrefPanel();
  EXPECT_EQ(form.Editor().Kind(), PrefKind::Group);
  EXPECT_EQ(form.Editor().Abbrev(), "1A");
  EXPECT_EQ(form.Editor().Source().Table, &dataMod.TablaGrupList);
  EXPECT_EQ(frame.MasterTable(), nullptr);
  form.Grid()->OnEditDone(1, 3, "p");  // Tuesday's first hour, both halves without half hours
  form.gridPrefExit();
  EXPECT_EQ(RowText(dataMod.TablaGrup, "1A", "CUAD1").substr(12, 2), "pp");
  EXPECT_EQ(model.Groups[0].Availability[12], 'p');
}

TEST_F(PrefEditorTest, ANewTeacherRowOpensAnEmptyGridThatItsRowKeeps) {
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = EditorOn(frame, DataEntryPage::TabProfes);
  ASSERT_TRUE(dataMod.TablaProf.Append());  // the row hook posts the row and reloads the editor
  EXPECT_EQ(form.Editor().Kind(), PrefKind::Teacher);
  const std::string abbrev = form.Editor().Abbrev();
  EXPECT_EQ(abbrev, dataMod.TablaProf.FieldByName("N").AsString());
  EXPECT_EQ(Shown(form, 1, 1), '.');
  form.Grid()->OnEditDone(1, 1, "z");
  form.gridPrefExit();
  EXPECT_EQ(RowText(dataMod.TablaProf, abbrev.c_str(), "CUAD1").substr(0, 2), "zz");
  const int32_t slot = FindResourceByAbbrev(model.Teachers, abbrev, -1);
  ASSERT_LT(slot, kResourceCapacity);
  EXPECT_EQ(model.Teachers[slot].Availability[0], 'z');
}

TEST_F(PrefEditorTest, APrefTypedOnTheCrossTableChangesNoRowAndReachesTheTableOnLeaving) {
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = EditorOn(frame, DataEntryPage::TabPGA);
  frame.SetPGAPrefLine(1);
  ASSERT_EQ(form.Editor().Line(), 1);
  EXPECT_EQ(form.Editor().Source().Table, nullptr);
  model.Flags.DataModified = 0;
  form.PrefEdit()->setPlainText("Mx(1,1)");
  form.EditPrefExit();
  EXPECT_EQ(CodeText(model, model.Assignments[1].Restrictions), "Mx(1,1)");
  EXPECT_EQ(Column(dataMod.TablaAsig, "PREF"), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(model.Flags.DataModified, 1);

  form.PrefEdit()->setPlainText("Mx(1,1)\nXp(2,2)");  // typed, not yet left
  frame.ChangePage(DataEntryPage::TabAsig);
  ASSERT_TRUE(dataMod.TablaAsig.Locate("ID", dbf::Value(1.0)));
  EXPECT_EQ(dataMod.TablaAsig.FieldByName("PREF").AsString(), "Mx(1,1)\r\nXp(2,2)");
}

TEST_F(PrefEditorTest, TheClipboardCarriesGridAndTextToAnotherTeacher) {
  TMarcoDatos& frame = MakeDockedFrame();
  TFormPref& form = EditorOn(frame, DataEntryPage::TabProfes);
  form.Editor().EndCellEdit(1, 1, 'x', false);
  form.PrefEdit()->setPlainText("Lp(3,3)");
  form.EditPrefExit();
  form.BCortarClick();
  EXPECT_EQ(Shown(form, 1, 1), '.');
  GoTo(dataMod.TablaProf, "ABREV", "LUIS");  // the cut goes to ANA's row
  form.BPegarClick();
  GoTo(dataMod.TablaProf, "ABREV", "ANA");
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "CUAD1").substr(0, 1), ".");
  EXPECT_EQ(RowText(dataMod.TablaProf, "ANA", "PREF"), "");
  EXPECT_EQ(RowText(dataMod.TablaProf, "LUIS", "CUAD1").substr(0, 1), "x");
  EXPECT_EQ(RowText(dataMod.TablaProf, "LUIS", "PREF"), "Lp(3,3)");
}

}  // namespace
}  // namespace zuriplan::testing
