// Every grid of the data-entry windows that edits a field the work tables name an in-grid editor
// for, crossed with that field: the grids and their columns are read from the windows, the
// editors expected from the tables' definitions. The editor that opens on a cell, through the
// user's clicks and keys, is the named one with its choices or range; nothing outside them
// reaches the table; and a stored value outside them, opened and left with Enter, stays. Every
// list and spin box, whatever it edits, left without a choice writes nothing and marks nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dataentry/add_group_form.h"
#include "dataentry/template_frame.h"
#include "model/connections.h"
#include "platform/text/ascii_case.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/field_text.h"
#include "platform/ui/lookup_combo.h"
#include "tests/dataentry/template_fixture.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

// Typed over a stored value outside the choices (Stored), each then Enter: a text outside the
// choices, which the field never takes (Refused), and one of them (Taken), which it then holds
// as Holds. A look-up keeps what is typed, as the data checks judge it: its row checks that the
// value the row holds stays when opened and left.
struct Typing {
  const char* Stored = nullptr;
  const char* Refused = nullptr;
  const char* Taken = nullptr;
  const char* Holds = nullptr;
};

// An editor the work tables name for a field of the tables whose files are listed.
struct NamedEditor {
  enum class Kind { List, Spin, Lookup, Sessions };
  std::vector<const char*> Files;
  const char* Field;
  Kind kind;
  const char* Name;     // the component name; the sessions' box is the grid's own text box
  QStringList Items{};  // List
  int Minimum = 0;      // Spin
  int Maximum = 0;
  dbf::Table TDataMod::*Choices = {};  // Lookup: the list it offers, by its key field
  const char* Key = "ABREV";
  Typing Typed{};
};

using Kind = NamedEditor::Kind;

NamedEditor List(std::vector<const char*> files, const char* field, const char* name,
                 QStringList items, Typing typed) {
  return {.Files = std::move(files),
          .Field = field,
          .kind = Kind::List,
          .Name = name,
          .Items = std::move(items),
          .Typed = typed};
}

NamedEditor Spin(std::vector<const char*> files, const char* field, const char* name, int minimum,
                 int maximum, Typing typed) {
  return {.Files = std::move(files),
          .Field = field,
          .kind = Kind::Spin,
          .Name = name,
          .Minimum = minimum,
          .Maximum = maximum,
          .Typed = typed};
}

NamedEditor Lookup(std::vector<const char*> files, const char* field, const char* name,
                   dbf::Table TDataMod::*choices, const char* key = "ABREV") {
  return {.Files = std::move(files),
          .Field = field,
          .kind = Kind::Lookup,
          .Name = name,
          .Choices = choices,
          .Key = key};
}

// The grid's own text box of sessions, where a double quote types the half sign.
NamedEditor Sessions(std::vector<const char*> files, const char* field, Typing typed) {
  return {.Files = std::move(files),
          .Field = field,
          .kind = Kind::Sessions,
          .Name = "",
          .Typed = typed};
}

const std::vector<const char*> kLineFiles = {"asig.dbf", "asigtemp.dbf"};

