// The add-group wizard over the small school and a template the test builds, run from the
// data-entry frame's button.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QTest>
#include <fstream>
#include <set>

#include "dataentry/add_group_form.h"
#include "dataentry/template_folders.h"
#include "model/colours.h"
#include "platform/ui/lookup_combo.h"
#include "tests/dataentry/dbf_rows.h"
#include "tests/dataentry/template_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

TEST(GroupAbbrevTest, TakesTheFirstByteOfEachSourceThatIsNotEmpty) {
  struct Case {
    const char* Shift;
    const char* Level;
    const char* Course;
    const char* Letter;
    const char* Abbrev;
  };
  // A worked case: shift "M", level "ESO", course "1" and letter "A" give "ME1A". An empty shift
  // is skipped, giving "E1A", and all-empty sources give an empty abbreviation.
  for (const Case& c : {Case{"M", "ESO", "1", "A", "ME1A"}, Case{"", "ESO", "1", "A", "E1A"},
                        Case{"", "", "", "", ""}, Case{"T", "", "2", "", "T2"}})
    EXPECT_EQ(GroupAbbrevFromInitials(c.Shift, c.Level, c.Course, c.Letter), c.Abbrev) << c.Abbrev;
}

// Each test starts from the TemplateTest setup with a data-entry frame already made by
// MakeFrame(0).
class AddGroupTest : public TemplateTest {
 protected:
  void SetUp() override {
    TemplateTest::SetUp();
    MakeFrame(0);
  }

  // Runs the wizard from the frame's button; act stands for the user, who first chooses ESO 1
  // (the list opens on BAC 2, the first in order).
  void RunWizard(const std::function<void(TFormAnadirGrupo&)>& act) {
    // execDialog runs in place of the dialog's own loop, and its return value, 0, is taken as the
    // dialog's result. act is captured by reference and is only called during the button click
    // below, while RunWizard is still running.
    execDialog = [&act](QDialog& dialog) {
      auto& wizard = dynamic_cast<TFormAnadirGrupo&>(dialog);
      // The lookup is disabled when the template cannot be opened or none exists. In those tests
      // the level is left alone and act runs on the wizard as it stands.
      if (auto* levels = wizard.findChild<LookupCombo*>("wwDBLookupComboNivCur");
          levels->isEnabled()) {
        EXPECT_EQ(levels->Text(), "BAC2");
        levels->SetText("ESO1");
        // The change handler is called directly after SetText so the wizard reloads for ESO 1
        // before act looks at it.
        wizard.wwDBLookupComboNivCurChange();
      }
      act(wizard);
      return 0;
    };
    frame_->BAnadirGrupoClick();
  }

  static void Type(TFormAnadirGrupo& wizard, const char* box, const char* text) {
    wizard.findChild<QLineEdit*>(box)->setText(QString::fromUtf8(text));
  }

  static std::vector<std::string> Optional(const TFormAnadirGrupo& wizard) {
    std::vector<std::string> abbrevs;
    for (const OptionalSubject& subject : wizard.OptionalSubjects())
      abbrevs.push_back(subject.Abbrev);
    return abbrevs;
  }

  // The scratch table holds the subjects of the group being edited; its ASIG column is read in
  // table order.
  std::vector<std::string> GroupSubjects() { return Column(dataMod.TablaAsigTemp, "ASIG"); }

  // Reads the file as it stands on disk, so these checks see only what was written out.
  std::vector<DbfRow> Rows(const char* file) {
    return ReadWithDbfread((dir.Path() / file).string());
  }

  // Keeps the asig.dbf rows whose GRUP equals the group's abbreviation, in file order.
  std::vector<std::string> LinesOf(const std::string& group) {
    std::vector<std::string> subjects;
    for (const DbfRow& row : Rows("asig.dbf"))
      if (row.at("GRUP") == group) subjects.push_back(row.at("ASIG"));
    return subjects;
  }
};

