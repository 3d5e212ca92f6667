// What is typed and left open in the running program, then the program is closed or saved: every
// close ends the edit and asks as "Salir" does, and a save posts the rows in edit, so that the
// screen, the work tables and the file agree afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dataentry/data_entry_frame.h"
#include "dataentry/entity_pages.h"
#include "model/lookups.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/draw_grid.h"
#include "platform/ui/field_text.h"
#include "platform/ui/field_widgets.h"
#include "platform/ui/lookup_combo.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pressing_program.h"
#include "tests/support/sample_opened.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

class TypedThenLeftTest : public PressingProgramTest {
 protected:
  void SetUp() override {
    frame = OpenSampleShown(form, host, sample);
    ASSERT_NE(frame, nullptr);
  }

  // The edit of a teacher's field on "Profes.", with the focus, after a click into it.
  FieldEdit* TeacherEdit(const std::string& field) {
    frame->ChangePage(DataEntryPage::TabProfes);
    QApplication::processEvents();
    for (FieldEdit* edit : frame->findChild<QWidget*>("TabProfes")->findChildren<FieldEdit*>())
      if (edit->Binding().Field() == field) {
        QTest::mouseClick(edit, Qt::LeftButton);
        return edit;
      }
    ADD_FAILURE() << "no edit of " << field;
    return nullptr;
  }
  // Types text over what the edit shows, with no Enter or Tab after it.
  static void TypeOver(FieldEdit* edit, const char* text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QString::fromUtf8(text));
  }
  void Press(const char* button) {
    QTest::mouseClick(form.findChild<QToolButton*>(button), Qt::LeftButton);
    QApplication::processEvents();
  }
  void PressNavigator(NavigatorButton button) {
    QTest::mouseClick(frame->findChild<DataNavigator*>("wwDBNavigator1")->Button(button),
                      Qt::LeftButton);
    QApplication::processEvents();
  }
  bool FileHolds(const std::string& text) const {
    return FileBytes(sample).find(Utf8ToCp1252(text)) != std::string::npos;
  }

  std::filesystem::path sample = folder.Path() / "EJEMPLO.DAT";
  TMarcoDatos* frame = nullptr;
};

// The window manager's close (its close button, Alt+F4) with a value typed and left open: the
// value is ended as Enter ends it, the save question comes, and its "Sí" writes the value.
struct ClosedCase {
  const char* Name;
  const char* Typed;
  char Where;  // 'S' LEN's "Nombre" cell on "Nombres de asig", 'A' a teacher's ABREV, 'C' "Coment."
};

class WindowClosedTest : public TypedThenLeftTest,
                         public ::testing::WithParamInterface<ClosedCase> {};

TEST_P(WindowClosedTest, TheValueTypedIsEndedAndTheSaveAsked) {
  const ClosedCase& c = GetParam();
  ASSERT_FALSE(FileHolds(c.Typed));
  if (c.Where == 'S') {
    frame->ChangePage(DataEntryPage::TabNomAsg);
    auto* grid = frame->findChild<DataGrid*>("DBGridNomAsg");
    ASSERT_TRUE(dataMod.TablaNomAsg.Locate("ABREV", dbf::Value(std::string("LEN"))));
    grid->setFocus();
    grid->SetCurrentField("NOMBRE");
    // The first key opens the cell's editor, which takes the others.
    for (const QChar key : QString::fromUtf8(c.Typed))
      QTest::keyClicks(QApplication::focusWidget(), QString(key));
    ASSERT_TRUE(grid->IsEditing());
  } else if (c.Where == 'A') {
    TypeOver(TeacherEdit("ABREV"), c.Typed);
  } else {
    frame->ChangePage(DataEntryPage::TabComent);
    auto* memo = frame->findChild<QPlainTextEdit*>("MemoComent");
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClicks(memo, QString::fromUtf8(c.Typed));
  }
  host.Answers.push_back(MessageResult::Yes);

  QCloseEvent close;  // as the window manager sends it to the window
  QApplication::sendEvent(form.windowHandle(), &close);

  EXPECT_TRUE(close.isAccepted());
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Archivo actual (EJEMPLO) ha sido modificado. ¿Salvar?");
  EXPECT_TRUE(FileHolds(c.Typed));
}