// clang-format off
const std::vector<NamedEditor> kNamedEditors = {
    Lookup(kLineFiles, "ASIG", "wwDBLookupComboDlgNomAsg", &TDataMod::TablaNomAsgList),
    Lookup(kLineFiles, "GRUP", "wwDBLookupComboDlgGrupos", &TDataMod::TablaGrupList),
    Lookup(kLineFiles, "PROF", "wwDBLookupComboDlgProfes", &TDataMod::TablaProfList),
    Lookup(kLineFiles, "AULA", "wwDBLookupComboDlgAulas", &TDataMod::TablaAulaList),
    List(kLineFiles, "TIPO", "wwDBComboTipoHora", {" ", "G", "B"}, {"g", "X", "G", "G"}),
    List(kLineFiles, "NIVELCON", "wwDBComboBoxNivelCon", {" ", "1", "2", "3", "4", "5"},
         {"7", "9", "3", "3"}),
    Sessions({"asigtemp.dbf"}, "SESI", {nullptr, "X", "2\"", "2\xC2\xBD"}),
    Spin({"Nomasg.dbf", "NomAsgpl.dbf"}, "POND", "wwDBSpinEditPond", 1, 5, {"0", "9", "4", "4"}),
    Lookup({"AsigCurPl.DBF"}, "ABREV", "wwDBLookupComboDlgNomAsg", &TDataMod::TablaNomAsgPlList),
    List({"AsigCurPl.DBF"}, "BLOQUE", "wwDBComboTipoHora", {"C", "O"}, {"x", "X", "O", "O"}),
    Sessions({"AsigCurPl.DBF"}, "SESIONES", {nullptr, "X", "1\"", "1\xC2\xBD"}),
    Lookup({"proftemp.dbf"}, "DEPART", "wwDBLookupDepartProf2", &TDataMod::TablaDepart, "DEP"),
};
// clang-format on

const NamedEditor* NamedFor(const dbf::Table& table, const std::string& field) {
  for (const NamedEditor& named : kNamedEditors)
    for (const char* file : named.Files)
      if (EqualsNoCase(table.TableName(), file) && EqualsNoCase(field, named.Field)) return &named;
  return nullptr;
}

// The widget the grid opened as its cell editor: the one holding the focus, or its composite.
QWidget* OpenEditor(const DataGrid& grid) {
  QWidget* widget = QApplication::focusWidget();
  while (widget != nullptr && widget->parentWidget() != grid.viewport())
    widget = widget->parentWidget();
  return widget;
}

// Keys as the user types them: the first reaches the grid and opens the editor, the rest go
// where the focus then is.
void TypeKeys(DataGrid& grid, const QString& text) {
  for (QChar key : text) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &grid;
    if (key.unicode() < 0x80) {
      QTest::keyClicks(target, QString(key));
    } else {
      QTest::sendKeyEvent(QTest::KeyAction::Click, target, Qt::Key_unknown, QString(key), {});
    }
  }
}

void PressEnter(DataGrid& grid) {
  QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &grid,
                  Qt::Key_Return);
  QApplication::processEvents();
  // An editor that kept its text (a box that takes none of it) is closed as Escape does.
  if (grid.IsEditing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

// Shows the tabs that hold the grid, each by a click on its tab.
void ShowGridPage(QWidget& grid) {
  for (QWidget* page = &grid; page != nullptr; page = page->parentWidget()) {
    auto* tabs = page->parentWidget() != nullptr
                     ? qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())
                     : nullptr;
    if (tabs == nullptr || tabs->indexOf(page) < 0 || tabs->currentWidget() == page ||
        !tabs->isTabVisible(tabs->indexOf(page)))
      continue;
    ClickAt(TabSpot(*tabs, tabs->indexOf(page)));
    QApplication::processEvents();
  }
}

std::vector<std::string> Keys(dbf::Table& table, const char* field) {
  std::vector<std::string> keys;
  if (!table.Active()) return keys;
  const int index = table.FieldIndex(field);
  for (int row = 0; row < table.RecordCount(); ++row)
    keys.push_back(ValueText(table.ValueAt(row, index)).toStdString());
  return keys;
}

