/*
 * Checks the clipboard-selection dialog: how its caption and optional boxes follow the page kind
 * it is made for, how the markers box clears the heading boxes, and how the dialogs helper turns
 * the boxes into a selection, or into nothing on cancel. The last test answers the dialog through
 * the exec function handed to the helper, which fills the controls, saves a screenshot and presses
 * OK or Cancel as the flag says.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "solution/clipboard_selection_form.h"

namespace zuriplan::testing {
namespace {

TEST(ClipboardSelectionFormTest, CaptionAndBoxesFollowThePage) {
  struct Case {
    SolutionView View;
    const char* Caption;
    bool Department, Markers;
  };
  // Only teacher pages show the department field, and only single-entity pages offer markers,
  // which also start checked there.
  const std::vector<Case> cases = {
      {SolutionView::Teacher, "Selecci\u00f3n de profesores", true, true},
      {SolutionView::Group, "Selecci\u00f3n de grupos", false, true},
      {SolutionView::Room, "Selecci\u00f3n de horarios de aulas", false, true},
      {SolutionView::AllTeachers, "Selecci\u00f3n de horarios de profesores", true, false},
      {SolutionView::AllGroups, "Selecci\u00f3n de horarios de grupos", false, false},
      {SolutionView::AllRooms, "Selecci\u00f3n de horarios de aulas", false, false},
  };
  for (const Case& c : cases) {
    TFormSelecClip form(c.View, {"Lengua"});
    EXPECT_EQ(form.windowTitle().toStdString(), c.Caption);
    EXPECT_EQ(!form.EdDepart->isHidden(), c.Department) << c.Caption;
    EXPECT_EQ(!form.LDepart->isHidden(), c.Department) << c.Caption;
    EXPECT_EQ(!form.CBMarcas->isHidden(), c.Markers) << c.Caption;
    EXPECT_EQ(form.Selection().Markers, c.Markers) << c.Caption;
  }
}

TEST(ClipboardSelectionFormTest, MarkersUncheckTheHeadingsWhichMayBeCheckedAgain) {
  TFormSelecClip form(SolutionView::Teacher, {});
  form.CBMarcas->setChecked(false);
  for (QCheckBox* box : {form.CBIdent, form.CBDias, form.CBHoras}) box->setChecked(true);
  form.CBMarcas->click();
  EXPECT_TRUE(form.CBMarcas->isChecked());
  EXPECT_FALSE(form.CBIdent->isChecked() || form.CBDias->isChecked() || form.CBHoras->isChecked());
  // After markers cleared them, a heading box can still be checked again by itself.
  form.CBDias->click();
  EXPECT_TRUE(form.CBDias->isChecked());
  form.CBMarcas->click();  // unchecking leaves the others alone
  EXPECT_TRUE(form.CBDias->isChecked());
}

TEST(ClipboardSelectionFormTest, AskReadsTheBoxesOrNothingOnCancel) {
  int translated = 0;
  bool ok = true;
  ClipboardSelectionDialogs dialogs(
      nullptr, [&](QWidget&) { ++translated; },
      [&](QDialog& dialog) {
        auto& form = static_cast<TFormSelecClip&>(dialog);
        form.CBHorActual->setChecked(true);
        form.EdDesde->setText(" 3 ");
        // " 3 " is read past its blanks to give 3, while "x5" is not a number and comes back as 0.
        form.EdHasta->setText("x5");
        form.EdAbrevHorarios->setText("1\u00baA,2B");
        form.EdDepart->setCurrentText("Matem\u00e1ticas");
        form.CBDias->setChecked(true);
        form.adjustSize();
        std::filesystem::create_directories(ZURIPLAN_SCREENSHOTS);
        EXPECT_TRUE(form.grab().save(QString::fromStdString(
            (std::filesystem::path(ZURIPLAN_SCREENSHOTS) / "FormSelecClip.png").string())));
        (ok ? form.BOK : form.BCancelar)->click();
        return form.result();
      });
  const std::optional<ClipboardSelection> selection =
      dialogs.Ask(SolutionView::Teacher, {"Lengua"});
  ASSERT_TRUE(selection);
  // The translate callback runs once for the one dialog built.
  EXPECT_EQ(translated, 1);
  EXPECT_TRUE(selection->OnlyCurrent);
  EXPECT_EQ(selection->From, 3);
  EXPECT_EQ(selection->To, 0);
  // The º and á typed in the dialog come back as one byte each, equal to their code points.
  EXPECT_EQ(selection->Abbrevs,
            "1\xBA"
            "A,2B");
  EXPECT_EQ(selection->Department, "Matem\xE1ticas");
  // Checking the day headings leaves the teacher page's default markers checked, so both come back
  // true.
  EXPECT_TRUE(selection->Markers && selection->DayHeadings);
  EXPECT_FALSE(selection->Identifier || selection->HourHeadings);
  ok = false;
  // With the flag cleared the exec presses Cancel, and Ask gives no selection.
  EXPECT_FALSE(dialogs.Ask(SolutionView::Teacher, {}));
}

}  // namespace
}  // namespace zuriplan::testing
