// The grid bound to no table: cells from callbacks, headings, hidden columns, the short field
// with its key and validation callbacks, the active cell, the cell under a point, and Ctrl+Tab out.
#include "platform/ui/table_grid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <map>
#include <memory>

#include "platform/ui/windows_colour.h"
#include "tests/support/keyboard_reach.h"
#include "tests/support/text_refusals.h"
#include "tests/ui/ui_tables.h"

namespace zuriplan::dbf::testing {
namespace {

// A preference-editor-like grid: teachers down, half-hours across, a letter per cell.
class TableGridTest : public ::testing::Test {
 protected:
  TableGridTest() : grid(host) {
    grid.CellData = [this](int row, int column) -> QString {
      if (row == 0 && column == 0) return "Prof";
      if (row == 0) return QString::number(column);
      if (column == 0) return QString("P%1").arg(row);
      const auto found = cells.find({row, column});
      return found == cells.end() ? "." : found->second;
    };
    grid.CellAttributes = [this](int row, int column) {
      TableCellAttributes attributes;
      if (row == 0 || column == 0) return attributes;
      const QString text = grid.CellText(row, column);
      if (text == "x") attributes = {WindowsColour(0x000000FF), WindowsColour(0x00FFFFFF), true};
      if (text == "p") attributes = {WindowsColour(0x00808080), WindowsColour(0x00FFFFFF)};
      return attributes;
    };
    grid.OnEditDone = [this](int row, int column, const QString& text) {
      cells[{row, column}] = text;
    };
    grid.SetCounts(5, 9);
    for (int column = 1; column < 9; ++column) {
      grid.SetFieldColumn(column, 1);
      grid.SetColumnWidthAt(column, 28);
    }
    grid.SetColumnWidthAt(0, 60);
    cells[{1, 2}] = "x";
    cells[{2, 3}] = "p";
    grid.resize(360, 180);
  }

  ScriptedHost host;
  TableGrid grid;
  std::map<std::pair<int, int>, QString> cells;
};

TEST_F(TableGridTest, CellsShowTheirTextsAndColoursByRoles) {
  QAbstractItemModel& model = *grid.model();
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.columnCount(), 8);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "2");  // grid column 2
  EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), "P1");
  const QModelIndex marked = model.index(0, 1);  // grid cell (1, 2)
  EXPECT_EQ(marked.data().toString(), "x");
  EXPECT_EQ(marked.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
  EXPECT_EQ(marked.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 255));
  EXPECT_TRUE(marked.data(Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(model.index(0, 0).data(Qt::BackgroundRole).isValid());

  grid.SetColumnHiddenAt(4, true);
  EXPECT_TRUE(grid.IsColumnHiddenAt(4));
  EXPECT_TRUE(grid.isColumnHidden(3));
  grid.SetReadOnlyColumn(8, 0);
  EXPECT_FALSE(model.flags(model.index(0, 7)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.flags(model.index(0, 6)) & Qt::ItemIsEditable);

  grid.SetActiveCell(2, 3);
  SaveScreenshot(grid, "table_grid");
}

TEST_F(TableGridTest, TheFieldTakesReplacedKeysAndBeepsAtRefusedOnes) {
  grid.OnEditorKey = [](int, int, QChar& key) {
    if (key == '"') key = QChar(0xBD);  // the half sign
    key = key.toLower();
    return key != 'z';
  };
  grid.ValidateEdit = [](int, int, const QString& text) {
    return QString("x.p\u00BD").contains(text);
  };
  QStringList edited;
  grid.OnEditorTextChanged = [&](const QString& text) { edited << text; };
  ShowActive(grid);
  grid.SetActiveCell(3, 5);
  {
    zuriplan::testing::TextRefusals refusals;
    TypeText(grid, "Q");  // refused by validation
    TypeText(grid, "z");  // refused by the key handler
    EXPECT_EQ(refusals.Seen.size(), 2u);
  }
  TypeText(grid, "P");  // replaced by "p"
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), "p");
  PressKey(grid, Qt::Key_Return);
  EXPECT_EQ(cells[std::make_pair(3, 5)], "p");
  EXPECT_EQ(grid.ActiveCell(), (TableCell{3, 5}));  // closing the field keeps the cell
  EXPECT_EQ(grid.model()->index(2, 4).data().toString(), "p");
  EXPECT_EQ(edited.back(), "p");

  grid.SetActiveCell(4, 5);
  TypeText(grid, "\"");
  PressKey(grid, Qt::Key_Return);
  EXPECT_EQ(cells[std::make_pair(4, 5)], "½");
}