INSTANTIATE_TEST_SUITE_P(Edits, WindowClosedTest,
                         ::testing::Values(ClosedCase{"SubjectNameCell", "Zzprueba", 'S'},
                                           ClosedCase{"TeacherAbbreviation", "ZQX", 'A'},
                                           ClosedCase{"Comment", "Zz comentario", 'C'}),
                         [](const ::testing::TestParamInfo<ClosedCase>& info) {
                           return std::string(info.param.Name);
                         });

// A teacher's name typed without Tab, the tool bar's "Salvar datos", then the navigator's cancel:
// the save posted the row, so the cancel takes nothing back, and nothing is left to save.
TEST_F(TypedThenLeftTest, WhatASaveWroteACancelDoesNotTakeBack) {
  FieldEdit* name = TeacherEdit("NOMBRE");
  const int teacher = static_cast<int>(dataMod.TablaProf.FieldByName("ID").AsInteger());
  TypeOver(name, "Zz Nuevo Nombre");

  Press("SpeedButton3");
  PressNavigator(NavigatorButton::Cancel);

  EXPECT_EQ(name->text().toStdString(), "Zz Nuevo Nombre");
  EXPECT_EQ(dataMod.TablaProf.State(), dbf::TableState::Browse);
  EXPECT_EQ(dataMod.TablaProf.FieldByName("NOMBRE").AsString(), "Zz Nuevo Nombre");
  EXPECT_EQ(FieldText(form.Model().Teachers[teacher].Name), "Zz Nuevo Nombre");
  EXPECT_EQ(form.Model().Flags.DataModified, 0);
  EXPECT_TRUE(FileHolds("Zz Nuevo Nombre"));
}

// A new subject-name row started by Down on the last row, nothing typed into it, then "Salvar
// datos": the row is dropped, not saved as a blank line.
TEST_F(TypedThenLeftTest, ASaveDropsANewRowLeftBlank) {
  frame->ChangePage(DataEntryPage::TabNomAsg);
  auto* grid = frame->findChild<DataGrid*>("DBGridNomAsg");
  dbf::Table& names = dataMod.TablaNomAsg;
  const int rows = names.RecordCount();
  const auto subjects = [this] {
    const std::vector<SubjectName>& records = form.Model().SubjectNames;
    return std::count_if(records.begin(), records.end(),
                         [](const SubjectName& n) { return n.Id != kNone; });
  };
  const auto subjectsBefore = subjects();
  ASSERT_TRUE(names.Last());
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Down);
  ASSERT_EQ(names.State(), dbf::TableState::Insert);

  Press("SpeedButton3");

  EXPECT_EQ(names.State(), dbf::TableState::Browse);
  EXPECT_EQ(names.RecordCount(), rows);
  EXPECT_EQ(subjects(), subjectsBefore);
}

// A row the table refuses to post (another cursor deleted it meanwhile): the save stops with
// the reason, writes nothing, and the data set stays modified.
TEST_F(TypedThenLeftTest, ARefusedPostStopsTheSave) {
  TypeOver(TeacherEdit("NOMBRE"), "Zz Nuevo Nombre");
  const std::string abbrev = dataMod.TablaProf.FieldByName("ABREV").AsString();
  dbf::Table other(dataMod.Session());
  other.SetDatabaseName(dataMod.TablaProf.DatabaseName());
  other.SetTableName(dataMod.TablaProf.TableName());
  other.Open();
  ASSERT_TRUE(other.Locate("ABREV", dbf::Value(abbrev)));
  ASSERT_TRUE(other.Delete());
  const std::string before = FileBytes(sample);

  Press("SpeedButton3");

  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text,
            "No se pudo escribir EJEMPLO: la tabla prof.dbf no admitió el cambio");
  EXPECT_EQ(FileBytes(sample), before);
  EXPECT_EQ(form.Model().Flags.DataModified, 1);
}

// --- A cell typed into and left open, by every way out a user has.

// The kind of editor a grid's cell opens.
enum class EditorKind { Text, Lookup, List, Spin };

