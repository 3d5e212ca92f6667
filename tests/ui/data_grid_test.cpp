// The data grid over a table cursor: columns, rows following the table, the current row both
// ways, editing and posting, colours and the form's handlers.
#include "platform/ui/data_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "tests/dbf/python_dbf_scripts.h"
#include "tests/support/keyboard_reach.h"
#include "tests/support/user_input.h"
#include "tests/ui/ui_tables.h"

namespace zuriplan::dbf::testing {
namespace {

class DataGridTest : public UiTableTest {
 protected:
  DataGridTest() : grid(*asig, host, texts) { grid.resize(700, 220); }

  std::vector<std::string> GridColumn(int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < grid.Model().rowCount(); ++row)
      texts.push_back(grid.Model().CellText(row, column).toStdString());
    return texts;
  }
  QString Title(int column) {
    return grid.Model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  int Column(const char* field) { return grid.Model().ColumnOf(field); }

  DataGrid grid;
};

TEST_F(DataGridTest, ColumnsShowVisibleFieldsWithTheirTitlesAndWidths) {
  ASSERT_EQ(grid.Model().columnCount(), 7);  // ID hidden
  EXPECT_EQ(Title(0), "Nº");
  EXPECT_EQ(Title(5), "Nº\nHor");
  EXPECT_TRUE(grid.Model().HasTwoLineTitles());
  EXPECT_EQ(Column("ID"), -1);

  const int digit = grid.fontMetrics().horizontalAdvance(QLatin1Char('0'));
  // The title "Asig." is wider than 4 digits, a key in capitals maybe wider still.
  const int key = grid.fontMetrics().horizontalAdvance(QStringLiteral("WWWW"));
  EXPECT_EQ(grid.columnWidth(Column("ASIG")), std::max(5 * digit, key) + 8);
  EXPECT_EQ(grid.columnWidth(Column("N")), 6 * digit + 8);  // N(6) is wider than its title

  asig->FindDisplayField("ASIG")->DisplayWidth = 12;
  asig->FindDisplayField("PROF")->Visible = false;
  asig->FindDisplayField("ID")->Visible = true;
  grid.ReadColumns();
  EXPECT_EQ(grid.columnWidth(Column("ASIG")), 12 * digit + 8);
  EXPECT_EQ(Column("PROF"), -1);
  EXPECT_EQ(Column("ID"), 6);
}

TEST_F(DataGridTest, RowsFollowTheTablesFilterRangeMasterLinkAndOrder) {
  auto names = OpenTable("nomasg");  // a master whose ABREV the detail's ASIG must hold
  const struct {
    const char* What;
    std::function<void()> Change;
    std::vector<std::string> Expected;
  } cases[] = {
      {"order", [&] { asig->SetIndexName("ASIG"); }, {"HIS", "ING", "LEN", "MAT"}},
      {"filter",
       [&] {
         asig->SetFilter(RowFilter::Equals("GRUP", std::string("1B")));
         asig->SetFiltered(true);
       },
       {"HIS", "ING"}},
      {"range", [&] { asig->SetRange({2.0}, {3.0}); }, {"LEN", "HIS"}},
      {"master",
       [&] {
         names->Locate("ABREV", std::string("LEN"));
         asig->SetMasterLink(*names, "ABREV", "ASIG");
       },
       {"LEN"}},
      {"master moved",
       [&] {
         asig->SetMasterLink(*names, "ABREV", "ASIG");
         names->Locate("ABREV", std::string("ING"));
       },
       {"ING"}},
  };
  for (const auto& c : cases) {
    asig->ClearMasterLink();
    asig->SetFiltered(false);
    asig->SetIndexName("N");
    c.Change();
    EXPECT_EQ(GridColumn(Column("ASIG")), c.Expected) << c.What;
  }
  asig->ClearMasterLink();
  EXPECT_EQ(GridColumn(Column("ASIG")), (std::vector<std::string>{"MAT", "LEN", "HIS", "ING"}));
  EXPECT_EQ(grid.Model().CellText(3, Column("NHORAS")).toStdString(), "1½");
}

TEST_F(DataGridTest, TheCurrentRowFollowsTheTableAndMovesIt) {
  int rowChanges = 0;
  grid.OnRowChanged = [&] { ++rowChanges; };
  ASSERT_TRUE(asig->MoveTo(2));
  EXPECT_EQ(grid.currentIndex().row(), 2);
  EXPECT_EQ(rowChanges, 1);

  grid.setCurrentIndex(grid.Model().index(1, Column("PROF")));
  EXPECT_EQ(asig->Position(), 1);
  EXPECT_EQ(grid.CurrentField(), "PROF");
  grid.SetCurrentField("GRUP");
  EXPECT_EQ(grid.currentIndex().column(), Column("GRUP"));
  EXPECT_EQ(rowChanges, 2);

  // A row being inserted shows at its position, with the rows after it one further down.
  ASSERT_TRUE(asig->Insert());
  EXPECT_EQ(grid.Model().rowCount(), 5);
  EXPECT_EQ(grid.currentIndex().row(), 1);
  EXPECT_EQ(GridColumn(Column("ASIG")), (std::vector<std::string>{"MAT", "", "LEN", "HIS", "ING"}));
  EXPECT_EQ(grid.Model().headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "*");
  // Leaving the untouched row drops it.
  grid.setCurrentIndex(grid.Model().index(3, 0));
  EXPECT_EQ(asig->State(), TableState::Browse);
  EXPECT_EQ(Cp1252ToUtf8(asig->FieldByName("ASIG").AsString()), "HIS");
  EXPECT_EQ(grid.Model().rowCount(), 4);
  EXPECT_EQ(grid.currentIndex().row(), 2);
}

TEST_F(DataGridTest, AWalkWithTheControlsDisabledIsUnseenUntilTheyAreEnabled) {
  int rowChanges = 0;
  grid.OnRowChanged = [&] { ++rowChanges; };
  asig->DisableControls();
  for (asig->First(); !asig->Eof(); asig->Next()) {
  }
  asig->Prior();
  EXPECT_EQ(grid.currentIndex().row(), 0);
  EXPECT_EQ(rowChanges, 0);
  asig->EnableControls();
  EXPECT_EQ(grid.currentIndex().row(), 2);
  EXPECT_EQ(rowChanges, 1);
}

TEST_F(DataGridTest, TypedTextGoesIntoTheFieldAndPostsWhenTheRowIsLeft) {
  if (!HasModule("dbfread")) GTEST_SKIP() << "python3-dbfread is not installed";
  // The form turns a typed double quote into the half sign.
  grid.OnKeyPress = [](QChar& character) {
    if (character == '"') character = QChar(0xBD);
    return true;
  };
  ShowActive(grid);
  grid.setCurrentIndex(grid.Model().index(1, Column("NHORAS")));
  PressKey(grid, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  TypeText(grid, "2\"");
  EXPECT_EQ(editor->text(), "2½");
  PressKey(grid, Qt::Key_Return);  // to the next cell
  EXPECT_EQ(asig->State(), TableState::Edit);
  EXPECT_EQ(grid.CurrentField(), "TIPO");

  grid.setCurrentIndex(grid.Model().index(1, Column("ASIG")));
  TypeText(grid, "FIS");  // typing starts the editor with the first key, replacing the text
  PressKey(grid, Qt::Key_Return);
  grid.setCurrentIndex(grid.Model().index(2, 0));  // leaving the row posts it
  EXPECT_EQ(asig->State(), TableState::Browse);
  asig->Close();
  const std::string rows = RunScript("read_with_dbfread.py", dir.Path() / "asig.dbf");
  EXPECT_NE(rows.find("\n2|FIS|1A|P2|25|2½|G|1\n"), std::string::npos) << rows;
}

TEST_F(DataGridTest, TheMaskRefusesACharacterThatCannotFit) {
  ShowActive(grid);
  grid.setCurrentIndex(grid.Model().index(0, Column("NALUM")));
  TypeText(grid, "2a");
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "2");
  TypeText(grid, "345");
  EXPECT_EQ(editor->text(), "234");
}

// A character Windows-1252 has no byte for, typed or pasted into a cell, is refused at the key
// and never reaches the field as "?"; what the cell had stays.
TEST_F(DataGridTest, ACharacterTheFileCannotHoldIsRefusedTypedOrPasted) {
  ShowActive(grid);
  grid.setCurrentIndex(grid.Model().index(0, Column("PROF")));
  zuriplan::testing::TypeAtFocus(QString::fromUtf8("Şi"));
  ASSERT_TRUE(grid.IsEditing());
  QApplication::clipboard()->setText(QString::fromUtf8("ţ"));
  PressKey(grid, Qt::Key_V, Qt::ControlModifier);
  zuriplan::testing::TypeAtFocus(QString::fromUtf8("€ă"));
  PressKey(grid, Qt::Key_Return);
  EXPECT_EQ(grid.Model().CellText(0, Column("PROF")), QString::fromUtf8("i€"));
}

// A cell being typed into, left open: its text is set, as Enter sets it, before the table posts
// or moves (a navigator's button or a form moves it by code) and before a command that leaves
// the focus where it is (a tool button, a shortcut, a menu) runs; such a command finds the row
// posted, so that a save leaves nothing to mark the data changed after it.
TEST_F(DataGridTest, AnOpenCellIsSetBeforeTheRowMovesOrACommandRuns) {
  const std::vector<std::pair<const char*, std::function<void(QWidget & window)>>> ends = {
      {"move", [this](QWidget&) { asig->Next(); }},
      {"post", [this](QWidget&) { ASSERT_TRUE(asig->Post()); }},
      {"filter", [this](QWidget&) { asig->SetFiltered(true); }},
      {"tool button",
       [](QWidget& window) {
         QTest::mouseClick(window.findChild<QToolButton*>("command"), Qt::LeftButton);
       }},
      {"shortcut", [](QWidget& window) { PressKey(window, Qt::Key_S, Qt::ControlModifier); }},
      {"menu",
       [](QWidget& window) {
         window.findChild<QMenu*>("menu")->popup({0, 0});
       }},
  };
  for (const auto& [how, end] : ends) {
    SCOPED_TRACE(how);
    asig->First();
    QWidget window;
    auto* cells = new DataGrid(*asig, host, texts, &window);
    cells->resize(700, 200);
    auto* command = new QToolButton(&window);
    command->setObjectName("command");
    command->setFocusPolicy(Qt::NoFocus);
    command->move(0, 210);
    int commandsRun = 0;
    std::string seen;  // what the command finds in the row, which it neither moves nor posts
    TableState seenState = TableState::Inactive;
    const auto run = [&] {
      ++commandsRun;
      seenState = asig->State();
      seen = asig->FieldByName("PROF").AsString();
    };
    QObject::connect(command, &QToolButton::clicked, run);
    auto* shortcut = new QAction(&window);
    shortcut->setShortcut(Qt::CTRL | Qt::Key_S);
    window.addAction(shortcut);
    QObject::connect(shortcut, &QAction::triggered, run);
    (new QMenu(&window))->setObjectName("menu");
    ShowActive(window);
    cells->setFocus();
    cells->setCurrentIndex(cells->Model().index(0, cells->Model().ColumnOf("PROF")));
    TypeText(window, "P9");
    ASSERT_TRUE(cells->IsEditing());
    end(window);
    QApplication::processEvents();
    if (commandsRun > 0) {
      EXPECT_EQ(seen, "P9");
      EXPECT_EQ(seenState, TableState::Browse);
    }
    EXPECT_FALSE(cells->IsEditing());
    ASSERT_TRUE(asig->CheckBrowseMode());
    asig->SetFiltered(false);
    ASSERT_TRUE(asig->Locate("N", Value(1.0)));
    EXPECT_EQ(asig->FieldByName("PROF").AsString(), "P9");
    asig->Edit();
    asig->FieldByName("PROF").SetString("P1");
    ASSERT_TRUE(asig->Post());
  }
}

TEST_F(DataGridTest, ARefusedPostKeepsTheRowInEditAndEscRestoresIt) {
  bool refuse = true;
  asig->Events().BeforePost = [&](Table&) { return !refuse; };
  ShowActive(grid);
  grid.setCurrentIndex(grid.Model().index(0, Column("PROF")));
  TypeText(grid, "P9");
  PressKey(grid, Qt::Key_Return);
  EXPECT_EQ(grid.Model().CellText(0, Column("PROF")), "P9");
  grid.setCurrentIndex(grid.Model().index(2, Column("PROF")));
  EXPECT_EQ(asig->State(), TableState::Edit);
  EXPECT_EQ(asig->Position(), 0);
  EXPECT_EQ(grid.currentIndex().row(), 0);

  PressKey(grid, Qt::Key_Escape);
  EXPECT_EQ(asig->State(), TableState::Browse);
  EXPECT_EQ(grid.Model().CellText(0, Column("PROF")), "P1");
  refuse = false;
  grid.setCurrentIndex(grid.Model().index(2, Column("PROF")));
  EXPECT_EQ(asig->Position(), 2);
}

// Tab goes along the cells; Ctrl+Tab and Ctrl+Shift+Tab go on to the window's next and previous
// control, from a cell or from its open editor, whose text goes into the row first.
TEST_F(DataGridTest, CtrlTabLeavesTheGridEitherWayAndKeepsWhatWasTyped) {
  for (const zuriplan::testing::CtrlTabCase& c : zuriplan::testing::kCtrlTabCases) {
    SCOPED_TRACE(c.How);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    auto* cells = new DataGrid(*asig, host, texts, &window);
    layout->addWidget(cells);
    layout->addWidget(new QLineEdit(&window));
    window.findChildren<QLineEdit*>()[0]->setObjectName("before");
    window.findChildren<QLineEdit*>()[1]->setObjectName("after");
    ShowActive(window);
    cells->setFocus();
    cells->setCurrentIndex(cells->Model().index(0, cells->Model().ColumnOf("PROF")));
    if (c.Editing) {
      TypeText(window, "P7");
      ASSERT_TRUE(cells->IsEditing());
    } else {
      PressKey(window, Qt::Key_Tab);  // Tab itself stays in the grid
      EXPECT_EQ(cells->CurrentField(), "NALUM");
    }
    PressKey(window, c.Key, c.Modifiers);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.Reached);
    EXPECT_FALSE(cells->IsEditing());
    if (c.Editing) {
      EXPECT_EQ(asig->FieldByName("PROF").AsString(), "P7");
      asig->Cancel();
    }
  }
}

// Esc takes back a cell's text, then the row's edit; with nothing left to take back, a dialog
// that holds the grid closes.
TEST_F(DataGridTest, EscWithNothingToTakeBackClosesTheDialog) {
  QDialog dialog;
  auto* cells = new DataGrid(*asig, host, texts, &dialog);
  ShowActive(dialog);
  cells->setFocus();
  cells->setCurrentIndex(cells->Model().index(0, cells->Model().ColumnOf("PROF")));
  TypeText(dialog, "P7");
  PressKey(dialog, Qt::Key_Return);
  ASSERT_EQ(asig->State(), TableState::Edit);
  TypeText(dialog, "x");
  PressKey(dialog, Qt::Key_Escape);  // the editor
  EXPECT_FALSE(cells->IsEditing());
  EXPECT_TRUE(dialog.isVisible());
  PressKey(dialog, Qt::Key_Escape);  // the row
  EXPECT_EQ(asig->State(), TableState::Browse);
  EXPECT_EQ(asig->FieldByName("PROF").AsString(), "P1");
  EXPECT_TRUE(dialog.isVisible());
  PressKey(dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(DataGridTest, DownOnTheLastRowAppendsAndCtrlDeleteAsks) {
  int newRows = 0;
  asig->Events().OnNewRecord = [&](Table& table) {
    ++newRows;
    table.FieldByName("ASIG").SetString(".");
    return true;
  };
  ShowActive(grid);
  asig->Last();
  PressKey(grid, Qt::Key_Down);
  EXPECT_EQ(newRows, 1);
  EXPECT_EQ(asig->State(), TableState::Insert);
  EXPECT_EQ(grid.currentIndex().row(), 4);
  EXPECT_EQ(grid.Model().CellText(4, Column("ASIG")), ".");
  PressKey(grid, Qt::Key_Down);  // an untouched new row is not followed by another
  EXPECT_EQ(newRows, 1);
  PressKey(grid, Qt::Key_Escape);
  EXPECT_EQ(grid.Model().rowCount(), 4);

  asig->First();
  host.Answers = {MessageResult::No, MessageResult::Yes};
  PressKey(grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(asig->RecordCount(), 4);
  PressKey(grid, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Texts("ASIG"), (std::vector<std::string>{"LEN", "HIS", "ING"}));
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[0].Text, "¿Borrar registro actual?");
}

// A row begun from the keyboard starts where typing goes: in the column the cursor was in, or,
// from the row number's column, which the form fills, in the first column that takes typing.
TEST_F(DataGridTest, ARowBegunByAKeyStartsInAColumnThatTakesTyping) {
  grid.SetRowNumberField("N");
  ShowActive(grid);
  const struct {
    Qt::Key Key;
    const char* From;
    const char* Starts;
  } cases[] = {{Qt::Key_Down, "PROF", "PROF"},
               {Qt::Key_Down, "N", "ASIG"},
               {Qt::Key_Insert, "NHORAS", "NHORAS"},
               {Qt::Key_Insert, "N", "ASIG"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Key == Qt::Key_Down ? "Down from " : "Insert from ") + c.From);
    if (c.Key == Qt::Key_Down) {
      asig->Last();
    } else {
      asig->First();
    }
    grid.SetCurrentField(c.From);
    PressKey(grid, c.Key);
    ASSERT_EQ(asig->State(), TableState::Insert);
    EXPECT_EQ(grid.CurrentField(), c.Starts);
    const int row = grid.currentIndex().row();
    TypeText(grid, "7");
    PressKey(grid, Qt::Key_Return);
    EXPECT_EQ(grid.Model().CellText(row, Column(c.Starts)), "7");
    PressKey(grid, Qt::Key_Escape);
    ASSERT_EQ(asig->State(), TableState::Browse);
  }
}

// The form orders the table on a title click and paints the sorted title red, the subjects in
// their colours and the marked rows; the marks stay on their rows in any order.
class DataGridColoursTest : public DataGridTest {
 protected:
  DataGridColoursTest() {
    grid.SetOptions({.Indicator = true,
                     .TitleColour = QColor(170, 184, 251),
                     .CellColour = QColor(171, 210, 250),
                     .AlternateColour = QColor(253, 230, 134)});
    grid.OnTitleClick = [this](const std::string& field) {
      asig->SetIndexName(field);
      sorted = field;
      grid.viewport()->update();
    };
    grid.Model().TitleAttributes = [this](const std::string& field) -> std::optional<QColor> {
      if (field == sorted) return QColor(Qt::red);
      return std::nullopt;
    };
    grid.CellColoursOf = [this](int position, const std::string& field, bool selected,
                                bool) -> std::optional<CellColours> {
      if (selected) return CellColours{QColor(Qt::darkBlue), QColor(Qt::white)};
      if (field != "ASIG") return std::nullopt;
      const QString subject = grid.Model().CellText(position, grid.Model().ColumnOf("ASIG"));
      if (subject == "MAT") return CellColours{QColor(255, 128, 128), QColor(Qt::black)};
      if (subject == "LEN") return CellColours{QColor(128, 255, 128), QColor(Qt::black)};
      return std::nullopt;
    };
  }
  std::string sorted = "N";
};

TEST_F(DataGridColoursTest, TitleClickCellColoursAndASelectionAcrossAReSort) {
  grid.horizontalHeader()->sectionClicked(Column("ASIG"));
  EXPECT_EQ(GridColumn(Column("ASIG")), (std::vector<std::string>{"HIS", "ING", "LEN", "MAT"}));
  EXPECT_EQ(
      grid.Model().headerData(Column("ASIG"), Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
      QColor(Qt::red));
  EXPECT_FALSE(grid.Model().headerData(Column("N"), Qt::Horizontal, Qt::ForegroundRole).isValid());
  EXPECT_EQ(grid.ColoursAt(3, Column("ASIG"))->Background, QColor(255, 128, 128));  // MAT
  EXPECT_FALSE(grid.ColoursAt(0, Column("ASIG")));

  grid.SelectedRows = {asig->BookmarkAt(1)};  // ING
  EXPECT_TRUE(grid.IsRowSelected(1));
  grid.horizontalHeader()->sectionClicked(Column("N"));
  EXPECT_FALSE(grid.IsRowSelected(1));
  EXPECT_TRUE(grid.IsRowSelected(3));  // ING is last by N
  EXPECT_EQ(grid.ColoursAt(3, Column("PROF"))->Background, QColor(Qt::darkBlue));

  grid.horizontalHeader()->sectionClicked(Column("ASIG"));
  grid.SelectedRows.push_back(asig->BookmarkAt(2));  // LEN
  asig->MoveTo(3);
  grid.resize(640, 200);
  SaveScreenshot(grid, "data_grid_asig");
}

}  // namespace
}  // namespace zuriplan::dbf::testing
