// The data-entry frame shown in a window on the small school, driven by the events a timetabler
// sends: what is typed into its edits, grids and cross table, then posted or cancelled, is what
// the model and the work tables keep.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "dataentry/cross_table_page.h"
#include "dataentry/entity_pages.h"
#include "model/data_file_writer.h"
#include "model/lookups.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/field_widgets.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/lookup_search_dialog.h"
#include "platform/ui/table_grid.h"
#include "tests/dataentry/data_entry_frame_fixture.h"
#include "tests/dataentry/dbf_rows.h"
#include "tests/support/text_refusals.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

class TypedValuesTest : public DataEntryFrameTest {
 protected:
  // The fixture owns the frame, not the window it is shown in.
  ~TypedValuesTest() override {
    if (frame != nullptr) frame->setParent(nullptr);
  }

  TMarcoDatos& ShowFrame() {
    frame = &MakeFrame(0);
    auto* layout = new QVBoxLayout(&top);
    layout->addWidget(frame);
    top.resize(1000, 700);
    top.show();
    top.activateWindow();
    QApplication::processEvents();
    return *frame;
  }

  // The edit of a field on an entity tab.
  FieldEdit* EditOf(ResourceKind kind, const std::string& field) {
    QWidget* page = top.findChild<QWidget*>(EntityPageOf(kind).Name);
    for (FieldEdit* edit : page->findChildren<FieldEdit*>())
      if (edit->Binding().Field() == field) return edit;
    ADD_FAILURE() << "no edit of " << field;
    return nullptr;
  }
  DataNavigator* NavigatorOf(ResourceKind kind) {
    return top.findChild<DataNavigator*>(EntityPageOf(kind).Navigator);
  }

  // Replaces an edit's text as the user does: a click into it, select all, the keys.
  static void TypeOver(QLineEdit* edit, const char* text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QString::fromUtf8(text));
  }

  // Another program's text pasted where the focus is, with Ctrl+V.
  static void PasteAtFocus(const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  }

  // The current teacher's name on "Profesores", typed over with text.
  struct TeacherNameBox {
    std::string Teacher;  // the teacher's abbreviation
    FieldEdit* Name;
  };
  TeacherNameBox TypeOverTeacherName(TMarcoDatos& shown, const char* text) {
    shown.ChangePage(DataEntryPage::TabProfes);
    QApplication::processEvents();
    FieldEdit* name = EditOf(ResourceKind::Teacher, "NOMBRE");
    TeacherNameBox box{dataMod.TablaProf.FieldByName("ABREV").AsString(), name};
    TypeOver(name, text);
    return box;
  }

  // The teacher's name left with Tab and its row posted.
  void PostTeacherName(FieldEdit* name) {
    QTest::keyClick(name, Qt::Key_Tab);
    QTest::mouseClick(NavigatorOf(ResourceKind::Teacher)->Button(NavigatorButton::Post),
                      Qt::LeftButton);
  }

  // LEN's name cell on "Nombres de asig", its editor opened by typing text.
  void TypeIntoSubjectName(TMarcoDatos& shown, const QString& text) {
    shown.ChangePage(DataEntryPage::TabNomAsg);
    GoTo(dataMod.TablaNomAsg, "ABREV", "LEN");
    auto* grid = top.findChild<DataGrid*>("DBGridNomAsg");
    grid->setFocus();
    grid->SetCurrentField("NOMBRE");
    TypeAtFocus(text);
  }

  std::vector<DbfRow> Rows(const char* file) {
    return ReadWithDbfread((dir.Path() / file).string());
  }

  // The data comment, holding text, with the cursor at its end.
  QPlainTextEdit* CommentAtEnd(TMarcoDatos& shown, const char* text) {
    shown.ChangePage(DataEntryPage::TabComent);
    auto* memo = top.findChild<QPlainTextEdit*>("MemoComent");
    memo->setPlainText(QString::fromUtf8(text));
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    return memo;
  }

  // What the tables on disk name teacher and the subject LEN.
  void ExpectStoredNames(const std::string& teacher, const char* teacherName,
                         const char* subjectName) {
    for (const DbfRow& row : Rows("Prof.dbf")) {
      if (row.at("ABREV") == teacher) {
        EXPECT_EQ(row.at("NOMBRE"), teacherName);
      }
    }
    for (const DbfRow& row : Rows("NomAsg.dbf")) {
      if (row.at("ABREV") == "LEN") {
        EXPECT_EQ(row.at("NOMBRE"), subjectName);
      }
    }
  }

  QWidget top;
  TMarcoDatos* frame = nullptr;
};

// What the model and the two line tables hold, to compare before and after an edit.
struct Snapshot {
  std::string Model;
  std::vector<DbfRow> Lines;
  std::vector<DbfRow> TeacherAssignments;
};