TEST_F(AddGroupTest, ALevelChosenShowsItsCommonSubjectsInTheGroupAndTheOthersAsOptional) {
  RunWizard([this](TFormAnadirGrupo& wizard) {
    EXPECT_EQ(wizard.findChild<QLabel*>("lnivelcur")->text(), "ESO 1");
    Type(wizard, "EdTurno", "M");
    Type(wizard, "EdGrupo", "B");
    // Worked case: the initials of "M", "ESO", "1" and "B" give "ME1B".
    EXPECT_EQ(wizard.findChild<QLineEdit*>("EdAbrev")->text(), "ME1B");
    EXPECT_EQ(GroupSubjects(), (std::vector<std::string>{"MAT", "LEN"}));
    EXPECT_EQ(Optional(wizard), (std::vector<std::string>{"FRA", "MUS"}));
    // Subject names are held in Windows-1252, so the expected UTF-8 text is converted before
    // comparing. The grid shows it back as UTF-8, as "Francés" does below.
    EXPECT_EQ(wizard.OptionalSubjects()[1].Name, Utf8ToCp1252("Música"));
    auto* optional = wizard.findChild<QTableWidget*>("SGOptativas");
    // The grid has 100 rows even though ESO 1 has only two optional subjects.
    EXPECT_EQ(optional->rowCount(), 100);
    EXPECT_EQ(optional->item(0, 1)->text(), QString::fromUtf8("Francés"));
    ExpectShownWhole(wizard, "add_group_level");
  });
}

// A double quote typed is the half sign; a letter Windows-1252 has no byte for is refused.
TEST_F(AddGroupTest, TheLevelLookUpShowsKeyLevelAndCourseAndTheBoxesTakeWhatIsStored) {
  RunWizard([](TFormAnadirGrupo& wizard) {
    auto* levels = wizard.findChild<LookupCombo*>("wwDBLookupComboNivCur");
    levels->SetText("BAC2");
    QComboBox& box = *levels->Box();
    // Opening the popup is what fills the list, and hiding it again keeps the items for the
    // checks.
    box.showPopup();  // the drop-down reads the template's levels and courses
    box.hidePopup();
    ASSERT_EQ(box.count(), 2);
    // Each item shows the key, the level and the course, separated by two spaces.
    EXPECT_EQ(box.itemText(0), "BAC2  BAC  2");
    EXPECT_EQ(box.itemText(1), "ESO1  ESO  1");
    emit box.activated(1);  // the user picks ESO 1
    EXPECT_EQ(levels->Text(), "ESO1");
    EXPECT_EQ(wizard.findChild<QLabel*>("lnivelcur")->text(), "ESO 1");
    // With no shift and no letter typed, the abbreviation is only "E" and "1", giving "E1".
    EXPECT_EQ(wizard.findChild<QLineEdit*>("EdAbrev")->text(), "E1");

    for (const char* name : {"EdTurno", "EdGrupo", "EdAbrev"}) {
      auto* edit = wizard.findChild<QLineEdit*>(name);
      edit->clear();
      // In each box a typed double quote becomes "½". "Ł" has no Windows-1252 byte and is refused,
      // leaving the box empty.
      QTest::keyClicks(edit, "\"");
      EXPECT_EQ(edit->text(), QString::fromUtf8("½")) << name;
      edit->clear();
      TypeInto(edit, QString::fromUtf8("Ł"));
      EXPECT_EQ(edit->text(), "") << name;
    }
  });
}

TEST_F(AddGroupTest, MovingAllStepsOverWhatCannotMove) {
  RunWizard([this](TFormAnadirGrupo& wizard) {
    Type(wizard, "EdGrupo", "B");
    // A subject the level does not teach comes back from the group's list as optional.
    AddRow(dataMod.TablaAsigTemp, {{"ASIG", "HIS"}, {"NHORAS", "1"}});
    ASSERT_TRUE(dataMod.TablaAsigTemp.Locate("ASIG", dbf::Value(std::string("HIS"))));
    wizard.SBIzqClick();
    EXPECT_EQ(Optional(wizard), (std::vector<std::string>{"FRA", "MUS", "HIS"}));

    // Moving all takes FRA and MUS into the group but leaves HIS, which ESO 1 does not teach,
    // among the optional subjects.
    wizard.SBDerTodoClick();
    EXPECT_EQ(Optional(wizard), std::vector<std::string>{"HIS"});
    EXPECT_EQ(GroupSubjects(), (std::vector<std::string>{"MAT", "LEN", "FRA", "MUS"}));

    // A row without a subject stays; every other goes back in one walk.
    AddRow(dataMod.TablaAsigTemp, {{"NHORAS", "2"}});
    // The row with no subject stays in the group. The five optional subjects are FRA, MUS, HIS,
    // MAT and LEN.
    wizard.SIzqTodoClick();
    EXPECT_EQ(GroupSubjects(), std::vector<std::string>{""});
    EXPECT_EQ(Optional(wizard).size(), 5u);
  });
}

