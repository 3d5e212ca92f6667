// The dialogs that add teachers and rooms, run from the data-entry frame's buttons on the small
// school: blocks, departments, the merge and its limits, over both configurations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <set>

#include "dataentry/add_resources_form.h"
#include "platform/text/cp1252.h"
#include "platform/ui/lookup_combo.h"
#include "tests/dataentry/data_entry_frame_fixture.h"
#include "tests/dataentry/dbf_rows.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

struct Configuration {
  const char* Name;
  ResourceKind Kind;
  dbf::Table TDataMod::*Live;
  dbf::Table TDataMod::*Scratch;
  const char* File;
  const char* Start;  // the abbreviation start at creation
  const char* NameStart;
  void (TMarcoDatos::*Click)();
};

const Configuration kTeachers{"Teachers",           ResourceKind::Teacher,
                              &TDataMod::TablaProf, &TDataMod::TablaProfTemp,
                              "prof.dbf",           "Pr",
                              "Profesor",           &TMarcoDatos::BAnadirProfesClick};
const Configuration kRooms{"Rooms",
                           ResourceKind::Room,
                           &TDataMod::TablaAula,
                           &TDataMod::TablaAulaTemp,
                           "aula.DBF",
                           "Au",
                           "Aula",
                           &TMarcoDatos::BAnadirAulasClick};

class AddResourcesTest : public DataEntryFrameTest,
                         public ::testing::WithParamInterface<Configuration> {
 protected:
  // Start01 and Start02 exist on freeSlots 5 and 2, leaving freeSlots 3, 4 and 6 on free.
  void SetUp() override {
    DataEntryFrameTest::SetUp();
    ResourceTable& table = model.Resources(GetParam().Kind);
    PutResource(table, 5, Abbrev(1).c_str(), 30);
    PutResource(table, 2, Abbrev(2).c_str(), 40);
    MakeFrame(0);
  }

  static std::string Abbrev(int number) {
    return GetParam().Start + std::string(number < 10 ? "0" : "") + std::to_string(number);
  }
  dbf::Table& Live() { return dataMod.*GetParam().Live; }
  dbf::Table& Scratch() { return dataMod.*GetParam().Scratch; }
  std::string LivePath() const { return (dir.Path() / GetParam().File).string(); }

  // Clicks the frame's add button; the dialog does what act says instead of waiting.
  void RunDialog(const std::function<void(AddResourcesForm&)>& act) {
    execDialog = [&act](QDialog& dialog) {
      act(dynamic_cast<AddResourcesForm&>(dialog));
      return dialog.result();
    };
    (frame_.get()->*GetParam().Click)();
  }

  static void AddBlock(AddResourcesForm& dialog, int count, const char* start = nullptr) {
    dialog.findChild<QSpinBox*>("EdNumProf")->setValue(count);
    if (start != nullptr) dialog.findChild<QLineEdit*>("EdAbrevEmpieza")->setText(start);
    dialog.BAnadirBloqueClick();
  }
};

TEST_P(AddResourcesTest, BlocksTakeTheFreeNumbersAndOkAppendsThemOnFreeSlots) {
  RunDialog([this](AddResourcesForm& dialog) {
    EXPECT_EQ(dialog.findChild<QLineEdit*>("EdAbrevEmpieza")->text(), GetParam().Start);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("EdNombreEmpieza")->text(), GetParam().NameStart);
    if (auto* department = dialog.findChild<LookupCombo*>("wwDBLookupDepartProf"))
      department->SetText(QString::fromUtf8("Geografía e Historia"));  // the starts stay
    AddBlock(dialog, 3);
    AddBlock(dialog, 2);  // continues after the first block's rows
    if (GetParam().Kind == ResourceKind::Teacher) ExpectShownWhole(dialog, "add_teachers_block");
    dialog.BOKClick();
  });

  // In file order: the two rows of the small school's kind, then Start01, Start02, then the new.
  const std::vector<DbfRow> rows = ReadWithDbfread(LivePath());
  const int before = GetParam().Kind == ResourceKind::Teacher ? 4 : 3;
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(before + 5));
  // The small school's own rows hold freeSlots 0 (and 1 for the second teacher).
  const std::vector<int> freeSlots = GetParam().Kind == ResourceKind::Teacher
                                         ? std::vector<int>{3, 4, 6, 7, 8}
                                         : std::vector<int>{1, 3, 4, 6, 7};
  for (int k = 0; k < 5; ++k) {
    const DbfRow& row = rows[before + k];
    SCOPED_TRACE(k);
    EXPECT_EQ(row.at("ABREV"), Abbrev(k + 3));
    EXPECT_EQ(row.at("NOMBRE"), std::string(GetParam().NameStart) + " " + std::to_string(k + 3));
    EXPECT_EQ(row.at("N"), std::to_string(10 * (before + k) + 10));
    EXPECT_EQ(row.at("ID"), std::to_string(freeSlots[k]));
    EXPECT_EQ(row.at("CUAD1"), std::string(200, '.'));
  }
  if (GetParam().Kind == ResourceKind::Teacher) {
    EXPECT_EQ(rows[before].at("MAXHDIA"), "5");
    EXPECT_EQ(rows[before].at("MINHDIA"), "2");
  } else {
    EXPECT_EQ(rows[before].at("MAXALUM"), "40");
  }
  // The frame read them into the model.
  const ResourceTable& table = model.Resources(GetParam().Kind);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(FieldText(table[freeSlots[k]].Abbrev), Abbrev(k + 3));
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_TRUE(frame_->StructureChanged());
}

