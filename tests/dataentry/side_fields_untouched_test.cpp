// The side fields of "Pr/Gr/As", found among the widgets of its side column, each entered on a
// line and left without a change: with a valid stored value, an empty one and one the field
// cannot show or take (a kind of "g", a connection level of 7, more pupils than three digits),
// crossed with the ways out (Tab, Enter, a click elsewhere, Escape, for a list its popup clicked
// open and closed with Enter over no highlighted item), each followed by a command that takes the
// pending edit. The line keeps every byte and the data is not marked modified.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dataentry/cross_table_page.h"
#include "model/record_codec.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/lookup_combo.h"
#include "tests/dataentry/data_entry_frame_fixture.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

using Put = std::function<void(Assignment&)>;

constexpr auto kNoKey = static_cast<int16_t>(kNone);

// A field's stored values: valid, empty, and one it cannot show or take as stored; a list shows
// the last as it is (OutsideShown), with none of its items chosen.
struct StoredValues {
  Put Valid, Empty, Outside;
  const char* OutsideShown = nullptr;
};

StoredValues ShownAsItIs(StoredValues values, const char* shown) {
  values.OutsideShown = shown;
  return values;
}

template <std::size_t N>
StoredValues Texts(char (Assignment::*field)[N], const char* valid, const char* outside) {
  const auto put = [field](const char* text) {
    return [field, text](Assignment& line) { SetFieldText(line.*field, text); };
  };
  return {put(valid), put(""), put(outside)};
}

template <class T>
StoredValues Values(T Assignment::*field, T valid, T empty, T outside) {
  const auto put = [field](T value) {
    return [field, value](Assignment& line) { line.*field = value; };
  };
  return {put(valid), put(empty), put(outside)};
}

// By the side field's component name.
const std::map<std::string, StoredValues>& StoredCases() {
  static const std::map<std::string, StoredValues> cases = {
      {"wwDBLookupComboDlgAsig2", Texts(&Assignment::SubjectAbbrev, "LEN", "ZZZ")},
      {"wwDBLookupComboDlgProf2", Texts(&Assignment::TeacherAbbrev, "LUIS", "ZZZ")},
      {"wwDBLookupComboDlgGrup2", Texts(&Assignment::GroupAbbrev, "1A", "9Z")},
      {"wwDBLookupComboDlgAulas2", Texts(&Assignment::RoomAbbrev, "AU1", "ZZ9")},
      {"EdNAlum", Values<int16_t>(&Assignment::Pupils, 25, 0, 1234)},
      {"EdNHoras", Texts(&Assignment::Hours, "4", "10\xBD")},
      {"EdSesion", Texts(&Assignment::SessionPattern, "22", "11111111111111111111")},
      {"EdEdificio", Values<char>(&Assignment::Building, 'A', '\0', ' ')},
      {"wwDBComboTipoHora2", ShownAsItIs(Values<char>(&Assignment::Kind, 'G', '\0', 'g'), "g")},
      {"EdNCon", Values<int16_t>(&Assignment::ConnectionNumber, 7, kNoKey, 1500)},
      {"EdNConFlex", Values<int16_t>(&Assignment::FlexConnectionNumber, 7, kNoKey, 0)},
      {"wwDBComboBoxNivelCon2",
       ShownAsItIs(Values<int16_t>(&Assignment::ConnectionLevel, 3, kNoKey, 7), "7")},
      {"EdSesicon", Texts(&Assignment::ConnectedPattern, "2", "(11)(11)(11)(11)")},
  };
  return cases;
}

std::array<uint8_t, kAssignmentBytes> Bytes(const Assignment& line) {
  std::array<uint8_t, kAssignmentBytes> bytes{};
  EncodeRecord(line, bytes);
  return bytes;
}

Spot Centre(QWidget* widget) { return {widget, widget->rect().center()}; }

class SideFieldsUntouchedTest : public DataEntryFrameTest {
 protected:
  // LUIS teaches LEN in 1A, alone in its cell whatever the axes.
  static constexpr int kLine = 1;

  void SetUp() override {
    DataEntryFrameTest::SetUp();
    frame = &MakeFrame(0);
    layout->addWidget(frame);
    top.resize(1100, 700);
    top.show();
    top.activateWindow();
    QApplication::processEvents();
    frame->ChangePage(DataEntryPage::TabPGA);
    page = frame->CrossTablePage();
  }
  ~SideFieldsUntouchedTest() override {
    if (frame != nullptr) frame->setParent(nullptr);
  }

  // The input widgets of the side column: edits, lists and look-up boxes (not their parts).
  std::vector<QWidget*> SideFields() const {
    std::vector<QWidget*> fields;
    auto* column = frame->findChild<QWidget*>("PanelPGA");
    for (QWidget* widget : column->findChildren<QWidget*>()) {
      bool part = false;
      for (QWidget* up = widget->parentWidget(); up != column; up = up->parentWidget())
        part = part || qobject_cast<LookupCombo*>(up) != nullptr;
      if (!part && (qobject_cast<LookupCombo*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                    qobject_cast<QComboBox*>(widget)))
        fields.push_back(widget);
    }
    return fields;
  }

