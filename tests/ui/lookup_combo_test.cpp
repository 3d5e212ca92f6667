// Look-up boxes over a list table and their search dialog: a key found by name, free text kept
// as typed, the drop-down, the box as a grid's cell editor, and the dialog's results left by
// Ctrl+Tab.
#include "platform/ui/lookup_combo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "platform/ui/data_grid.h"
#include "platform/ui/field_text.h"
#include "tests/support/keyboard_reach.h"
#include "tests/support/user_input.h"
#include "tests/ui/ui_tables.h"

namespace zuriplan::dbf::testing {
namespace {

using zuriplan::testing::ClickAt;
using zuriplan::testing::ComboArrowSpot;
using zuriplan::testing::ListRowClicked;

class LookupComboTest : public UiTableTest {
 protected:
  LookupComboTest() {
    names = NewTable("nomasg");
    names->SetIndexDefs({IndexDef::OnField("ABREV")});
    names->Open();
    names->SetIndexName("ABREV");
    settings.Caption = "Lista de nombres de asignaturas";
  }

  // Runs the search dialog as a user would: search by a column, type, then OK or Cancel.
  ExecDialogFunction Answer(std::string field, QString typed, int result) {
    return [this, field, typed, result](QDialog& dialog) {
      auto& search = dynamic_cast<LookupSearchDialog&>(dialog);
      captions.push_back(search.windowTitle().toStdString());
      search.SetSearchField(field);
      rowsShown = search.Rows()->rowCount();
      firstRow = search.Rows()->item(0, 1)->text().toStdString();
      search.SearchText()->setText(typed);
      search.SearchText()->textEdited(typed);
      return result;
    };
  }