// A field typed over: a teacher's, group's or room's in its edit, then Tab and the navigator's
// cancel or post; a subject name's in its grid, then Tab and Escape or a move to the next row.
struct EditCase {
  char Kind;  // 'P', 'G', 'A', or 'S' for subject names
  const char* Field;
  const char* Was;
  const char* Typed;
  std::vector<std::string> Columns;  // where the lines and teacher assignments carry it
  bool Cancel;
};

class EditOutcomeTest : public TypedValuesTest, public ::testing::WithParamInterface<EditCase> {
 protected:
  Snapshot Take() {
    return {EncodeDataFile(model), WithoutNumbers(Rows("asig.dbf")), Rows("AsigProf.DBF")};
  }
  // N numbers the rows of the view last shown, not the data.
  static std::vector<DbfRow> WithoutNumbers(std::vector<DbfRow> rows) {
    for (DbfRow& row : rows) row.erase("N");
    return rows;
  }

  // The rows with one abbreviation renamed in the given columns (a prefix names PR1..PR10).
  static std::vector<DbfRow> Renamed(std::vector<DbfRow> rows, const EditCase& c) {
    for (DbfRow& row : rows)
      for (auto& [name, value] : row)
        for (const std::string& column : c.Columns)
          if (value == c.Was && name.rfind(column, 0) == 0) value = c.Typed;
    return rows;
  }

  static ResourceKind KindOf(char kind) {
    return kind == 'P'   ? ResourceKind::Teacher
           : kind == 'G' ? ResourceKind::Group
                         : ResourceKind::Room;
  }
};

TEST_P(EditOutcomeTest, ACancelLeavesModelAndTablesAsBeforeAPostCarriesTheValue) {
  const EditCase& c = GetParam();
  TMarcoDatos& shown = ShowFrame();
  if (c.Kind == 'S') {
    GoTo(dataMod.TablaNomAsg, "ABREV", "LEN");
  } else {
    shown.ChangePage(EntityPageOf(KindOf(c.Kind)).Page);
  }
  QApplication::processEvents();
  const Snapshot before = Take();

  if (c.Kind == 'S') {
    auto* grid = top.findChild<DataGrid*>("DBGridNomAsg");
    grid->setFocus();
    grid->SetCurrentField(c.Field);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QString::fromUtf8(c.Typed));
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    // The next cell's editor is open: Escape closes it, a second cancels the row.
    for (int key = 0; key < (c.Cancel ? 2 : 1); ++key) {
      QTest::keyClick(QApplication::focusWidget(), c.Cancel ? Qt::Key_Escape : Qt::Key_Down);
      QApplication::processEvents();
    }
  } else {
    FieldEdit* edit = EditOf(KindOf(c.Kind), c.Field);
    ASSERT_NE(edit, nullptr);
    TypeOver(edit, c.Typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    DataNavigator* navigator = NavigatorOf(KindOf(c.Kind));
    QTest::mouseClick(navigator->Button(c.Cancel ? NavigatorButton::Cancel : NavigatorButton::Post),
                      Qt::LeftButton);
    EXPECT_EQ(edit->text().toStdString(), c.Cancel ? c.Was : c.Typed);
  }
  QApplication::processEvents();

  const Snapshot after = Take();
  if (c.Cancel) {
    EXPECT_EQ(after.Lines, before.Lines);
    EXPECT_EQ(after.TeacherAssignments, before.TeacherAssignments);
    EXPECT_TRUE(after.Model == before.Model) << "the model kept the cancelled value";
  } else {
    EXPECT_EQ(after.Lines, Renamed(before.Lines, c));
    EXPECT_EQ(after.TeacherAssignments, Renamed(before.TeacherAssignments, c));
    EXPECT_FALSE(after.Model == before.Model) << "the posted value never reached the model";
  }
}

std::vector<EditCase> EditCases() {
  const std::vector<EditCase> fields{
      {'P', "ABREV", "ANA", "ANAX", {"PROF", "PR"}, false},
      {'P', "NOMBRE", "", "Ana Ruiz", {}, false},
      {'G', "ABREV", "1A", "1AX", {"GRUP"}, false},
      {'G', "GRUPO", "A", "C", {}, false},
      {'A', "ABREV", "AU1", "AU1X", {"AULA"}, false},
      {'A', "NOMBRE", "", "Aula uno", {}, false},
      {'S', "ABREV", "LEN", "LENX", {"ASIG"}, false},
      {'S', "NOMBRE", "", "Lengua", {}, false},
  };
  std::vector<EditCase> cases;
  for (const bool cancel : {true, false})
    for (EditCase c : fields) {
      c.Cancel = cancel;
      cases.push_back(c);
    }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(KindFieldAndEnd, EditOutcomeTest, ::testing::ValuesIn(EditCases()),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                           return std::string(1, info.param.Kind) + info.param.Field +
                                  (info.param.Cancel ? "Cancelled" : "Posted");
                         });