  TableCell CellOfLine() const {
    const CrossTable& table = page->Table();
    for (int row = 1; row <= table.Rows(); ++row)
      for (int column = 1; column <= table.Columns(); ++column)
        if (table.PGACellAssignment(row, column) == kLine) return {row, column};
    ADD_FAILURE() << "no cell shows the line";
    return {1, 1};
  }

  // A cell beside the line's: along its row when the table has another column.
  TableCell OtherCell() const {
    const TableCell line = CellOfLine();
    if (page->Table().Columns() > 1) return {line.Row, line.Column == 1 ? 2 : 1};
    return {line.Row == 1 ? 2 : 1, line.Column};
  }

  void ClickCell(TableCell cell) {
    ClickAt(TableGridSpot(*page->OvcTablePGA, cell));
    QApplication::processEvents();
  }

  // Into the field as the user comes: a click, or for a list (which a click opens) the keyboard.
  static void EnterField(QWidget* field) {
    if (auto* list = qobject_cast<QComboBox*>(field)) {
      list->setFocus(Qt::TabFocusReason);
    } else if (auto* lookup = qobject_cast<LookupCombo*>(field)) {
      ClickAt(Centre(lookup->Box()->lineEdit()));
    } else {
      ClickAt(Centre(field));
    }
    QApplication::processEvents();
  }

  void LeaveField(QWidget* field, const std::string& way) {
    if (way == "click elsewhere") {
      ClickCell(OtherCell());
      return;
    }
    if (way.starts_with("its list")) {
      ASSERT_TRUE(ListClickedOpenThenEnter(*qobject_cast<QComboBox*>(field)));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QApplication::processEvents();
      return;
    }
    const Qt::Key key = way == "Tab"     ? Qt::Key_Tab
                        : way == "Enter" ? Qt::Key_Return
                                         : Qt::Key_Escape;
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
  }

  void CheckField(QWidget* field, const StoredValues& stored) {
    const std::pair<const char*, const Put*> values[] = {
        {"valid", &stored.Valid}, {"empty", &stored.Empty}, {"outside the field", &stored.Outside}};
    for (const auto& [value, put] : values) {
      for (const std::string way :
           {"Tab", "Enter", "click elsewhere", "Escape", "its list clicked open, Enter, Enter"}) {
        if (way.starts_with("its list") && qobject_cast<QComboBox*>(field) == nullptr) continue;
        SCOPED_TRACE(field->objectName().toStdString() + ", " + value + " stored, left by " + way);
        Assignment& line = model.Assignments[kLine];
        line = pristine;
        (*put)(line);
        const auto before = Bytes(line);
        model.Flags.DataModified = 0;
        ClickCell(CellOfLine());
        if (auto* list = qobject_cast<QComboBox*>(field); list && put == &stored.Outside) {
          EXPECT_EQ(list->currentIndex(), -1) << "an item stands for the stored value";
          EXPECT_EQ(list->placeholderText().toStdString(), stored.OutsideShown);
        }
        EnterField(field);
        ASSERT_TRUE(field->isAncestorOf(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == field)
            << "the field took no focus";
        LeaveField(field, way);
        // A command takes what is left open, then the table is clicked as the user goes on.
        page->EndPendingEdit();
        ClickCell(OtherCell());
        EXPECT_EQ(Bytes(model.Assignments[kLine]), before);
        EXPECT_EQ(model.Flags.DataModified, 0);
      }
    }
  }

  QWidget top;
  QVBoxLayout* layout = new QVBoxLayout(&top);
  TMarcoDatos* frame = nullptr;
  TCrossTablePage* page = nullptr;
  Assignment pristine{};
};

TEST_F(SideFieldsUntouchedTest, EveryFieldLeftUnchangedWritesNothing) {
  pristine = model.Assignments[kLine];
  const std::vector<QWidget*> fields = SideFields();
  std::set<QWidget*> checked;
  for (QWidget* field : fields)
    EXPECT_TRUE(StoredCases().contains(field->objectName().toStdString()))
        << field->objectName().toStdString() << " has no stored values to keep";
  // Each axis pair leaves one entity look-up open: the subject's, the group's, the teacher's.
  const std::function<void()> axes[] = {
      [] {}, [this] { ClickAt(Centre(page->ColumnButtons[2])); },  // subject names in the columns
      [this] { ClickAt(Centre(page->RowButtons[1])); },            // groups in the rows
  };
  for (const auto& choose : axes) {
    choose();
    QApplication::processEvents();
    for (QWidget* field : fields) {
      const auto stored = StoredCases().find(field->objectName().toStdString());
      if (!field->isEnabled() || checked.contains(field) || stored == StoredCases().end()) continue;
      checked.insert(field);
      CheckField(field, stored->second);
    }
  }
  for (QWidget* field : fields)
    EXPECT_TRUE(checked.contains(field)) << field->objectName().toStdString() << " never open";
  EXPECT_EQ(checked.size(), StoredCases().size()) << "stored values of a field the column lacks";
}

}  // namespace
}  // namespace zuriplan::testing