TEST_P(AddResourcesTest, ABlockPastNinetyNineIsRefusedWhole) {
  RunDialog([this](AddResourcesForm& dialog) {
    const int rows = Scratch().RecordCount();
    host.Answers.push_back(MessageResult::Ok);
    AddBlock(dialog, 98);  // 03..99 are 97
    EXPECT_EQ(Scratch().RecordCount(), rows);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "No quedan abreviaturas libres para este bloque.");
    AddBlock(dialog, 97);
    EXPECT_EQ(Scratch().RecordCount(), rows + 97);
    EXPECT_TRUE(Scratch().Locate("ABREV", dbf::Value(Abbrev(99))));
    dialog.reject();
  });
}

TEST_P(AddResourcesTest, CancelKeepsTheLiveTableAndTheFrameStillReloads) {
  const int rows = Live().RecordCount();
  model.Flags.DataModified = 0;
  RunDialog([](AddResourcesForm& dialog) {
    AddBlock(dialog, 4);
    dialog.findChild<QPushButton*>("BCancelar")->click();
  });
  EXPECT_EQ(Live().RecordCount(), rows);
  EXPECT_EQ(ReadWithDbfread(LivePath()).size(), static_cast<std::size_t>(rows));
  EXPECT_EQ(model.Flags.DataModified, 1);
}

TEST_P(AddResourcesTest, OneOkHandsOutMoreThanAHundredSlotsNoneInUse) {
  RunDialog([](AddResourcesForm& dialog) {
    AddBlock(dialog, 97);       // 03..99
    AddBlock(dialog, 10, "Q");  // Q01..Q10
    dialog.BOKClick();
  });
  const ResourceTable& table = model.Resources(GetParam().Kind);
  std::set<int> freeSlots;
  for (const DbfRow& row : ReadWithDbfread(LivePath())) freeSlots.insert(std::stoi(row.at("ID")));
  EXPECT_EQ(Live().RecordCount(), (GetParam().Kind == ResourceKind::Teacher ? 4 : 3) + 107);
  EXPECT_EQ(freeSlots.size(), static_cast<std::size_t>(Live().RecordCount()));
  for (int slot : freeSlots) EXPECT_EQ(table[slot].Id, slot);
}

