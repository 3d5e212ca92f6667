// Widgets bound to a field: they show the current row, never write on display, and set what is
// typed once, when left, on Enter, or when the row is posted or left; Escape takes it back;
// what the field cannot hold is refused at the key.
#include "platform/ui/field_widgets.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QToolButton>

#include "platform/ui/pending_edit.h"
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

// Every key counted: a change of the field's value reaches the table's handlers.
struct FieldSets {
  explicit FieldSets(Table& table) : table_(table) {
    id_ = table_.AddDataChangeHandler(
        [this](Table&, const FieldDef* field) { count += field != nullptr; });
  }
  ~FieldSets() { table_.RemoveDataChangeHandler(id_); }
  Table& table_;
  int id_ = 0;
  int count = 0;
};

// What is typed is set once, however it ends: the edit left, Enter, a post or a move of the row
// by code (as a navigator's button, which takes no focus, does), or a command ended it.
TEST_F(FieldWidgetsTest, WhatIsTypedIsSetOnceWhenTheEditEnds) {
  const std::vector<std::pair<const char*, std::function<void(QWidget & window)>>> ends = {
      {"left", [](QWidget& window) { window.findChild<QLineEdit*>("other")->setFocus(); }},
      {"Enter", [](QWidget& window) { PressKey(window, Qt::Key_Return); }},
      {"post", [this](QWidget&) { ASSERT_TRUE(asig->Post()); }},
      {"move", [this](QWidget&) { ASSERT_TRUE(asig->Next()); }},
      {"command",
       [](QWidget& window) {
         QTest::mouseClick(window.findChild<QToolButton*>("command"), Qt::LeftButton);
       }},
  };
  for (const auto& [how, end] : ends) {
    SCOPED_TRACE(how);
    asig->First();
    QWidget window;
    auto* edit = new FieldEdit(*asig, "PROF", &window);
    (new QLineEdit(&window))->setObjectName("other");
    auto* command = new QToolButton(&window);  // takes no focus, as the tool bars' buttons
    command->setObjectName("command");
    command->setFocusPolicy(Qt::NoFocus);
    command->move(0, 40);
    ShowActive(window);
    edit->setFocus();
    edit->selectAll();
    FieldSets sets(*asig);
    TypeText(window, "P9X");
    // The first key starts the row's edit, so that post and cancel are offered; nothing is set.
    EXPECT_EQ(asig->State(), TableState::Edit);
    EXPECT_FALSE(asig->Modified());
    EXPECT_EQ(asig->FieldByName("PROF").AsString(), "P1");
    end(window);
    QApplication::processEvents();
    EXPECT_EQ(sets.count, 1);
    const std::vector<std::string> teachers = Column(*asig, "PROF");
    EXPECT_NE(std::find(teachers.begin(), teachers.end(), "P9X"), teachers.end());
    asig->Cancel();
    asig->First();
    if (asig->FieldByName("PROF").AsString() == "P9X") {
      asig->Edit();
      asig->FieldByName("PROF").SetString("P1");
      ASSERT_TRUE(asig->Post());
    }
  }
}

// Escape takes back what was typed, before anything was carried anywhere; a later Escape does
// nothing more, and what is typed afterwards is set as usual.
TEST_F(FieldWidgetsTest, EscapeShowsTheValueTheEditShowedWhenEntered) {
  QWidget window;
  auto* edit = new FieldEdit(*asig, "ASIG", &window);
  auto* other = new QLineEdit(&window);
  ShowActive(window);
  edit->setFocus();
  FieldSets sets(*asig);
  PressKey(window, Qt::Key_A, Qt::ControlModifier);
  TypeText(window, "ZZZ");
  PressKey(window, Qt::Key_Escape);
  EXPECT_EQ(edit->text(), "MAT");
  EXPECT_EQ(sets.count, 0);
  other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(sets.count, 0);
  ASSERT_TRUE(asig->CheckBrowseMode());
  EXPECT_EQ(asig->FieldByName("ASIG").AsString(), "MAT");
  EXPECT_EQ(edit->text(), "MAT");
}

// Refused input is refused at the key, with a beep: a letter in a number field, a character
// beyond the field's width, a paste that does not fit whole, what the mask refuses, and a letter
// Windows-1252 has no byte for, which would be stored as "?". The text and the cursor stay as
// they were; nothing is cut.
TEST_F(FieldWidgetsTest, WhatTheFieldCannotHoldIsRefusedAtTheKey) {
  struct Case {
    const char* Field;
    const char* Start;
    const char* Typed;
    const char* Pasted;
    const char* Shown;
  };
  const Case cases[] = {
      {"ID", "", "7a-1", nullptr, "71"},       // a number: no letter, a sign only in front
      {"PROF", "", "P123", nullptr, "P123"},   // four bytes fit
      {"PROF", "", "P1234", nullptr, "P123"},  // a fifth does not
      {"PROF", "", "€€€€→", nullptr, "€€€€"},  // counted in Windows-1252 bytes
      {"PROF", "P", nullptr, "1234", "P"},     // a paste that does not fit whole is refused
      {"PROF", "P", nullptr, "123", "P123"},   // one that fits is taken
      {"PROF", "", "ŁuĆ", nullptr, "u"},       // no Windows-1252 byte
      {"PROF", "P", nullptr, "Ćw", "P"},       // a paste bringing one is refused whole
      {"NHORAS", "", "2a½", nullptr, "2½"},    // the mask refuses the letter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Field) + " " + (c.Typed ? c.Typed : c.Pasted));
    QWidget window;
    auto* edit = new FieldEdit(*asig, c.Field, &window);
    if (std::string(c.Field) == "NHORAS") edit->SetEditMask("*3[#,½]");
    ShowActive(window);
    edit->setFocus();
    edit->selectAll();
    PressKey(window, Qt::Key_Delete);
    TypeText(window, QString::fromUtf8(c.Start));
    // Key events carrying the characters, which a keyboard layout may not have as keys.
    for (const QChar character : QString::fromUtf8(c.Typed != nullptr ? c.Typed : "")) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
      QApplication::sendEvent(edit, &press);
    }
    if (c.Pasted != nullptr) {
      QApplication::clipboard()->setText(QString::fromUtf8(c.Pasted));
      PressKey(window, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.Shown));
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    asig->Cancel();
  }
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