void CheckEditorKind(QWidget* editor, const NamedEditor& named, TDataMod& dataMod) {
  ASSERT_NE(editor, nullptr) << "no editor opened";
  if (named.kind != Kind::Sessions) {
    EXPECT_EQ(editor->objectName().toStdString(), named.Name);
  }
  switch (named.kind) {
    case Kind::List: {
      auto* list = qobject_cast<QComboBox*>(editor);
      ASSERT_NE(list, nullptr) << "not a list";
      EXPECT_FALSE(list->isEditable());
      QStringList items;
      for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
      EXPECT_EQ(items, named.Items);
      EXPECT_EQ(list->currentIndex(), -1) << "a stored value outside the list shows as an item";
      EXPECT_EQ(list->placeholderText().toStdString(), named.Typed.Stored);
      break;
    }
    case Kind::Spin: {
      auto* spin = qobject_cast<QSpinBox*>(editor);
      ASSERT_NE(spin, nullptr) << "not a spin box";
      EXPECT_EQ(spin->text().toStdString(), named.Typed.Stored);
      spin->stepUp();
      EXPECT_EQ(spin->value(), named.Minimum);
      spin->setValue(spin->maximum());
      EXPECT_EQ(spin->value(), named.Maximum);
      spin->setValue(spin->minimum());  // back to the stored value
      break;
    }
    case Kind::Lookup: {
      auto* box = qobject_cast<LookupCombo*>(editor);
      ASSERT_NE(box, nullptr) << "not a look-up";
      std::vector<std::string> offered;
      for (int i = 0; i < box->Box()->count(); ++i)
        offered.push_back(box->Box()->itemData(i).toString().toStdString());
      EXPECT_EQ(offered, Keys(dataMod.*named.Choices, named.Key));
      break;
    }
    case Kind::Sessions:
      EXPECT_NE(qobject_cast<QLineEdit*>(editor), nullptr) << "not a text box";
      break;
  }
}

class GridEditorsTest : public TemplateTest {
 protected:
  void SetUp() override {
    TemplateTest::SetUp();
    model.Parameters.FlexibleConnections = 1;
    // Line 0 is connection 1, so that the connections tab has a line to show.
    model.Assignments[0].ConnectionNumber = 1;
    SetFieldText(model.Assignments[0].ConnectedPattern, "2");
    model.Flags.ConnectionsPending = 1;
    ASSERT_EQ(AssignConnections(model, host, messages), 1);
    SetFieldText(model.Teachers[kAna].Department, "Ciencias");
    frame = &MakeFrame(0);
    layout->addWidget(frame);
    top.resize(1100, 700);
    Show(top);
  }
  ~GridEditorsTest() override {
    if (frame != nullptr) frame->setParent(nullptr);
  }

  static void Show(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
  }

  using CellCheck = std::function<void(DataGrid& grid, int column)>;

  // Every column of every editable grid of a window, its tab shown.
  static void CheckWindow(QWidget& window, const CellCheck& check) {
    for (DataGrid* grid : window.findChildren<DataGrid*>()) {
      // A grid's table opens as its tab is shown; a tab the parameters hide is out of reach.
      ShowGridPage(*grid);
      if (!grid->isVisible() || grid->Options().ReadOnly || !grid->Table().Active() ||
          grid->Table().ReadOnly())
        continue;
      for (int column = 0; column < grid->Model().columnCount(); ++column) {
        SCOPED_TRACE(grid->objectName().toStdString() + " " +
                     grid->Model().ColumnField(column).Name);
        check(*grid, column);
      }
    }
  }

  // The frame, then the add dialogs, each run from its button and shown while the user works in
  // it, then the course templates' window.
  void CheckEveryWindow(const CellCheck& check) {
    CheckWindow(top, check);
    const auto shown = [this, check](const std::function<void(QDialog&)>& act) {
      execDialog = [act, check](QDialog& dialog) {
        Show(dialog);
        act(dialog);
        CheckWindow(dialog, check);
        return 0;
      };
    };
    shown([](QDialog& wizard) {
      // ESO 1 chosen and a group letter typed: its common subjects are the group's.
      wizard.findChild<LookupCombo*>("wwDBLookupComboNivCur")->SetText("ESO1");
      dynamic_cast<TFormAnadirGrupo&>(wizard).wwDBLookupComboNivCurChange();
      QTest::keyClicks(wizard.findChild<QLineEdit*>("EdGrupo"), "B");
    });
    frame->BAnadirGrupoClick();
    shown([](QDialog& dialog) {
      dbf::Table& teachers = dialog.findChild<DataGrid*>()->Table();
      if (teachers.IsEmpty()) {
        ASSERT_TRUE(teachers.Append());
        ASSERT_TRUE(WriteFieldText(teachers, "ABREV", "Ci01"));
        ASSERT_TRUE(teachers.Post());
      }
    });
    frame->BAnadirProfesClick();

    TMarcoPlanti templates(TemplateWindowContext{
        model,
        dataMod,
        host,
        messages,
        texts,
        execDialog,
        settings,
        [](const std::string&) -> std::optional<std::string> { return std::nullopt; },
        {}});
    Show(templates);
    CheckWindow(templates, check);
  }

