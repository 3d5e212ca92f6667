// Widgets bound to a field: they show the current row, never write on display, and write the
// user's change as it is typed (or when left or on Enter), within the field's width.
#include "platform/ui/field_widgets.h"

#include "tests/ui/ui_tables.h"

namespace zuriplan::dbf::testing {
namespace {

using FieldWidgetsTest = UiTableTest;

TEST_F(FieldWidgetsTest, WidgetsShowTheCurrentRowWithoutWriting) {
  FieldEdit edit(*asig, "ASIG");
  FieldSpinBox spin(*asig, "ID");
  FieldComboBox list(*asig, "TIPO", {" ", "G", "B"}, false);
  FieldLabel label(*asig, "NHORAS");
  const struct {
    int Position;
    const char* Subject;
    int Id;
    const char* Type;
    const char* Hours;
  } rows[] = {{0, "MAT", 0, " ", "4"}, {1, "LEN", 1, "G", "3"}, {3, "ING", 3, "B", "1½"}};
  for (const auto& row : rows) {
    ASSERT_TRUE(asig->MoveTo(row.Position));
    EXPECT_EQ(edit.text(), row.Subject);
    EXPECT_EQ(spin.value(), row.Id);
    EXPECT_EQ(list.currentText(), row.Type);
    EXPECT_EQ(label.text(), QString::fromUtf8(row.Hours));
    EXPECT_EQ(asig->State(), TableState::Browse);
  }
  EXPECT_EQ(edit.maxLength(), 4);
  asig->Close();  // a closed table shows empty
  EXPECT_EQ(FieldLabel(*asig, "NHORAS").text(), "");
  asig->Open();

  // A form whose table comes later binds the box then; unbound it shows nothing and writes nothing.
  FieldEdit later;
  later.setText("x");
  later.setModified(true);
  later.editingFinished();
  EXPECT_EQ(later.text(), "");
  later.Bind(*asig, "PROF");
  EXPECT_EQ(later.text(), "P1");
}

TEST_F(FieldWidgetsTest, TheUsersChangeIsWrittenAsTypedAndWhenTheWidgetIsLeft) {
  QWidget window;
  auto* edit = new FieldEdit(*asig, "NHORAS", &window);
  edit->SetEditMask("*3[#,½]");
  auto* other = new QLineEdit(&window);
  ShowActive(window);
  edit->setFocus();
  edit->selectAll();
  TypeText(window, "2a");
  EXPECT_EQ(edit->text(), "2");  // the mask refused "a"
  // In the row at once, so that a navigator button, which takes no focus, acts on it.
  EXPECT_EQ(asig->State(), TableState::Edit);
  EXPECT_EQ(asig->FieldByName("NHORAS").AsString(), "2");
  // A text the field cannot hold yet stays as typed, and the row keeps what it last took.
  auto* id = new FieldEdit(*asig, "ID", &window);
  id->show();
  id->setFocus();
  id->selectAll();
  TypeText(window, "7-");
  EXPECT_EQ(id->text(), "7-");
  EXPECT_EQ(asig->FieldByName("ID").AsInteger(), 7);
  PressKey(window, Qt::Key_Return);  // then refused: the field is shown again
  EXPECT_EQ(id->text(), "7");
  ASSERT_TRUE(asig->Post());

  // Leaving writes; the field keeps no more bytes than it holds, and "€" has a Windows-1252 form
  // while "→" has none.
  auto* name = new FieldEdit(*asig, "PROF", &window);
  name->show();
  name->setFocus();
  name->setText("€→xyz");
  name->setModified(true);
  other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(asig->FieldByName("PROF").AsString(), "\x80?xy");
  ASSERT_TRUE(asig->Post());
}

TEST_F(FieldWidgetsTest, ListsAndSpinBoxesWriteTheUsersPick) {
  FieldComboBox list(*asig, "TIPO", {" ", "G", "B"}, false);
  FieldSpinBox spin(*asig, "ID");
  spin.setRange(0, 10);
  list.setCurrentIndex(2);
  EXPECT_EQ(asig->State(), TableState::Browse);  // a change made by code is no user's pick
  list.activated(2);
  EXPECT_EQ(asig->FieldByName("TIPO").AsString(), "B");
  spin.setValue(7);
  spin.editingFinished();
  EXPECT_EQ(asig->FieldByName("ID").AsInteger(), 7);
  ASSERT_TRUE(asig->Post());
  asig->Next();
  EXPECT_EQ(list.currentText(), "G");
  EXPECT_EQ(spin.value(), 1);
}

}  // namespace
}  // namespace zuriplan::dbf::testing