// A value typed into a teacher's edit, then a navigator button that takes no focus: the value is
// posted before the row moves, and post and cancel are offered as soon as it is typed.
TEST_F(TypedValuesTest, WhatIsTypedIsPostedBeforeTheNavigatorMovesTheRow) {
  TMarcoDatos& shown = ShowFrame();
  shown.ChangePage(DataEntryPage::TabProfes);
  QApplication::processEvents();
  dbf::Table& teachers = dataMod.TablaProf;
  ASSERT_TRUE(teachers.First());
  const std::string first = teachers.FieldByName("ABREV").AsString();
  const int slot = static_cast<int>(teachers.FieldByName("ID").AsInteger());
  DataNavigator* navigator = NavigatorOf(ResourceKind::Teacher);
  EXPECT_FALSE(navigator->Button(NavigatorButton::Post)->isEnabled());

  FieldEdit* hours = EditOf(ResourceKind::Teacher, "MAXHDIA");
  TypeOver(hours, "4");
  EXPECT_TRUE(navigator->Button(NavigatorButton::Post)->isEnabled());
  EXPECT_TRUE(navigator->Button(NavigatorButton::Cancel)->isEnabled());
  QTest::mouseClick(navigator->Button(NavigatorButton::Next), Qt::LeftButton);
  EXPECT_NE(teachers.FieldByName("ABREV").AsString(), first);
  EXPECT_EQ(model.Teachers[slot].MaxHours, 4);
  for (const DbfRow& row : Rows("Prof.dbf"))
    if (row.at("ABREV") == first) {
      EXPECT_EQ(row.at("MAXHDIA"), "4");
    }
}

// A cell of a grid typed over and left open: a navigator's button or a look-up search, neither of
// which takes the focus from it, finds the value set, as Enter sets it, as it is pressed, before
// it acts (the move of a row would set it too, later). A click on another tab takes the focus
// as it is pressed, and the cell, left, is set then. The value stays in the line once the rows
// shown have changed.
struct PendingCellCase {
  const char* Name;
  DataEntryPage Page;
  const char* Grid;
  const char* Field;  // of the grid's current row, typed over
  const char* Typed;
  const char* File;                         // where the row lies, found by its ID
  std::optional<NavigatorButton> Button{};  // else a click on the tab TabAsigProf
  bool FromLast = false;                    // the teachers' last row is current first
};

class PendingCellTest : public TypedValuesTest,
                        public ::testing::WithParamInterface<PendingCellCase> {};

TEST_P(PendingCellTest, TheCellIsSetBeforeTheRowsShownChange) {
  const PendingCellCase& c = GetParam();
  // The search dialog picks the other teacher.
  execDialog = [](QDialog& dialog) {
    if (auto* search = dynamic_cast<LookupSearchDialog*>(&dialog))
      search->SelectKey(QStringLiteral("LUIS"));
    return static_cast<int>(QDialog::Accepted);
  };
  TMarcoDatos& shown = ShowFrame();
  shown.ChangePage(c.Page);
  if (c.FromLast) {
    QTest::mouseClick(NavigatorOf(ResourceKind::Teacher)->Button(NavigatorButton::Last),
                      Qt::LeftButton);
  }
  QApplication::processEvents();
  auto* grid = top.findChild<DataGrid*>(c.Grid);
  ASSERT_NE(grid, nullptr);
  grid->setFocus();
  grid->SetCurrentField(c.Field);
  const std::string id = grid->Table().FieldByName("ID").AsString();
  for (const QChar key : QString::fromUtf8(c.Typed))  // to the grid, then to its editor
    QTest::keyClicks(QApplication::focusWidget(), QString(key));
  ASSERT_TRUE(grid->IsEditing());

  std::optional<std::string> setWhenPressed;  // the cell's field as the press arrives, once closed
  // The tab bar has had the focus, if only until the grid of the cell it closed took it back.
  bool tabFocused = false;
  bool tabFocusedWhenPressed = false;
  const auto pressed = [&] {
    tabFocusedWhenPressed = tabFocused;
    if (!grid->IsEditing()) setWhenPressed = grid->Table().FieldByName(c.Field).AsString();
  };
  if (c.Button) {
    QToolButton* button = NavigatorOf(ResourceKind::Teacher)->Button(*c.Button);
    ASSERT_TRUE(button->isEnabled());
    QObject::connect(button, &QToolButton::pressed, pressed);
    QTest::mouseClick(button, Qt::LeftButton);
  } else {
    QTabBar* tabs = top.findChild<QTabWidget*>("PageControl")->tabBar();
    const QMetaObject::Connection focus = QObject::connect(
        qApp, &QApplication::focusChanged,
        [&](QWidget* old, QWidget* now) { tabFocused |= old == tabs || now == tabs; });
    QObject::connect(tabs, &QTabBar::tabBarClicked, pressed);
    QTest::mouseClick(tabs, Qt::LeftButton, {},
                      tabs->tabRect(static_cast<int>(DataEntryPage::TabAsig)).center());
    QObject::disconnect(focus);
    EXPECT_TRUE(tabFocusedWhenPressed) << "the tab took no focus from the cell";
  }
  QApplication::processEvents();
  EXPECT_EQ(setWhenPressed, std::optional<std::string>(c.Typed))
      << "the command was pressed on an open cell";
  shown.ChangePage(DataEntryPage::TabComent);  // every table posted and read
  bool found = false;
  for (const DbfRow& row : Rows(c.File))
    if (row.at("ID") == id) {
      found = true;
      EXPECT_EQ(row.at(c.Field), c.Typed);
    }
  EXPECT_TRUE(found) << "no row " << id;
}