const char* KindName(EditorKind kind) {
  constexpr const char* kNames[] = {"text", "look-up", "list", "spin box"};
  return kNames[static_cast<int>(kind)];
}

EditorKind KindOf(const FieldEditor* editor) {
  if (editor == nullptr) return EditorKind::Text;
  switch (editor->kind) {
    case FieldEditor::Kind::List:
      return EditorKind::List;
    case FieldEditor::Kind::Spin:
      return EditorKind::Spin;
    case FieldEditor::Kind::Custom:
      break;
  }
  return EditorKind::Lookup;
}

// What a text cell takes, by its field: a value no row of the sample holds there. A grid whose
// first text cell is another field needs its row here.
struct TypedText {
  const char* Field;
  const char* Text;
};
constexpr TypedText kTypedTexts[] = {{"ABREV", "ZZQ"}, {"EDIFICIO", "7"}};

// The first cell of each editor kind that a user can type into, on an editable grid of a tab.
struct TypedCell {
  DataEntryPage Page;
  std::string Grid;
  std::string Field;
  EditorKind Kind;
};

std::string Describe(const TypedCell& cell) {
  return cell.Grid + " " + cell.Field + " (" + KindName(cell.Kind) + ")";
}

// A way out of an open cell editor, as the user takes it; false when the tab offers none.
// How many ways out WaysOut lists.
constexpr size_t kWaysOut = 8;

struct WayOut {
  const char* Name;
  std::function<bool(DataGrid& grid)> Leave;
  bool Saves = false;  // the way out saves the data file itself
};