  std::unique_ptr<Table> names;
  LookupSettings settings;
  std::vector<std::string> captions;
  int rowsShown = 0;
  std::string firstRow;
};

TEST_F(LookupComboTest, AKeyFoundByNameIsWrittenToTheBoundField) {
  asig->MoveTo(1);
  LookupCombo combo(*names, settings, texts, Answer("NOMBRE", "fís", QDialog::Accepted));
  combo.Bind(*asig, "ASIG");
  EXPECT_EQ(combo.Text(), "LEN");
  int changes = 0;
  QObject::connect(&combo, &LookupCombo::Changed, [&] { ++changes; });
  combo.OpenSearchDialog();
  EXPECT_EQ(captions, (std::vector<std::string>{"Lista de nombres de asignaturas"}));
  EXPECT_EQ(rowsShown, 5);
  EXPECT_EQ(firstRow, "Física");  // ordered by the name
  EXPECT_EQ(combo.Text(), "FIS");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(asig->FieldByName("ASIG").AsString(), "FIS");
  EXPECT_EQ(names->IndexName(), "ABREV");  // the list cursor is put back in its order
  ASSERT_TRUE(asig->Post());

  // Cancel, or a search by key ignoring case, as the user chose.
  LookupCombo cancelled(*names, settings, texts, Answer("ABREV", "i", QDialog::Rejected));
  cancelled.SetText("*");
  cancelled.OpenSearchDialog();
  EXPECT_EQ(cancelled.Text(), "*");
  LookupCombo byKey(*names, settings, texts, Answer("ABREV", "i", QDialog::Accepted));
  byKey.OpenSearchDialog();
  EXPECT_EQ(byKey.Text(), "ING");
}

TEST_F(LookupComboTest, AnUnboundBoxKeepsWhatWasTypedAndTheListGivesKeys) {
  QWidget window;
  auto* combo = new LookupCombo(
      *names, settings, texts, [](QDialog&) { return 0; }, &window);
  auto* other = new QLineEdit(&window);
  int exits = 0;
  QObject::connect(combo, &LookupCombo::Exited, [&] { ++exits; });
  ShowActive(window);
  combo->setFocus();
  TypeText(window, "*");
  EXPECT_EQ(combo->Text(), "*");
  EXPECT_TRUE(combo->Modified());
  other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(combo->Text(), "*");
  EXPECT_EQ(Texts("ASIG"), (std::vector<std::string>{"MAT", "LEN", "HIS", "ING"}));
  // A key of the list, or its start, stays as typed: the rows' texts complete nothing.
  for (const QString typed : {"MAT", "MA"}) {
    combo->SetText({});
    combo->setFocus();
    TypeText(window, typed);
    EXPECT_EQ(combo->Text().toStdString(), typed.toStdString());
  }
  // A letter Windows-1252 has no byte for is refused at the key.
  combo->SetText({});
  combo->setFocus();
  zuriplan::testing::TypeAtFocus(QString::fromUtf8("ŁM"));
  EXPECT_EQ(combo->Text(), "M");

  combo->Box()->showPopup();
  ASSERT_EQ(combo->Box()->count(), 5);
  EXPECT_EQ(combo->Box()->itemText(0), "FIS  Física");
  combo->Box()->hidePopup();
  combo->Box()->activated(4);
  EXPECT_EQ(combo->Text(), "MAT");
}

// The row the list shows highlighted; -1 for none.
int HighlightedRow(const QAbstractItemView& view) {
  const QModelIndexList rows = view.selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

// A bound box holding a key of the list, another text or none, its list clicked open and closed:
// the list opens on the key's row or on none, Return over no highlighted row writes nothing, and
// a row the user picks is written. The list's rows: FIS, HIS, ING, LEN, MAT.
TEST_F(LookupComboTest, TheListOpensOnTheKeyHeldAndReturnOverNoRowWritesNothing) {
  struct Case {
    const char* Stored;
    std::string Way;  // how the user closes the list clicked open
    int OpensOn;
    const char* Holds;
  };
  // clang-format off
  const Case cases[] = {
      {"HIS", "Return", 1, "HIS"},
      {"HIS", "Down, Return", 1, "ING"},
      {"HIS", "click on LEN", 1, "LEN"},
      {"*", "Return", -1, "*"},
      {"*", "Down, Return", -1, "FIS"},
      {"*", "click on LEN", -1, "LEN"},
      {"*", "Up, Return", -1, "FIS"},
      {"", "Return", -1, ""},
      {"", "Down, Return", -1, "FIS"},
      {"", "click on LEN", -1, "LEN"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Stored) + " stored, closed by " + c.Way);
    ASSERT_TRUE(asig->MoveTo(2));
    ASSERT_TRUE(WriteFieldText(*asig, "ASIG", c.Stored));
    ASSERT_TRUE(asig->Post());
    QWidget window;
    auto* combo = new LookupCombo(
        *names, settings, texts, [](QDialog&) { return 0; }, &window);
    combo->Bind(*asig, "ASIG");
    ShowActive(window);
    combo->setFocus();
    QComboBox& box = *combo->Box();
    ClickAt(ComboArrowSpot(box));
    ASSERT_TRUE(box.view()->isVisible()) << "the click opened no list";
    EXPECT_EQ(HighlightedRow(*box.view()), c.OpensOn);
    if (c.Way == "click on LEN") {
      ListRowClicked(box, 3);
    } else {
      if (c.Way != "Return")
        QTest::keyClick(box.view(), c.Way.starts_with("Up") ? Qt::Key_Up : Qt::Key_Down);
      QTest::keyClick(box.view(), Qt::Key_Return);
    }
    QApplication::processEvents();
    EXPECT_FALSE(box.view()->isVisible()) << "the list stayed open";
    EXPECT_EQ(combo->Text().toStdString(), c.Holds);
    EXPECT_EQ(FieldText(*asig, "ASIG").toStdString(), c.Holds);
    EXPECT_EQ(asig->Modified(), std::string(c.Stored) != c.Holds);
    if (asig->State() != TableState::Browse) asig->Cancel();
  }
}

// The results, which keep Tab, are left by Ctrl+Tab and Ctrl+Shift+Tab for the dialog's other
// controls.
TEST_F(LookupComboTest, CtrlTabLeavesTheSearchResultsEitherWay) {
  bool walked = false;
  LookupCombo combo(*names, settings, texts, [&walked](QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    QApplication::processEvents();
    zuriplan::testing::ExpectLeftEitherWay(*dynamic_cast<LookupSearchDialog&>(dialog).Rows());
    walked = true;
    return QDialog::Rejected;
  });
  combo.Bind(*asig, "ASIG");
  combo.OpenSearchDialog();
  EXPECT_TRUE(walked);
}

TEST_F(LookupComboTest, TheBoxEditsAGridCell) {
  DataGrid grid(*asig, host, texts);
  grid.SetFieldEditor("ASIG", {.kind = FieldEditor::Kind::Custom, .Make = [this](QWidget* parent) {
                                 return new LookupCombo(
                                     *names, settings, texts, [](QDialog&) { return 0; }, parent);
                               }});
  grid.resize(600, 200);
  ShowActive(grid);
  grid.setCurrentIndex(grid.Model().index(2, grid.Model().ColumnOf("ASIG")));
  PressKey(grid, Qt::Key_F2);
  auto* combo = grid.viewport()->findChild<LookupCombo*>();
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->Text(), "HIS");
  combo->Box()->activated(0);  // FIS
  PressKey(grid, Qt::Key_Return);
  EXPECT_EQ(asig->FieldByName("ASIG").AsString(), "FIS");
}

}  // namespace
}  // namespace zuriplan::dbf::testing