INSTANTIATE_TEST_SUITE_P(
    GridAndCommand, PendingCellTest,
    ::testing::Values(PendingCellCase{"TeacherNext", DataEntryPage::TabProfes, "DBGridAsigProf",
                                      "NHORAS", "7", "asig.dbf", NavigatorButton::Next},
                      PendingCellCase{"TeacherNextPage", DataEntryPage::TabProfes, "DBGridAsigProf",
                                      "NHORAS", "7", "asig.dbf", NavigatorButton::NextPage},
                      PendingCellCase{"TeacherLast", DataEntryPage::TabProfes, "DBGridAsigProf",
                                      "NHORAS", "7", "asig.dbf", NavigatorButton::Last},
                      PendingCellCase{"TeacherFirst", DataEntryPage::TabProfes, "DBGridAsigProf",
                                      "NHORAS", "7", "asig.dbf", NavigatorButton::First, true},
                      PendingCellCase{"TeacherPrior", DataEntryPage::TabProfes, "DBGridAsigProf",
                                      "NHORAS", "7", "asig.dbf", NavigatorButton::Prior, true},
                      PendingCellCase{"TeacherPriorPage", DataEntryPage::TabProfes,
                                      "DBGridAsigProf", "NHORAS", "7", "asig.dbf",
                                      NavigatorButton::PriorPage, true},
                      PendingCellCase{"TeacherInsert", DataEntryPage::TabProfes, "DBGridAsigProf",
                                      "NHORAS", "7", "asig.dbf", NavigatorButton::Insert},
                      PendingCellCase{"TeacherSearch", DataEntryPage::TabProfes, "DBGridAsigProf",
                                      "NHORAS", "7", "asig.dbf", NavigatorButton::Search},
                      PendingCellCase{"TeacherLinesTab", DataEntryPage::TabProfes, "DBGridAsigProf",
                                      "SESI", "1111", "asig.dbf"},
                      PendingCellCase{"GroupLinesTab", DataEntryPage::TabGrupos, "DBGridAsigGrup",
                                      "NHORAS", "7", "asig.dbf"},
                      PendingCellCase{"RoomLinesTab", DataEntryPage::TabAulas, "DBGridAsigAula",
                                      "NHORAS", "7", "asig.dbf"},
                      PendingCellCase{"AllLinesTab", DataEntryPage::TabAsig, "DBGridAsig", "SESI",
                                      "1111", "asig.dbf"},
                      PendingCellCase{"SubjectNamesTab", DataEntryPage::TabNomAsg, "DBGridNomAsg",
                                      "NOMBRE", "Zzprueba", "Nomasg.dbf"}),
    [](const ::testing::TestParamInfo<PendingCellCase>& info) {
      return std::string(info.param.Name);
    });

// Escape in a teacher's, group's or room's edit takes back what was typed there before anything
// was carried anywhere: the edit shows the value it showed, and the model and the tables are as
// they were; what is typed is carried once the edit is left, never key by key.
TEST_F(TypedValuesTest, EscapeInAnEditTakesBackWhatWasTypedAndNothingIsCarriedKeyByKey) {
  const struct {
    ResourceKind Kind;
    const char* Was;
  } kinds[] = {
      {ResourceKind::Teacher, "ANA"}, {ResourceKind::Group, "1A"}, {ResourceKind::Room, "AU1"}};
  TMarcoDatos& shown = ShowFrame();
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.Was);
    shown.ChangePage(EntityPageOf(k.Kind).Page);
    QApplication::processEvents();
    const std::string model0 = EncodeDataFile(model);
    const std::vector<DbfRow> lines = Rows("asig.dbf");
    FieldEdit* edit = EditOf(k.Kind, "ABREV");
    ASSERT_NE(edit, nullptr);
    TypeOver(edit, "ZZZ");
    // Typed, not yet carried.
    EXPECT_TRUE(EncodeDataFile(model) == model0);
    EXPECT_EQ(Rows("asig.dbf"), lines);
    EXPECT_TRUE(NavigatorOf(k.Kind)->Button(NavigatorButton::Cancel)->isEnabled());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text().toStdString(), k.Was);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(EncodeDataFile(model) == model0) << "the model took what Escape took back";
    EXPECT_EQ(Rows("asig.dbf"), lines);
  }
}