TEST_F(AddGroupTest, CreatingWritesTheGroupItsLinesAndTheMissingNamesOnDistinctFreeSlots) {
  RunWizard([this](TFormAnadirGrupo& wizard) {
    Type(wizard, "EdGrupo", "B");
    // Row 1 of the optional grid is MUS, since FRA is at row 0.
    wizard.findChild<QTableWidget*>("SGOptativas")->setCurrentCell(1, 0);
    wizard.SBDerClick();  // MUS
    wizard.BCrearGrupoClick();
    Type(wizard, "EdGrupo", "C");
    wizard.BCrearGrupoClick();
    // "1A" is the small school's existing group; E1B and E1C are the two just created.
    EXPECT_EQ(Column(wizard.CreatedGroups(), "ABREV"),
              (std::vector<std::string>{"1A", "E1B", "E1C"}));

    // Reopened from the list: its boxes and its lines, the rest of the level as optional.
    ASSERT_TRUE(wizard.CreatedGroups().Locate("ABREV", dbf::Value(std::string("E1B"))));
    wizard.wwDBGridGruposRowChanged();
    EXPECT_EQ(wizard.findChild<QLineEdit*>("EdGrupo")->text(), "B");
    EXPECT_EQ(wizard.findChild<QLineEdit*>("EdAbrev")->text(), "E1B");
    // Lines reopened from the file come back as LEN, MAT, MUS, while asig.dbf lists E1B's lines as
    // MAT, LEN, MUS.
    EXPECT_EQ(GroupSubjects(), (std::vector<std::string>{"LEN", "MAT", "MUS"}));
    EXPECT_EQ(Optional(wizard), std::vector<std::string>{"FRA"});
  });

  const std::vector<DbfRow> groups = Rows("grup.DBF");
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[1].at("ABREV"), "E1B");
  // The new groups take IDs 1 and 2, in creation order.
  EXPECT_EQ(groups[1].at("ID"), "1");
  EXPECT_EQ(groups[1].at("N"), "20");
  EXPECT_EQ(groups[1].at("NIVEL"), "ESO");
  EXPECT_EQ(groups[1].at("CURSO"), "1");
  EXPECT_EQ(groups[1].at("GRUPO"), "B");
  EXPECT_EQ(groups[1].at("CUAD1"), std::string(200, '.'));
  EXPECT_EQ(groups[2].at("ID"), "2");

  EXPECT_EQ(LinesOf("E1B"), (std::vector<std::string>{"MAT", "LEN", "MUS"}));
  EXPECT_EQ(LinesOf("E1C"), (std::vector<std::string>{"MAT", "LEN"}));
  std::set<std::string> lineSlots;
  for (const DbfRow& row : Rows("asig.dbf")) lineSlots.insert(row.at("ID"));
  // The IDs are all distinct: the small school's 3 lines, plus 3 for E1B and 2 for E1C, make 8.
  EXPECT_EQ(lineSlots.size(), 8u);  // the small school's 3 and 5 new

  // The unknown subject: the palette colour of its slot, style 4, black; names by abbreviation.
  std::vector<std::string> order;
  for (const DbfRow& row : Rows("Nomasg.dbf")) {
    order.push_back(row.at("N") + " " + row.at("ABREV"));
    if (row.at("ABREV") != "MUS") continue;
    // MUS was missing from the name table. It takes slot 2, and its background is
    // DefaultColour(model, 2), the colour of that slot.
    EXPECT_EQ(row.at("ID"), "2");
    EXPECT_EQ(row.at("NOMBRE"), "Música");
    EXPECT_EQ(row.at("ABREV8"), "MUSICA");
    EXPECT_EQ(row.at("COLORFONDO"), std::to_string(DefaultColour(model, 2)));
    EXPECT_EQ(row.at("ESTILOFOND"), "4");
    EXPECT_EQ(row.at("COLORFUENT"), "0");
  }
  // The new name is appended after the existing rows with N 3.
  EXPECT_EQ(order, (std::vector<std::string>{"2 MAT", "1 LEN", "3 MUS"}));

  // After the frame's reload the model holds the groups, every line and the new name.
  EXPECT_EQ(FieldText(model.Groups[1].Abbrev), "E1B");
  EXPECT_EQ(FieldText(model.Groups[2].Abbrev), "E1C");
  EXPECT_EQ(FieldText(model.SubjectNames[2].Abbrev), "MUS");
  for (const DbfRow& row : Rows("asig.dbf")) {
    // Each line's ID is a model slot whose Id equals that slot, and the slot's group abbreviation
    // matches the row's GRUP.
    const int slot = std::stoi(row.at("ID"));
    EXPECT_EQ(model.Assignments[slot].Id, slot);
    EXPECT_EQ(FieldText(model.Assignments[slot].GroupAbbrev), row.at("GRUP"));
  }
}

