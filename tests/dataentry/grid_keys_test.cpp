// The keys a timetabler types lines with, on every editable grid of the running data-entry frame
// over the sample school: Tab goes along the lines and on to a new one, never around to line 1,
// a line cancelled with Esc, Esc is what the saved file gets: no new line, the old values; and a
// new line posted for another teacher, group or room is saved, though its tab no longer shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dataentry/data_entry_frame.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/field_text.h"
#include "tests/support/pressing_program.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

class GridKeysTest : public PressingProgramTest {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::filesystem::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT",
                               sample);
    Open();
    form.resize(1280, 860);
    ShowAsOpened(form);
    form.activateWindow();
  }

  // The sample opened, with teachers left open allowed, which shows the teacher-assignment tab.
  void Open() {
    host.FileChoices.push_back(sample.string());
    form.FileOpen();
    frame = form.findChild<TMarcoDatos*>("MarcoDatos");
    ASSERT_NE(frame, nullptr);
    form.Model().Parameters.UndeterminedTeachers = 1;
    frame->ApplyLanguageLabels();
  }

  // The names of the frame's grids that take typing, whichever tab holds them.
  std::vector<QString> EditableGrids() const {
    std::vector<QString> names;
    for (const DataGrid* grid : frame->findChildren<DataGrid*>())
      if (!grid->Options().ReadOnly && !grid->Table().ReadOnly())
        names.push_back(grid->objectName());
    return names;
  }

  QTabWidget* Tabs() const { return frame->findChild<QTabWidget*>("PageControl"); }

  // The grid's tab clicked, as the user shows it, and the grid given the focus.
  DataGrid* ShowGrid(const QString& name) {
    auto* grid = frame->findChild<DataGrid*>(name);
    QWidget* page = grid;
    while (page != nullptr && Tabs()->indexOf(page) < 0) page = page->parentWidget();
    if (page == nullptr) {
      ADD_FAILURE() << name.toStdString() << " is on no tab";
      return nullptr;
    }
    ClickAt(TabSpot(*Tabs(), Tabs()->indexOf(page)));
    QApplication::processEvents();
    EXPECT_TRUE(grid->isVisible()) << name.toStdString();
    grid->setFocus();
    return grid;
  }

  // A key where the user's keys go: the grid or its open cell editor.
  static void Key(DataGrid* grid, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && (focus == grid || grid->isAncestorOf(focus)) ? focus : grid,
                    key, modifiers);
  }
  static void Type(DataGrid* grid, const char* text) {
    for (const char letter : std::string(text)) {
      QWidget* focus = QApplication::focusWidget();
      TypeInto(focus != nullptr && grid->isAncestorOf(focus) ? focus : grid,
               QString(QChar(letter)));
    }
  }
  // Down from the row number's column of the last line: a new line, begun where typing goes.
  static void BeginLineAfterLast(DataGrid* grid) {
    Key(grid, Qt::Key_End, Qt::ControlModifier);
    Key(grid, Qt::Key_Home);
    Key(grid, Qt::Key_Down);
  }

  // Every row of the table's file, each as its fields' texts, sorted. Not its "N": a view
  // numbers its own rows in the file.
  std::vector<std::string> FileRows(const dbf::Table& table) {
    dbf::Table rows(dataMod.Session());
    rows.SetDatabaseName(table.DatabaseName());
    rows.SetTableName(table.TableName());
    rows.Open();
    std::vector<std::string> texts;
    for (bool more = rows.First(); more && !rows.Eof(); more = rows.Next()) {
      std::string text;
      for (int field = 0; field < rows.FieldCount(); ++field)
        if (rows.FieldDefs()[static_cast<std::size_t>(field)].Name != "N")
          text += rows.FieldAt(field).AsString() + "|";
      texts.push_back(text);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  // The tool bar's "Salvar datos", then the file opened again.
  void SaveAndOpenAgain() {
    QTest::mouseClick(form.findChild<QToolButton*>("SpeedButton3"), Qt::LeftButton);
    Open();
  }

  std::filesystem::path sample = folder.Path() / "EJEMPLO.DAT";
  TMarcoDatos* frame = nullptr;
};

// A line typed into, each cell left with Tab, then Esc (the cell's editor) and Esc (the line),
// then "Salvar datos" and the file opened again: the grid's rows are those it had, and so are
// the assignment lines, which name a subject, teacher, group or room by its abbreviation.
TEST_F(GridKeysTest, ALineCancelledWithEscEscLeavesTheSavedFileAsItWas) {
  const struct {
    const char* Name;
    bool NewLine;  // else line 1 is typed over
  } cases[] = {{"new line after the last", true}, {"line 1 typed over", false}};
  const std::vector<QString> grids = EditableGrids();
  ASSERT_GE(grids.size(), 7u);
  for (const auto& c : cases) {
    for (const QString& name : grids) {
      SCOPED_TRACE(name.toStdString() + ", " + c.Name);
      DataGrid* grid = ShowGrid(name);
      ASSERT_NE(grid, nullptr);
      const std::vector<std::string> before = FileRows(grid->Table());
      const std::vector<std::string> linesBefore = FileRows(dataMod.TablaAsig);
      if (!c.NewLine && grid->Model().rowCount() == 0) continue;
      if (c.NewLine) {
        BeginLineAfterLast(grid);
      } else {
        Key(grid, Qt::Key_Home, Qt::ControlModifier);
        Key(grid, Qt::Key_Tab);
      }
      const int rows = grid->Model().rowCount();
      Type(grid, "Q9");
      Key(grid, Qt::Key_Tab);
      Type(grid, "Q9");
      Key(grid, Qt::Key_Tab);
      Key(grid, Qt::Key_Escape);
      Key(grid, Qt::Key_Escape);
      EXPECT_EQ(grid->Table().State(), dbf::TableState::Browse);
      EXPECT_EQ(grid->Model().rowCount(), c.NewLine ? rows - 1 : rows);

      SaveAndOpenAgain();
      EXPECT_EQ(FileRows(ShowGrid(name)->Table()), before);
      EXPECT_EQ(FileRows(dataMod.TablaAsig), linesBefore);
    }
  }
}

// Tab and Shift+Tab at the ends of the lines: Tab from a line's last cell goes to the next line's
// first cell that takes typing, from the last line's to a new line, so that lines typed one after
// the other with Tab are all new and no line shown before is typed over; Shift+Tab from line 1's
// first cell stays.
TEST_F(GridKeysTest, TabGoesOnToTheNextLineAndNeverAroundToLineOne) {
  for (const QString& name : EditableGrids()) {
    SCOPED_TRACE(name.toStdString());
    DataGrid* grid = ShowGrid(name);
    ASSERT_NE(grid, nullptr);
    DataGridModel& cells = grid->Model();
    const auto shownLines = [&] {
      std::vector<QStringList> lines;
      for (int row = 0; row < cells.rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < cells.columnCount(); ++column)
          line << cells.CellText(row, column);
        lines.push_back(line);
      }
      std::sort(lines.begin(), lines.end());
      return lines;
    };
    const std::vector<QStringList> before = shownLines();

    BeginLineAfterLast(grid);
    // The first column that takes typing: the row number's is the frame's to fill.
    int typingColumn = 0;
    while ((!(cells.flags(cells.index(0, typingColumn)) & Qt::ItemIsEditable) ||
            cells.ColumnField(typingColumn).Name == "N") &&
           typingColumn + 1 < cells.columnCount())
      ++typingColumn;
    for (const char* typed : {"Q8", "Q9"}) {
      const int newLine = grid->currentIndex().row();
      Type(grid, typed);
      while (grid->currentIndex().row() == newLine &&
             grid->currentIndex().column() < cells.columnCount() - 1)
        Key(grid, Qt::Key_Tab);
      Key(grid, Qt::Key_Tab);
      EXPECT_EQ(grid->currentIndex().row(), cells.rowCount() - 1);
      EXPECT_EQ(grid->currentIndex().column(), typingColumn);
      EXPECT_EQ(grid->Table().State(), dbf::TableState::Insert);
    }
    Key(grid, Qt::Key_Escape);
    Key(grid, Qt::Key_Escape);
    const std::vector<QStringList> after = shownLines();
    EXPECT_EQ(after.size(), before.size() + 2);
    EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()));

    Key(grid, Qt::Key_Home, Qt::ControlModifier);
    Key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentIndex(), cells.index(0, 0));
    Key(grid, Qt::Key_End);
    Key(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), cells.index(1, typingColumn));
    Key(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentIndex(), cells.index(0, cells.columnCount() - 1));
  }
}