TEST_P(AddResourcesTest, TheMergeStopsForWantOfASlotOrAtTheCapacityAndSaysWhatItLeftOut) {
  struct Case {
    const char* Name;
    int FreeSlots;        // left free in the model at OK; -1: as they are
    bool FullTable;       // the live table holds the capacity of rows before the dialog
    const char* NewName;  // typed over Start01's name in the dialog
    const char* Said;
    int Rows;             // live rows afterwards; 0: as before
    const char* Start01;  // Start01's name afterwards
  };
  // In abbreviation order the edit of Start01 comes before the three new rows. The cases run
  // one after the other on the same files.
  const Case cases[] = {
      {"two free slots", 2, false, "Cambiado", "1 filas no caben y no se han guardado.", 2,
       "Cambiado"},
      {"the capacity", -1, true, "Otro", "4 filas no caben y no se han guardado.", 0, "Cambiado"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.FullTable)
      for (int k = Live().RecordCount(); k < kResourceCapacity; ++k)
        AddRawRow(Live(), {{"ABREV", "T" + std::to_string(k)}, {"ID", std::to_string(k + 10)}});
    const int rows = Live().RecordCount();
    host.Messages.clear();
    RunDialog([this, &c](AddResourcesForm& dialog) {
      if (c.FullTable) {
        EXPECT_EQ(Scratch().RecordCount(), kResourceCapacity);
      }
      AddBlock(dialog, 3);
      ASSERT_TRUE(Scratch().Locate("ABREV", dbf::Value(Abbrev(1))));
      Scratch().Edit();
      Scratch().FieldByName("NOMBRE").SetString(c.NewName);
      ASSERT_TRUE(Scratch().Post());
      ResourceTable& table = model.Resources(GetParam().Kind);
      int free = 0;
      for (int slot = 0; c.FreeSlots >= 0 && slot < kResourceCapacity; ++slot)
        if (table[slot].Id == kNone && ++free > c.FreeSlots) table[slot].Id = slot;
      dialog.BOKClick();
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, c.Said);
    EXPECT_EQ(Live().RecordCount(), rows + c.Rows);
    EXPECT_FALSE(Live().Locate("ABREV", dbf::Value(Abbrev(5))));
    ASSERT_TRUE(Live().Locate("ABREV", dbf::Value(Abbrev(1))));
    EXPECT_EQ(Live().FieldByName("NOMBRE").AsString(), c.Start01);
  }
}

// The abbreviation's start takes two characters and the name's fifteen, typed or pasted: "BIO"
// keeps "BI" and the third key is refused; a start the form set longer may be shortened. A
// letter Windows-1252 has no byte for is refused too.
TEST_P(AddResourcesTest, TheStartsTakeNoMoreThanTheirWidthAndOnlyWhatIsStored) {
  RunDialog([](AddResourcesForm& dialog) {
    dialog.show();
    const struct {
      const char* Edit;
      const char* Typed;
      const char* Kept;
    } cases[] = {{"EdAbrevEmpieza", "BIO", "BI"},
                 {"EdNombreEmpieza", "Profesor de Bio", "Profesor de Bio"},
                 {"EdNombreEmpieza", "Profesor de Biologia", "Profesor de Bio"},
                 {"EdNombreEmpieza", "Łódź", "ód"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.Typed);
      auto* edit = dialog.findChild<QLineEdit*>(c.Edit);
      edit->setFocus();
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      TypeInto(edit, QString::fromUtf8(c.Typed));
      EXPECT_EQ(edit->text(), QString::fromUtf8(c.Kept));
      edit->clear();
      QApplication::clipboard()->setText(QString::fromUtf8(c.Typed));
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(edit->text(), QString::fromUtf8(std::string(c.Typed) == c.Kept ? c.Kept : ""));
    }
    dialog.reject();
  });
}

INSTANTIATE_TEST_SUITE_P(BothKinds, AddResourcesTest, ::testing::Values(kTeachers, kRooms),
                         [](const auto& info) { return std::string(info.param.Name); });

using AddTeachersTest = DataEntryFrameTest;

TEST_F(AddTeachersTest, TheDepartmentSetsTheStartsAndBecomesAChoiceKeptAfterCancel) {
  MakeFrame(0);
  execDialog = [](QDialog& dialog) {
    auto& teachers = dynamic_cast<TFormAnadirProfes&>(dialog);
    teachers.findChild<LookupCombo*>("wwDBLookupDepartProf")
        ->SetText(QString::fromUtf8("Matemáticas"));
    teachers.wwDBLookupDepartProfChange();
    EXPECT_EQ(teachers.findChild<QLineEdit*>("EdAbrevEmpieza")->text(), "Ma");
    EXPECT_EQ(teachers.findChild<QLineEdit*>("EdNombreEmpieza")->text(),
              QString::fromUtf8("Profesor Matemáticas"));  // longer than typing allows
    teachers.findChild<QSpinBox*>("EdNumProf")->setValue(1);
    teachers.BAnadirBloqueClick();
    return 0;
  };
  frame_->BAnadirProfesClick();

  std::vector<std::string> departments;
  for (const DbfRow& row : ReadWithDbfread((dir.Path() / "Depart.dbf").string()))
    departments.push_back(row.at("DEP"));
  EXPECT_EQ(departments, std::vector<std::string>{"Matemáticas"});
  EXPECT_FALSE(dataMod.TablaProf.Locate("ABREV", dbf::Value(std::string("Ma01"))));
}

TEST_F(AddTeachersTest, ThePlaceholderRowIsDroppedAndItsSlotFreed) {
  MakeFrame(0);
  DeleteEveryRow(dataMod.TablaProf);
  ASSERT_TRUE(dataMod.TablaProf.Append());  // the hook posts it on the first free slot
  ASSERT_EQ(dataMod.TablaProf.RecordCount(), 1);
  const int slot = static_cast<int>(dataMod.TablaProf.FieldByName("ID").AsInteger());
  ASSERT_EQ(model.Teachers[slot].Id, slot);
  execDialog = [this](QDialog&) {
    EXPECT_EQ(dataMod.TablaProfTemp.RecordCount(), 0);
    return 0;
  };
  frame_->BAnadirProfesClick();
  EXPECT_EQ(dataMod.TablaProf.RecordCount(), 0);
  EXPECT_EQ(model.Teachers[slot].Id, kNone);
}

}  // namespace
}  // namespace zuriplan::testing