// After the wizard the groups tab's lines are those of the group the table stands on.
TEST_F(AddGroupTest, AfterTheWizardTheLinesShownAreTheCurrentGroups) {
  // The groups tab is shown before the wizard runs, so the lines table is active when the wizard
  // closes.
  frame_->ChangePage(DataEntryPage::TabGrupos);
  RunWizard([this](TFormAnadirGrupo& wizard) {
    Type(wizard, "EdGrupo", "B");
    wizard.BCrearGrupoClick();
  });
  dbf::Table& groups = dataMod.TablaGrup;
  // As the cursor moves over each group, every row shown must belong to that group.
  for (bool more = groups.First(); more && !groups.Eof(); more = groups.Next()) {
    const std::string group = groups.FieldByName("ABREV").AsString();
    dbf::Table& shown = dataMod.TablaAsigEstruct;
    ASSERT_TRUE(shown.Active());
    for (int row = 0; row < shown.RecordCount(); ++row)
      EXPECT_EQ(TextAt(shown, row, "GRUP"), group);
  }
}

TEST_F(AddGroupTest, ASecondCreationReplacesTheLinesAndADeletedGroupTakesItsLines) {
  RunWizard([this](TFormAnadirGrupo& wizard) {
    Type(wizard, "EdGrupo", "B");
    wizard.BCrearGrupoClick();
    Type(wizard, "EdGrupo", "C");
    wizard.BCrearGrupoClick();
    // E1B again, with one subject less.
    Type(wizard, "EdGrupo", "B");
    // Typing "B" again brings back E1B's saved lines.
    EXPECT_EQ(GroupSubjects(), (std::vector<std::string>{"LEN", "MAT"}));  // its lines
    ASSERT_TRUE(dataMod.TablaAsigTemp.Locate("ASIG", dbf::Value(std::string("LEN"))));
    wizard.SBIzqClick();
    // Creating E1B a second time replaces its lines with MAT alone. Deleting E1C from the created
    // list removes its row and its lines.
    wizard.BCrearGrupoClick();
    dbf::Table& created = wizard.CreatedGroups();
    ASSERT_TRUE(created.Locate("ABREV", dbf::Value(std::string("E1C"))));
    ASSERT_TRUE(created.Delete());
  });
  EXPECT_EQ(LinesOf("E1B"), std::vector<std::string>{"MAT"});
  EXPECT_TRUE(LinesOf("E1C").empty());
  EXPECT_EQ(Rows("grup.DBF").size(), 2u);
  // Slot 2, which E1C held, stays empty in the model after the delete.
  EXPECT_EQ(model.Groups[2].Id, kNone);  // the model does not bring E1C back
  EXPECT_EQ(FieldText(model.Groups[1].Abbrev), "E1B");
}