// A new line typed on the tab of a teacher, a group or a room for another of its kind, then
// "Salvar datos", which posts it: the line leaves the tab's view of the entity's lines, and the
// file opened again holds it.
TEST_F(GridKeysTest, ALinePostedForAnotherEntityLeavesItsViewAndIsSaved) {
  const struct {
    const char* Grid;
    const char* Field;  // the entity whose lines the tab shows
  } cases[] = {{"DBGridAsigProf", "PROF"}, {"DBGridAsigGrup", "GRUP"}, {"DBGridAsigAula", "AULA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Grid);
    DataGrid* grid = ShowGrid(c.Grid);
    ASSERT_NE(grid, nullptr);
    DataGridModel& cells = grid->Model();
    ASSERT_GT(cells.rowCount(), 0) << "the tab shows no line";
    const std::vector<std::string> before = FileRows(dataMod.TablaAsig);
    // The first line's subject, group, teacher and room, but another entity for the tab's own.
    const std::string shown = cells.CellText(0, cells.ColumnOf(c.Field)).toStdString();
    dbf::Table& lines = dataMod.TablaAsig;
    std::string other;
    for (int row = 0; row < lines.RecordCount() && other.empty(); ++row)
      if (const std::string value =
              ValueText(lines.ValueAt(row, lines.FieldIndex(c.Field))).toStdString();
          !value.empty() && value != shown)
        other = value;
    ASSERT_FALSE(other.empty()) << "no line names another entity";
    std::vector<std::pair<int, std::string>> typed;
    for (const char* field : {"ASIG", "GRUP", "PROF", "AULA"})
      typed.emplace_back(cells.ColumnOf(field),
                         std::string_view(field) == c.Field
                             ? other
                             : cells.CellText(0, cells.ColumnOf(field)).toStdString());
    BeginLineAfterLast(grid);
    for (const auto& [column, text] : typed) {
      while (grid->currentIndex().column() < column) Key(grid, Qt::Key_Tab);
      Type(grid, text.c_str());
    }
    Key(grid, Qt::Key_Tab);

    SaveAndOpenAgain();
    const std::vector<std::string> after = FileRows(dataMod.TablaAsig);
    ASSERT_EQ(after.size(), before.size() + 1) << "the typed line is not in the saved file";
    std::vector<std::string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    ASSERT_EQ(added.size(), 1u);
    for (const auto& [column, text] : typed)
      EXPECT_NE(("|" + added[0]).find("|" + text + "|"), std::string::npos)
          << text << " not in the line";
  }
}

}  // namespace
}  // namespace zuriplan::testing