// Letters typed into a number edit are refused at the key; a name takes no more than its field.
TEST_F(TypedValuesTest, ANumberEditRefusesALetterAndANameItsFieldCannotHold) {
  TMarcoDatos& shown = ShowFrame();
  shown.ChangePage(DataEntryPage::TabProfes);
  QApplication::processEvents();
  FieldEdit* hours = EditOf(ResourceKind::Teacher, "MAXHDIA");
  TypeOver(hours, "4x");
  EXPECT_EQ(hours->text(), "4");
  FieldEdit* abbrev = EditOf(ResourceKind::Teacher, "ABREV");
  TypeOver(abbrev, "ABCDEFGHIJ");
  EXPECT_EQ(abbrev->text().size(), dataMod.TablaProf.FieldByName("ABREV").Def().Width);
}

// Left clicks on the cells and the headings of the cross table go to the cell clicked.
TEST_F(TypedValuesTest, ClicksOnTheCrossTableSelectTheCellClicked) {
  TMarcoDatos& shown = ShowFrame();
  shown.ChangePage(DataEntryPage::TabPGA);
  QApplication::processEvents();
  TCrossTablePage& page = *shown.CrossTablePage();
  TableGrid& grid = *page.OvcTablePGA;
  const auto centreOf = [&grid](TableCell cell) {
    for (int row = 0; row < grid.model()->rowCount(); ++row)
      for (int column = 0; column < grid.model()->columnCount(); ++column) {
        const QModelIndex index = grid.model()->index(row, column);
        if (grid.CellOf(index) == cell) return grid.visualRect(index).center();
      }
    ADD_FAILURE() << "no cell " << cell.Row << "," << cell.Column;
    return QPoint();
  };
  for (int click = 0; click < 2; ++click)  // the first only returns to the table
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centreOf({2, 1}));
  EXPECT_EQ(grid.ActiveCell(), (TableCell{2, 1}));
  EXPECT_EQ(page.wwDBLookupComboDlgAsig2->Text(), "LEN");
  QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(grid.columnViewportPosition(0) + 5, 5));
  QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(5, grid.rowViewportPosition(0) + 5));
}

// A key typed on a look-up cell of the lines grid opens its box with the key in place of the
// cell's text, in a box wide enough to show it; the room column shows a key in capitals whole.
TEST_F(TypedValuesTest, TypingOverALookUpCellReplacesItsText) {
  TMarcoDatos& shown = ShowFrame();
  shown.ChangePage(DataEntryPage::TabAsig);
  QApplication::processEvents();
  auto* grid = top.findChild<DataGrid*>("DBGridAsig");
  dbf::Table& lines = dataMod.TablaAsig;
  const struct {
    const char* Field;
    const char* Typed;
  } cells[] = {{"GRUP", "X"}, {"ASIG", "LEN"}, {"AULA", "A101"}};
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.Field);
    GoTo(lines, "ID", "0");
    grid->setFocus();
    grid->SetCurrentField(cell.Field);
    for (const QChar key : QString::fromUtf8(cell.Typed))  // to the grid, then to its editor
      QTest::keyClicks(QApplication::focusWidget(), QString(key));
    QApplication::processEvents();
    auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    QLineEdit* editor = box->lineEdit();
    EXPECT_EQ(editor->text().toStdString(), cell.Typed);
    // The box's text area shows the whole key beside its arrow and search button.
    EXPECT_GE(editor->width(), editor->fontMetrics().horizontalAdvance(editor->text()));
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(lines.FieldByName(cell.Field).AsString(), cell.Typed);
  }
  grid->SetCurrentField("AULA");
  EXPECT_GT(grid->columnWidth(grid->currentIndex().column()),
            grid->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")));
}

// The frame activated again while the groups tab is shown: leaving the tab by a click on another
// checks the groups, and a group without a level is found.
TEST_F(TypedValuesTest, LeavingATabAfterAnActivationChecksThatTab) {
  SetFieldText(model.Groups[0].Level(), Resource::kLevelSize, "");
  TMarcoDatos& shown = ShowFrame();
  shown.ChangePage(DataEntryPage::TabGrupos);
  shown.FormDeactivate();
  shown.FormActivate();
  QTabBar* tabs = top.findChild<QTabWidget*>("PageControl")->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {},
                    tabs->tabRect(static_cast<int>(DataEntryPage::TabAulas)).center());
  QApplication::processEvents();
  EXPECT_EQ(shown.ActivePage(), DataEntryPage::TabAulas);
  EXPECT_EQ(model.Flags.ErrorsFound, 1);
  bool groupFound = false;
  for (const DbfRow& row : Rows("Errores.dbf")) groupFound |= row.at("TABLA") == "GRUPOS";
  EXPECT_TRUE(groupFound);
}