TEST_F(AddGroupTest, AShortageOfSlotsWritesNothing) {
  // Every assignment slot but one is taken. E1B needs two lines, one each for MAT and LEN.
  for (int slot = 0; slot < kAssignmentCapacity - 1; ++slot) model.Assignments[slot].Id = slot;
  // The queued answer closes the shortage message.
  host.Answers.push_back(MessageResult::Ok);
  RunWizard([](TFormAnadirGrupo& wizard) {
    Type(wizard, "EdGrupo", "B");
    wizard.BCrearGrupoClick();  // two lines, one free slot
  });
  ASSERT_FALSE(host.Messages.empty());
  EXPECT_EQ(host.Messages.back().Text, "No caben el grupo o sus líneas; no se ha creado.");
  // Nothing was written: grup.DBF still holds only the small school's group, and E1B has no lines.
  EXPECT_EQ(Rows("grup.DBF").size(), 1u);
  EXPECT_TRUE(LinesOf("E1B").empty());
}

TEST_F(AddGroupTest, ThePlaceholderGroupGoesAndStaysOutOfTheModel) {
  DeleteEveryRow(dataMod.TablaGrup);
  // Appending to the empty group table makes the hook post a placeholder with abbreviation "10".
  ASSERT_TRUE(dataMod.TablaGrup.Append());  // the hook posts the placeholder "10"
  ASSERT_EQ(Column(dataMod.TablaGrup, "ABREV"), std::vector<std::string>{"10"});
  RunWizard([this](TFormAnadirGrupo& wizard) {
    // The placeholder is not listed as created. After the reload, the model holds only E1B.
    EXPECT_TRUE(wizard.CreatedGroups().IsEmpty());
    Type(wizard, "EdGrupo", "B");
    wizard.BCrearGrupoClick();
  });
  std::vector<std::string> groups;
  for (int slot = 0; slot < model.Groups.Capacity(); ++slot)
    if (model.Groups[slot].Id != kNone) groups.emplace_back(FieldText(model.Groups[slot].Abbrev));
  EXPECT_EQ(groups, std::vector<std::string>{"E1B"});
}

TEST_F(AddGroupTest, ADamagedTemplateIsSaidAndLeavesOnlyTheListAndExitUsable) {
  std::string error;
  // A second template, BACH, is created and filled. Then the general template's NomAsgpl.dbf is
  // overwritten with a few bytes so its tables cannot be opened.
  ASSERT_TRUE(CreateTemplate(dir.Path(), "BACH", Messages{}, error)) << error;
  FillTemplate("BACH");
  std::ofstream(dir.Path() / "Plantillas" / "general" / "NomAsgpl.dbf", std::ios::trunc) << "roto";
  settings.CurrentTemplate = "general";
  RunWizard([this](TFormAnadirGrupo& wizard) {
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_TRUE(
        host.Messages[0].Text.starts_with("No se pueden abrir las tablas de la plantilla general"));
    std::vector<std::string> usable;
    for (QWidget* widget : wizard.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (widget->isEnabled() && !qobject_cast<QLabel*>(widget))
        usable.push_back(widget->objectName().toStdString());
    // Among the wizard's direct children that are not labels, only the template chooser and the
    // exit button stay enabled.
    EXPECT_EQ(usable, (std::vector<std::string>{"cbPlantillas", "BSalir"}));
    EXPECT_TRUE(GroupSubjects().empty());

    // Another template makes the rest usable again.
    wizard.findChild<QComboBox*>("cbPlantillas")->setCurrentText("BACH");
    EXPECT_TRUE(wizard.findChild<QWidget*>("BCrearGrupo")->isEnabled());
    EXPECT_EQ(wizard.findChild<LookupCombo*>("wwDBLookupComboNivCur")->Text(), "BAC2");
  });
}

TEST_F(AddGroupTest, WithoutTemplatesTheWizardSaysSoAndEnds) {
  // With the Plantillas folder gone, exec returns Rejected and the create button stays disabled.
  std::filesystem::remove_all(dir.Path() / "Plantillas");
  RunWizard([](TFormAnadirGrupo& wizard) {
    EXPECT_EQ(wizard.exec(), QDialog::Rejected);
    EXPECT_FALSE(wizard.findChild<QWidget*>("BCrearGrupo")->isEnabled());
  });
  ASSERT_FALSE(host.Messages.empty());
  EXPECT_EQ(host.Messages.back().Text, "No hay plantillas.");
}

}  // namespace
}  // namespace zuriplan::testing