  // A column with a named editor: the editor that opens and what it leaves stored.
  void CheckNamedEditor(DataGrid& grid, int column) {
    const NamedEditor* named = NamedFor(grid.Table(), grid.Model().ColumnField(column).Name);
    if (named == nullptr) return;
    checked.insert(named);
    CheckCell(grid, column, *named);
  }

  void CheckCell(DataGrid& grid, int column, const NamedEditor& named) {
    dbf::Table& table = grid.Table();
    ASSERT_TRUE(table.First()) << "the grid shows no row";
    const std::string field = grid.Model().ColumnField(column).Name;
    if (named.Typed.Stored != nullptr) {
      ASSERT_TRUE(WriteFieldText(table, field, named.Typed.Stored));
      ASSERT_TRUE(table.Post());
    }
    const std::string stored = FieldText(table, field).toStdString();
    const dbf::Bookmark line = table.GetBookmark();
    // What the row holds once Enter has moved on (from a last column, to the next row).
    const auto held = [&] {
      EXPECT_TRUE(table.GotoBookmark(line));
      return FieldText(table, field).toStdString();
    };
    DoubleClickAt(CellSpot(grid, grid.Model().CurrentRow(), column));
    CheckEditorKind(OpenEditor(grid), named, dataMod);
    PressEnter(grid);
    EXPECT_EQ(held(), stored) << "opened and left with Enter";
    for (const char* typed : {named.Typed.Refused, named.Typed.Taken}) {
      if (typed == nullptr) continue;
      ClickAt(CellSpot(grid, grid.Model().CurrentRow(), column));
      TypeKeys(grid, QString::fromUtf8(typed));
      PressEnter(grid);
      EXPECT_EQ(held(), typed == named.Typed.Refused ? stored : named.Typed.Holds)
          << typed << " typed";
    }
    if (table.State() != dbf::TableState::Browse) {
      EXPECT_TRUE(table.Post());
    }
  }

  QWidget top;
  QVBoxLayout* layout = new QVBoxLayout(&top);
  TMarcoDatos* frame = nullptr;
  std::set<const NamedEditor*> checked;
};

TEST_F(GridEditorsTest, EveryGridOpensTheNamedEditorAndKeepsToItsChoices) {
  CheckEveryWindow([this](DataGrid& grid, int column) { CheckNamedEditor(grid, column); });
  for (const NamedEditor& named : kNamedEditors)
    EXPECT_EQ(checked.count(&named), 1u)
        << "no grid edits " << named.Field << " of " << named.Files[0];
}

// The stored values of each field a list or spin box edits: valid, empty, and outside its choices.
struct KeptValues {
  const char* Field;
  std::array<const char*, 3> Stored;
};

// clang-format off
const KeptValues kKeptValues[] = {
    {"TIPO", {"G", "", "g"}},
    {"NIVELCON", {"3", "", "7"}},
    {"POND", {"3", "", "9"}},
    {"BLOQUE", {"O", "", "x"}},
};
// clang-format on