TEST_F(TableGridTest, TheActiveCellMayBeSetBackAndTabMovesLikeAnArrow) {
  std::vector<TableCell> reported;
  grid.OnActiveCellChanged = [&](int row, int column) {
    reported.push_back({row, column});
    if (column == 6) grid.SetActiveCell(row, 5);  // the form refuses column 6
  };
  ShowActive(grid);
  reported.clear();  // the focus put the active cell on the first body cell
  grid.SetActiveCell(1, 5);
  PressKey(grid, Qt::Key_Tab);
  EXPECT_EQ(grid.ActiveCell(), (TableCell{1, 5}));
  grid.SetActiveCell(2, 4);
  PressKey(grid, Qt::Key_Tab);
  EXPECT_EQ(grid.ActiveCell(), (TableCell{2, 5}));
  EXPECT_EQ(reported, (std::vector<TableCell>{{1, 5}, {1, 6}, {2, 4}, {2, 5}}));
  EXPECT_TRUE(grid.hasFocus());  // Tab did not leave the grid
}

// Ctrl+Tab and Ctrl+Shift+Tab go on to the window's next and previous control, from a cell or
// from its open field, whose text reaches the form first.
TEST_F(TableGridTest, CtrlTabLeavesTheGridEitherWayAndKeepsWhatWasTyped) {
  for (const zuriplan::testing::CtrlTabCase& c : zuriplan::testing::kCtrlTabCases) {
    SCOPED_TRACE(c.How);
    cells.erase({3, 5});
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    layout->addWidget(&grid);
    layout->addWidget(new QLineEdit(&window));
    // The fixture owns the grid: the window gives it back before it goes.
    const std::unique_ptr<QWidget, void (*)(QWidget*)> lent(
        &grid, [](QWidget* widget) { widget->setParent(nullptr); });
    window.findChildren<QLineEdit*>()[0]->setObjectName("before");
    window.findChildren<QLineEdit*>()[1]->setObjectName("after");
    ShowActive(window);
    grid.setFocus();
    grid.SetActiveCell(3, 5);
    if (c.Editing) {
      TypeText(window, "p");
      ASSERT_NE(grid.indexWidget(grid.currentIndex()), nullptr);
    }
    PressKey(window, c.Key, c.Modifiers);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.Reached);
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
    EXPECT_EQ(cells[std::make_pair(3, 5)], c.Editing ? "p" : "");
  }
}

TEST_F(TableGridTest, CellAtFindsTheCellUnderAPoint) {
  ShowActive(grid);
  const QRect body = grid.visualRect(grid.model()->index(1, 2));  // grid cell (2, 3)
  const QPoint inBody = grid.viewport()->mapTo(&grid, body.center());
  EXPECT_EQ(grid.CellAt(inBody), (TableCell{2, 3}));
  const QPoint inHeading = grid.horizontalHeader()->mapTo(
      &grid, QPoint(grid.horizontalHeader()->sectionViewportPosition(0) + 3, 3));
  EXPECT_EQ(grid.CellAt(inHeading), (TableCell{0, 1}));
  EXPECT_EQ(grid.CellAt(QPoint(grid.width() - 2, grid.height() - 2)),
            std::nullopt);  // below the rows
  EXPECT_EQ(grid.CellAt(QPoint(-5, 10)), std::nullopt);

  std::optional<TableCell> pressed;
  grid.OnMousePress = [&](std::optional<TableCell> cell, Qt::MouseButton, Qt::KeyboardModifiers) {
    pressed = cell;
  };
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, body.center());
  EXPECT_EQ(pressed, (TableCell{2, 3}));
}

}  // namespace
}  // namespace zuriplan::dbf::testing