// The comment holds 1190 bytes: a full comment refuses a key and a paste, keeping its text and
// cursor; what was typed is kept whole when the tab is left.
TEST_F(TypedValuesTest, AFullCommentRefusesMoreLosingNothing) {
  TMarcoDatos& shown = ShowFrame();
  shown.ChangePage(DataEntryPage::TabComent);
  auto* memo = top.findChild<QPlainTextEdit*>("MemoComent");
  const QString full = QString(1189, QLatin1Char('a')) + QLatin1Char('z');
  memo->setPlainText(full);
  memo->setFocus();
  QTextCursor cursor = memo->textCursor();
  cursor.setPosition(5);
  memo->setTextCursor(cursor);
  QTest::keyClicks(memo, "b");
  QApplication::clipboard()->setText(QStringLiteral("xyz"));
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo->toPlainText(), full);
  EXPECT_EQ(memo->textCursor().position(), 5);

  QTest::keyClick(memo, Qt::Key_Backspace);
  QTest::keyClicks(memo, "b");
  shown.ChangePage(DataEntryPage::TabNomAsg);
  const std::string stored(FieldText(model.DataComment.data(), model.DataComment.size()));
  EXPECT_EQ(stored.size(), 1190u);
  EXPECT_EQ(stored.substr(3, 3), "aba");
  EXPECT_EQ(stored.back(), 'z');
}

// The cross table's hours and sessions boxes take what the grids take, '"' being the half sign;
// the building's box takes no letter Windows-1252 has no byte for.
TEST_F(TypedValuesTest, TheCrossTablesSideFieldsTakeTheHalfSignAndWhatIsStored) {
  TMarcoDatos& shown = ShowFrame();
  shown.ChangePage(DataEntryPage::TabPGA);
  QApplication::processEvents();
  TCrossTablePage& page = *shown.CrossTablePage();
  const struct {
    QLineEdit* Edit;
    const char* Typed;
    const char* Shown;
  } cases[] = {{page.EdNHoras, "1\"a9", "1½"},
               {page.EdSesion, "1\"1\"", "1½1½"},
               {page.EdSesicon, "(1\")", "(1½)"},
               {page.EdEdificio, "Ł", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    c.Edit->setFocus();
    c.Edit->clear();
    TypeInto(c.Edit, QString::fromUtf8(c.Typed));
    EXPECT_EQ(c.Edit->text(), QString::fromUtf8(c.Shown));
  }
}

// A new data set: the subject-name tab offers a row, and what is typed into it is kept.
TEST_F(TypedValuesTest, TheOfferedFirstSubjectRowTakesWhatIsTyped) {
  for (SubjectName& subject : model.SubjectNames) subject.Id = kNone;
  model.SubjectNameCount = 0;
  TMarcoDatos& shown = ShowFrame();
  auto* grid = top.findChild<DataGrid*>("DBGridNomAsg");
  ASSERT_EQ(grid->model()->rowCount(), 1);
  grid->SetCurrentField("ABREV");
  const QModelIndex cell = grid->currentIndex();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  for (const QChar key : QStringLiteral("MAT"))
    QTest::keyClicks(QApplication::focusWidget(), QString(key));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  shown.ChangePage(DataEntryPage::TabProfes);
  const std::vector<DbfRow> rows = Rows("NomAsg.dbf");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("ABREV"), "MAT");
  EXPECT_NE(FindSubjectName(model, "MAT", -1), kNone);
}

// Subject names typed row by row: Down on the last row begins a row in the column the cursor was
// in, or, from the row number's column, which the frame fills, in the first that takes typing; so
// each value typed goes into a row of its own and none is lost.
struct BegunRowCase {
  const char* Name;
  const char* Clicked;  // the last row's column clicked before Down
  const char* BegunIn;  // where the new row's cursor stands, and what is typed there
  std::vector<std::string> Typed;
};

class BegunRowTest : public TypedValuesTest, public ::testing::WithParamInterface<BegunRowCase> {};

TEST_P(BegunRowTest, SubjectRowsBegunByDownTakeWhatIsTyped) {
  const BegunRowCase& c = GetParam();
  TMarcoDatos& shown = ShowFrame();
  auto* grid = top.findChild<DataGrid*>("DBGridNomAsg");
  const int last = grid->model()->rowCount() - 1;
  ClickAt(CellSpot(*grid, last, grid->Model().ColumnOf(c.Clicked)));
  for (const std::string& typed : c.Typed) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(grid->CurrentField(), c.BegunIn);
    for (const QChar key : QString::fromStdString(typed))  // to the grid, then to its editor
      QTest::keyClicks(QApplication::focusWidget(), QString(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();  // the editor's Enter commits through a queued call
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);  // back from the next column
  }
  shown.ChangePage(DataEntryPage::TabProfes);
  std::vector<std::string> stored;
  for (const DbfRow& row : Rows("NomAsg.dbf")) stored.push_back(row.at(c.BegunIn));
  ASSERT_GE(stored.size(), c.Typed.size());
  EXPECT_EQ(std::vector<std::string>(stored.end() - static_cast<std::ptrdiff_t>(c.Typed.size()),
                                     stored.end()),
            c.Typed);
}