// Every value of the row at the grid's current row, as it reads.
std::vector<std::string> RowValues(dbf::Table& table) {
  std::vector<std::string> values;
  for (int field = 0; field < table.FieldCount(); ++field)
    values.push_back(ValueText(table.ValueAt(table.Position(), field)).toStdString());
  return values;
}

// An editor left without a choice: its row is not counted as changed, the data set is not marked
// modified (dataModified), and the row, its edit taken back if one was left, holds what it held.
void ExpectRowKept(dbf::Table& table, const dbf::Bookmark& row,
                   const std::vector<std::string>& before, uint8_t dataModified) {
  EXPECT_FALSE(table.Modified()) << "the row counts as changed";
  EXPECT_EQ(dataModified, 0);
  if (table.State() != dbf::TableState::Browse) table.Cancel();
  ASSERT_TRUE(table.GotoBookmark(row));
  EXPECT_EQ(RowValues(table), before);
}

// Every list and spin box of every grid, on each stored value, opened with F2 and left without a
// choice by each way out, a list also by its popup clicked open and closed with Enter: the row
// keeps every value, is not left in edit, and the data set is not marked modified.
TEST_F(GridEditorsTest, AListOrSpinBoxLeftWithoutAChoiceWritesNothing) {
  std::set<std::string> kept;
  CheckEveryWindow([this, &kept](DataGrid& grid, int column) {
    const std::string field = grid.Model().ColumnField(column).Name;
    const FieldEditor* editor = grid.EditorOf(field);
    if (editor == nullptr || editor->kind == FieldEditor::Kind::Custom) return;
    const auto* values =
        std::find_if(std::begin(kKeptValues), std::end(kKeptValues),
                     [&](const KeptValues& v) { return EqualsNoCase(v.Field, field); });
    ASSERT_NE(values, std::end(kKeptValues)) << "no stored values to keep for " << field;
    kept.insert(values->Field);
    dbf::Table& table = grid.Table();
    // Another cell of the row, where a click goes elsewhere.
    const int elsewhere = column == 0 ? 1 : 0;
    for (const char* stored : values->Stored) {
      for (const std::string way :
           {"Tab", "Enter", "click elsewhere", "Escape", "its list clicked open, Enter, Enter"}) {
        if (way.starts_with("its list") && editor->kind != FieldEditor::Kind::List) continue;
        SCOPED_TRACE(std::string(stored) + " stored, left by " + way);
        ASSERT_TRUE(table.First()) << "the grid shows no row";
        // Stored as a file brings it: no edit of the user's that could mark the data changed.
        dataMod.BulkWriting = true;
        ASSERT_TRUE(WriteFieldText(table, field, stored));
        ASSERT_TRUE(table.Post());
        dataMod.BulkWriting = false;
        const std::vector<std::string> before = RowValues(table);
        const dbf::Bookmark row = table.GetBookmark();
        model.Flags.DataModified = 0;
        ClickAt(CellSpot(grid, grid.Model().CurrentRow(), column));
        QTest::keyClick(&grid, Qt::Key_F2);
        ASSERT_TRUE(grid.IsEditing()) << "F2 opened no editor";
        if (way == "click elsewhere") {
          ClickAt(CellSpot(grid, grid.Model().CurrentRow(), elsewhere));
        } else if (way.starts_with("its list")) {
          ASSERT_TRUE(ListClickedOpenThenEnter(*qobject_cast<QComboBox*>(OpenEditor(grid))));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
          const Qt::Key key = way == "Tab"     ? Qt::Key_Tab
                              : way == "Enter" ? Qt::Key_Return
                                               : Qt::Key_Escape;
          QTest::keyClick(QApplication::focusWidget(), key);
        }
        QApplication::processEvents();
        ExpectRowKept(table, row, before, model.Flags.DataModified);
      }
    }
  });
  for (const KeptValues& values : kKeptValues)
    EXPECT_TRUE(kept.contains(values.Field)) << "no grid edits " << values.Field;
}