// Which line (true: a new one) and which way out, so that the cases run side by side.
class CellLeftTest : public TypedThenLeftTest,
                     public ::testing::WithParamInterface<std::tuple<bool, int>> {
 protected:
  // Every editable grid of every tab, as the running frame shows it, and one cell of each kind
  // of editor it opens.
  std::vector<TypedCell> TypedCells() {
    std::vector<TypedCell> cells;
    for (int page = 0; page <= static_cast<int>(DataEntryPage::TabComent); ++page) {
      frame->ChangePage(static_cast<DataEntryPage>(page));
      QApplication::processEvents();
      for (DataGrid* grid : frame->findChildren<DataGrid*>()) {
        if (!grid->isVisible() || grid->Options().ReadOnly || !grid->Table().Active() ||
            grid->Table().ReadOnly())
          continue;
        for (int column = 0; column < grid->Model().columnCount(); ++column) {
          const std::string field = grid->Model().ColumnField(column).Name;
          const QModelIndex cell = grid->Model().index(0, column);
          if (field == "N" || !(grid->Model().flags(cell) & Qt::ItemIsEditable)) continue;
          const EditorKind kind = KindOf(grid->EditorOf(field));
          const bool seen = std::ranges::any_of(cells, [&](const TypedCell& c) {
            return c.Grid == grid->objectName().toStdString() && c.Kind == kind;
          });
          if (!seen)
            cells.push_back(
                {static_cast<DataEntryPage>(page), grid->objectName().toStdString(), field, kind});
        }
      }
    }
    return cells;
  }

  // Every way out of the frame's grids, each taken as the user takes it: a click, a key, a
  // command of the window.
  std::vector<WayOut> WaysOut() {
    return {
        {"another tab",
         [this](DataGrid&) {
           QTabWidget& tabs = Tabs();
           const int other = tabs.currentIndex() == 0 ? 1 : 0;
           ClickAt(TabSpot(tabs, other));
           QApplication::processEvents();
           return tabs.currentIndex() == other;
         }},
        {"the solution's timetable",
         [this](DataGrid&) {
           QWidget* solution = form.SolutionFrameWidget(0);
           for (DrawGrid* timetable : solution->findChildren<DrawGrid*>()) {
             if (!timetable->isVisible()) continue;
             QTest::mouseClick(timetable->viewport(), Qt::LeftButton, {},
                               timetable->CellRect({1, 1}).center());
             QApplication::processEvents();
             return QApplication::focusWidget() == timetable;
           }
           ADD_FAILURE() << "no timetable shown";
           return false;
         }},
        {"a box of the tab",
         [this](DataGrid& grid) {
           for (FieldEdit* box : Tabs().currentWidget()->findChildren<FieldEdit*>()) {
             if (!box->isVisible() || !box->isEnabled() || grid.isAncestorOf(box)) continue;
             QTest::mouseClick(box, Qt::LeftButton);
             QApplication::processEvents();
             return true;
           }
           return false;
         }},
        {"the navigator",
         [this](DataGrid&) {
           for (DataNavigator* navigator : Tabs().currentWidget()->findChildren<DataNavigator*>()) {
             if (!navigator->isVisible()) continue;
             QTest::mouseClick(navigator->Button(NavigatorButton::Next), Qt::LeftButton);
             QApplication::processEvents();
             return true;
           }
           return false;
         }},
        {"the tool bar's save",
         [this](DataGrid&) {
           Press("SpeedButton3");
           return true;
         },
         true},
        {"the menu's save",
         [this](DataGrid&) {
           // The menu opened from its title in the menu bar, then its item chosen.
           auto* item = form.findChild<QAction*>("MSalvarDatos");
           // The menu bar's title of the menu that holds the item, through its sub-menus.
           const std::function<bool(QMenu*)> holds = [&](QMenu* menu) {
             return std::ranges::any_of(menu->actions(), [&](QAction* action) {
               return action == item || (action->menu() != nullptr && holds(action->menu()));
             });
           };
           for (QMenuBar* bar : form.findChildren<QMenuBar*>())
             for (QAction* title : bar->actions()) {
               if (!bar->isVisible() || title->menu() == nullptr || !holds(title->menu())) continue;
               QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
               QApplication::processEvents();
               title->menu()->hide();
               item->trigger();
               QApplication::processEvents();
               return true;
             }
           ADD_FAILURE() << "no menu holds MSalvarDatos";
           return false;
         },
         true},
        {"the find window",
         [this](DataGrid&) {
           if (!form.findChild<QAction*>("MBuscar")->isEnabled()) return false;
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::ControlModifier);
           QApplication::processEvents();
           auto* find = frame->findChild<QWidget*>("FormBuscar");
           return find != nullptr && find->isVisible();
         }},
        {"the window's close button",
         [this](DataGrid&) {
           host.Answers.push_back(MessageResult::Yes);
           QCloseEvent close;
           QApplication::sendEvent(form.windowHandle(), &close);
           return close.isAccepted();
         },
         true},
    };
  }

  QTabWidget& Tabs() const { return *frame->findChild<QTabWidget*>("PageControl"); }

  // A fresh copy of the sample, opened, on the cell's tab with its grid's first row current.
  DataGrid& Reopen(const TypedCell& cell) {
    std::filesystem::copy_file(std::filesystem::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT",
                               sample, std::filesystem::copy_options::overwrite_existing);
    host.FileChoices.push_back(sample.string());
    host.Answers.push_back(MessageResult::No);  // the data set read back is not judged
    form.FileOpen();
    host.Answers.clear();
    // After the close button, the window is shown again as the program starts it.
    ShowAsOpened(form);
    form.activateWindow();
    frame = form.findChild<TMarcoDatos*>("MarcoDatos");
    frame->ChangePage(cell.Page);
    QApplication::processEvents();
    auto* grid = frame->findChild<DataGrid*>(QString::fromStdString(cell.Grid));
    EXPECT_TRUE(grid->Table().First());
    return *grid;
  }

  // A value the cell takes that its row does not hold yet.
  std::string ValueFor(DataGrid& grid, const TypedCell& cell) {
    const std::string stored = FieldText(grid.Table(), cell.Field).toStdString();
    std::vector<std::string> choices;
    const FieldEditor* editor = grid.EditorOf(cell.Field);
    switch (cell.Kind) {
      case EditorKind::Text:
        for (const TypedText& typed : kTypedTexts)
          if (cell.Field == typed.Field) choices.push_back(typed.Text);
        break;
      case EditorKind::List:
        for (const QString& item : editor->Items)
          if (!item.trimmed().isEmpty()) choices.push_back(item.toStdString());
        break;
      case EditorKind::Spin:
        for (int value = editor->Minimum; value <= editor->Maximum; ++value)
          choices.push_back(std::to_string(value));
        break;
      case EditorKind::Lookup: {
        std::unique_ptr<QWidget> made(editor->Make(nullptr));
        QComboBox* box = qobject_cast<LookupCombo*>(made.get())->Box();
        for (int item = 0; item < box->count(); ++item)
          choices.push_back(box->itemData(item).toString().toStdString());
        break;
      }
    }
    std::erase(choices, stored);
    if (choices.empty()) {
      ADD_FAILURE() << "nothing to type into " << Describe(cell);
      return {};
    }
    return choices.back();
  }

  // A click on the cell of the grid's current row, then the keys, one at a time, where the focus
  // is: the first opens the cell's editor, which is left open.
  static void TypeIntoCell(DataGrid& grid, const std::string& field, const std::string& text) {
    const int row = std::max(grid.Model().CurrentRow(), 0);
    ClickAt(CellSpot(grid, row, grid.Model().ColumnOf(field)));
    TypeAtFocus(QString::fromStdString(text));
  }

  // Whether the file's table of the grid holds a row with every value, as the program reads the
  // file again.
  bool SavedRowHolds(const DataGrid& grid,
                     const std::vector<std::pair<std::string, std::string>>& values) {
    dbf::Table rows(dataMod.Session());
    rows.SetDatabaseName(grid.Table().DatabaseName());
    rows.SetTableName(grid.Table().TableName());
    // Nothing is left to save; a value that came after the save is refused at the question.
    EXPECT_EQ(form.Model().Flags.DataModified, 0) << "modified after the save";
    if (form.Model().Flags.DataModified != 0) host.Answers.push_back(MessageResult::No);
    host.FileChoices.push_back(sample.string());
    form.FileOpen();  // the frame and its grids go with the data set
    host.Answers.clear();
    rows.Open();
    for (int row = 0; row < rows.RecordCount(); ++row) {
      rows.MoveTo(row);
      if (std::ranges::all_of(values, [&](const auto& value) {
            return FieldText(rows, value.first).toStdString() == value.second;
          }))
        return true;
    }
    return false;
  }
};