INSTANTIATE_TEST_SUITE_P(
    ColumnClicked, BegunRowTest,
    ::testing::Values(BegunRowCase{"Name", "NOMBRE", "NOMBRE", {"Lexico", "Musica"}},
                      BegunRowCase{"RowNumber", "N", "ABREV", {"LEX", "MUX"}}),
    [](const ::testing::TestParamInfo<BegunRowCase>& info) {
      return std::string(info.param.Name);
    });

// A letter Windows-1252 has no byte for is refused at the key, typed or pasted, wherever the data
// entry stores a text: a teacher's edit, a subject's grid cell, the data comment. What was there
// stays, and no "?" reaches the tables or the model.
TEST_F(TypedValuesTest, ALetterTheFileCannotHoldIsRefusedTypedOrPasted) {
  const auto type = [](const char* text) { TypeAtFocus(QString::fromUtf8(text)); };
  const auto paste = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  };
  QApplication::clipboard()->setText(QString::fromUtf8("Ćw"));
  TMarcoDatos& shown = ShowFrame();

  const auto [teacher, name] = TypeOverTeacherName(shown, "");
  type("Łukasz ");
  paste();
  type("Ćwik");
  EXPECT_EQ(name->text(), "ukasz wik");
  QTest::keyClick(name, Qt::Key_Tab);
  QTest::mouseClick(NavigatorOf(ResourceKind::Teacher)->Button(NavigatorButton::Post),
                    Qt::LeftButton);

  shown.ChangePage(DataEntryPage::TabNomAsg);
  GoTo(dataMod.TablaNomAsg, "ABREV", "LEN");
  auto* grid = top.findChild<DataGrid*>("DBGridNomAsg");
  grid->setFocus();
  grid->SetCurrentField("NOMBRE");
  type("Ştiinţe şi muzică");
  paste();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

  QPlainTextEdit* memo = CommentAtEnd(shown, "abc");
  type("Ł");
  paste();
  type("d");
  EXPECT_EQ(memo->toPlainText(), "abcd");
  shown.ChangePage(DataEntryPage::TabProfes);

  ExpectStoredNames(teacher, "ukasz wik", "tiine i muzic");
  EXPECT_EQ(FieldText(model.DataComment.data(), model.DataComment.size()), "abcd");
}