// The keys a look-up cell's list offers, read from its editor opened with F2 and closed.
std::vector<QString> OfferedKeys(DataGrid& grid, int column) {
  ClickAt(CellSpot(grid, grid.Model().CurrentRow(), column));
  QTest::keyClick(&grid, Qt::Key_F2);
  std::vector<QString> keys;
  if (auto* box = qobject_cast<LookupCombo*>(OpenEditor(grid))) {
    for (int row = 0; row < box->Box()->count(); ++row)
      keys.push_back(box->Box()->itemData(row).toString());
  }
  if (grid.IsEditing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  return keys;
}

// Writes a field of a line through a cursor of its own over the line's file, which reaches the
// line wherever the grid's own view then leaves it.
void WriteLine(dbf::Session& session, const dbf::Table& table, dbf::Bookmark line,
               const std::string& field, const QString& text) {
  dbf::Table whole(session);
  whole.SetDatabaseName(table.DatabaseName());
  whole.SetTableName(table.TableName());
  whole.Open();
  for (int row = 0; whole.MoveTo(row); ++row) {
    if (whole.RecNo() != line.RecordNumber) continue;
    ASSERT_TRUE(WriteFieldText(whole, field, text));
    ASSERT_TRUE(whole.Post());
    return;
  }
  FAIL() << "no line " << line.RecordNumber << " in " << table.TableName();
}

// Every look-up cell of every grid, holding a key of its list, a text outside it, or nothing,
// opened with F2, its list clicked open and closed with Return over the row it opens on, then
// Return: the row keeps every value and the data set is not marked modified.
TEST_F(GridEditorsTest, ALookUpListClosedWithoutAChoiceWritesNothing) {
  int checks = 0;
  CheckEveryWindow([this, &checks](DataGrid& grid, int column) {
    const std::string field = grid.Model().ColumnField(column).Name;
    const FieldEditor* editor = grid.EditorOf(field);
    if (editor == nullptr || editor->kind != FieldEditor::Kind::Custom) return;
    dbf::Table& table = grid.Table();
    ASSERT_TRUE(table.First()) << "the grid shows no row";
    const std::vector<QString> keys = OfferedKeys(grid, column);
    if (keys.empty()) return;  // no look-up, or one with nothing to offer
    // The line's own key (on a tab of one teacher, group or room, the only one it shows), another
    // key of the list, a text outside it, and nothing.
    std::vector<QString> values = {FieldText(table, field), QStringLiteral("*"), QString()};
    if (keys.back() != values.front()) values.push_back(keys.back());
    for (const QString& stored : values) {
      SCOPED_TRACE("\"" + stored.toStdString() + "\" stored");
      ASSERT_TRUE(table.First()) << "the grid shows no row";
      const dbf::Bookmark row = table.GetBookmark();
      const QString original = FieldText(table, field);
      WriteLine(dataMod.Session(), table, row, field, stored);
      // A tab that shows the lines of one room, teacher or group no longer shows one holding
      // another key.
      if (!table.GotoBookmark(row)) {
        WriteLine(dataMod.Session(), table, row, field, original);
        continue;
      }
      ++checks;
      const std::vector<std::string> before = RowValues(table);
      model.Flags.DataModified = 0;
      ClickAt(CellSpot(grid, grid.Model().CurrentRow(), column));
      QTest::keyClick(&grid, Qt::Key_F2);
      auto* box = qobject_cast<LookupCombo*>(OpenEditor(grid));
      ASSERT_NE(box, nullptr) << "F2 opened no look-up";
      ASSERT_TRUE(ListClickedOpenThenEnter(*box->Box()));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QApplication::processEvents();
      ExpectRowKept(table, row, before, model.Flags.DataModified);
      WriteLine(dataMod.Session(), table, row, field, original);
    }
  });
  EXPECT_GT(checks, 0) << "no grid has a look-up column";
}

}  // namespace
}  // namespace zuriplan::testing