// Every cell kind of every editable grid, on a line of the sample and on a new line, typed and
// left open by every way out: the file saved then read again holds the whole line as typed.
TEST_P(CellLeftTest, WhatACellHoldsWhenLeftReachesTheFile) {
  const auto [newLine, wayIndex] = GetParam();
  const std::vector<WayOut> ways = WaysOut();
  ASSERT_EQ(ways.size(), kWaysOut) << "a way out added: count it in kWaysOut";
  const WayOut& way = ways[wayIndex];
  const std::vector<TypedCell> cells = TypedCells();
  ASSERT_GE(cells.size(), 8u);
  for (const TypedCell& cell : cells) {
    SCOPED_TRACE(Describe(cell) + (newLine ? " on a new line" : "") + ", left by " + way.Name);
    DataGrid& grid = Reopen(cell);
    std::vector<std::pair<std::string, std::string>> typed;
    if (newLine) {
      ASSERT_TRUE(grid.Table().Last());
      grid.setFocus();
      QTest::keyClick(&grid, Qt::Key_Down);
      ASSERT_EQ(grid.Table().State(), dbf::TableState::Insert);
      // The grid's other kinds first, each ended as the next cell is clicked.
      for (const TypedCell& other : cells)
        if (other.Grid == cell.Grid && other.Kind != cell.Kind) {
          typed.emplace_back(other.Field, ValueFor(grid, other));
          TypeIntoCell(grid, other.Field, typed.back().second);
        }
    } else {
      typed.emplace_back("ID", FieldText(grid.Table(), "ID").toStdString());
    }
    typed.emplace_back(cell.Field, ValueFor(grid, cell));
    TypeIntoCell(grid, cell.Field, typed.back().second);
    ASSERT_TRUE(grid.IsEditing());

    if (!way.Leave(grid)) continue;
    if (!way.Saves) Press("SpeedButton3");

    EXPECT_TRUE(SavedRowHolds(grid, typed));
  }
}

INSTANTIATE_TEST_SUITE_P(LinesAndWaysOut, CellLeftTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Range(0, static_cast<int>(kWaysOut))));

}  // namespace
}  // namespace zuriplan::testing