// A zero character would end the stored text there, and a tab or a line break would split a
// line of the text exports: a paste bringing one into a teacher's name or a subject's name cell
// is refused whole with the beep, and the name stays as it was, in the box and in the file. The
// comment memo keeps its line breaks, and refuses the zero character.
TEST_F(TypedValuesTest, AZeroOrAControlCharacterIsRefusedInAOneLineBoxAndAZeroInAMemo) {
  TMarcoDatos& shown = ShowFrame();
  const QString zero = QString::fromUtf16(u"ab\0cd", 5);
  const auto [teacher, name] = TypeOverTeacherName(shown, "Ana");
  for (const QString& pasted :
       {zero, QStringLiteral("a\tb"), QStringLiteral("a\nb"), QStringLiteral("a\rb")}) {
    SCOPED_TRACE(pasted.toStdString());
    TextRefusals refusals;
    PasteAtFocus(pasted);
    EXPECT_EQ(name->text(), "Ana");
    ASSERT_EQ(refusals.Seen.size(), 1u);
    EXPECT_EQ(refusals.Seen[0].Box, name);
  }
  PostTeacherName(name);

  TypeIntoSubjectName(shown, QStringLiteral("Len"));
  {
    TextRefusals refusals;
    PasteAtFocus(zero);
    EXPECT_EQ(refusals.Seen.size(), 1u);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

  QPlainTextEdit* memo = CommentAtEnd(shown, "abc");
  {
    TextRefusals refusals;
    PasteAtFocus(zero);
    EXPECT_EQ(refusals.Seen.size(), 1u);
  }
  PasteAtFocus(QStringLiteral("\nd"));
  EXPECT_EQ(memo->toPlainText(), "abc\nd");
  shown.ChangePage(DataEntryPage::TabProfes);

  ExpectStoredNames(teacher, "Ana", "Len");
}

// A name copied from a spreadsheet's cell ends in a line break, and another program may write
// "é" as "e" and a combining accent: pasted into a teacher's name, a subject's name cell and the
// comment memo, the letters are composed and the one-line boxes drop the one line break that
// ends the paste; the memo keeps it. The names reach the file so.
TEST_F(TypedValuesTest, APasteFromAnotherProgramIsComposedAndLosesItsTrailingLineBreak) {
  TMarcoDatos& shown = ShowFrame();
  const auto [teacher, name] = TypeOverTeacherName(shown, "");
  PasteAtFocus(QString::fromUtf8("Jose\u0301 Pe\u0301rez\r\n"));
  EXPECT_EQ(name->text(), QString::fromUtf8("José Pérez"));
  PostTeacherName(name);

  TypeIntoSubjectName(shown, QStringLiteral("L"));
  PasteAtFocus(QString::fromUtf8("engua espan\u0303ola\n"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

  QPlainTextEdit* memo = CommentAtEnd(shown, "abc");
  PasteAtFocus(QString::fromUtf8("\nJose\u0301\n"));
  EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("abc\nJosé\n"));
  shown.ChangePage(DataEntryPage::TabProfes);

  ExpectStoredNames(teacher, "José Pérez", "Lengua española");
  EXPECT_EQ(FieldText(model.DataComment.data(), model.DataComment.size()), "abc\r\nJos\xE9\r\n");
}

// A paste the box still refuses, in a one-line box, a grid's cell or a memo, is told once, in a
// message naming the field and the character it cannot keep; the box keeps what it showed. A
// paste over the box's whole text is told as a paste too, shorter than that text or beginning
// with it, and so is a paste of one character into an empty box, which a key could have brought.
TEST_F(TypedValuesTest, ARefusedPasteNamesTheCharacter) {
  enum class Before { AtEnd, AllSelected, Emptied };  // the box's text before the paste
  struct Case {
    const char* Box;
    Before Shown;
    const char16_t* Pasted;
    std::size_t Length;
    const char* Named;
  };
  using enum Before;
  const Case cases[] = {
      {"name", AtEnd, u"\u0141ukasz\n", 7, "«Ł» (U+0141)"},
      {"name", AtEnd, u"Ana\n\n", 5, "el salto de línea"},  // only the one that ends it is dropped
      {"name", AtEnd, u"Ana\r\n\r\n", 7, "el retorno de carro"},
      {"name", AllSelected, u"\u2603z", 2, "«☃» (U+2603)"},
      {"name", AllSelected, u"Ana\u2603", 4, "«☃» (U+2603)"},
      {"name", Emptied, u"\u2603", 1, "«☃» (U+2603)"},
      {"cell", AtEnd, u"a\tb", 3, "el tabulador"},
      {"cell", AllSelected, u"\u2603z", 2, "«☃» (U+2603)"},
      {"cell", AllSelected, u"L\u2603", 2, "«☃» (U+2603)"},
      {"cell", Emptied, u"\u2603", 1, "«☃» (U+2603)"},
      {"memo", AtEnd, u"a\0b", 3, "el carácter nulo"},
      {"memo", AtEnd, u"x\u0301y", 3, "(U+0301)"},  // x has no composed form
      {"memo", AllSelected, u"\u2603z", 2, "«☃» (U+2603)"},
      {"memo", AllSelected, u"abc\u2603", 4, "«☃» (U+2603)"},
      {"memo", Emptied, u"\u2603", 1, "«☃» (U+2603)"},
  };
  TMarcoDatos& shown = ShowFrame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Box) + " " + c.Named);
    QString before;
    if (std::string(c.Box) == "name") {
      shown.ChangePage(DataEntryPage::TabProfes);
      TypeOver(EditOf(ResourceKind::Teacher, "NOMBRE"), "Ana");
      before = QStringLiteral("Ana");
    } else if (std::string(c.Box) == "cell") {
      TypeIntoSubjectName(shown, QStringLiteral("L"));
      before = QStringLiteral("L");
    } else {
      CommentAtEnd(shown, "abc");
      before = QStringLiteral("abc");
    }
    QWidget* box = QApplication::focusWidget();
    if (c.Shown != AtEnd) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (c.Shown == Emptied) {
      QTest::keyClick(box, Qt::Key_Delete);
      before.clear();
    }
    TextRefusals refusals;
    PasteAtFocus(QString::fromUtf16(c.Pasted, static_cast<qsizetype>(c.Length)));
    ASSERT_EQ(refusals.Seen.size(), 1u);
    EXPECT_EQ(refusals.Seen[0].Box, box);
    EXPECT_TRUE(refusals.Seen[0].Message.contains(QString::fromUtf8(c.Named)))
        << refusals.Seen[0].Message.toStdString();
    const auto* edit = qobject_cast<QLineEdit*>(box);
    EXPECT_EQ(edit != nullptr ? edit->text() : qobject_cast<QPlainTextEdit*>(box)->toPlainText(),
              before);
    QTest::keyClick(box, Qt::Key_Escape);
  }
}

// The connections grid shows only while some connection has lines: the small school has none.
TEST_F(TypedValuesTest, TheConnectionsGridIsHiddenWithoutConnections) {
  TMarcoDatos& shown = ShowFrame();
  shown.ChangePage(DataEntryPage::TabConex);
  EXPECT_TRUE(dataMod.TablaConex.IsEmpty());
  EXPECT_TRUE(top.findChild<DataGrid*>("DBGridConex")->isHidden());
}

}  // namespace
}  // namespace zuriplan::testing
