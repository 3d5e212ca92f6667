// Look-up boxes over a list table and their search dialog: a key found by name, free text kept
// as typed, the drop-down and the box as a grid's cell editor.
#include "platform/ui/lookup_combo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "platform/ui/data_grid.h"
#include "tests/support/user_input.h"
#include "tests/ui/ui_tables.h"

namespace zuriplan::dbf::testing {
namespace {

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
