/*
 * Drives the Qt forms for choosing a room and for the placement report as a user would, through
 * callbacks that stand in for translating a form and for showing a dialog, so each test acts on
 * the form and reads its result. Find looks a child widget up by object name and records a failure
 * when it is missing. PlacementReportFormTest builds each report form from a CombinationReview
 * over the fixture's model that counts saved states, records the names of dialogs shown and
 * answers them with viewResult. Both forms are also saved as PNG screenshots.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "platform/host/scripted_host.h"
#include "solution/placement_report_form.h"
#include "solution/room_choice_form.h"
#include "tests/model/placement_fixture.h"

namespace zuriplan::testing {
namespace {

// The screenshots lie beside the other windows' images in the build folder.
std::filesystem::path ScreenshotPath(const char* name) {
  // The folder is created first so saving the image does not fail for want of it.
  std::filesystem::create_directories(ZURIPLAN_SCREENSHOTS);
  return std::filesystem::path(ZURIPLAN_SCREENSHOTS) / name;
}

template <class Widget>
Widget* Find(QWidget& form, const char* name) {
  Widget* widget = form.findChild<Widget*>(name);
  // EXPECT_NE records the miss but still returns the null pointer to the caller.
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

class RoomChoiceFormTest : public ::testing::Test {
 protected:
  // Runs the chooser; act plays the user on the dialog and gives its result.
  std::optional<std::string> Choose(const RoomChoiceTexts& texts,
                                    std::function<void(TFormSelecAula&)> act) {
    // The show callback runs act on the form and returns its result; the translate callback counts
    // how often a form is translated.
    RoomChoiceDialogs dialogs(
        nullptr, [this](QWidget&) { ++translated; },
        [&](QDialog& dialog) {
          auto& form = static_cast<TFormSelecAula&>(dialog);
          act(form);
          return form.result();
        });
    return dialogs.ChooseRoom(texts);
  }
  int translated = 0;
};

TEST_F(RoomChoiceFormTest, TheTypedRoomOrNothingOnCancel) {
  const RoomChoiceTexts texts{"El aula R5 está ocupada.",
                              "Puede intentar poner MAT en una de las siguientes: \nR1, R2, ", "R5",
                              false};
  // The edit box opens with StartText and OK is the default button; of the fourteen characters
  // typed, ten are kept.
  EXPECT_EQ(Choose(texts,
                   [](TFormSelecAula& form) {
                     QLineEdit* edit = Find<QLineEdit>(form, "EditAula");
                     EXPECT_EQ(edit->text(), "R5");
                     EXPECT_TRUE(Find<QPushButton>(form, "BOK")->isDefault());
                     edit->clear();
                     QTest::keyClicks(edit, "R2-LARGO-12345");
                     Find<QPushButton>(form, "BOK")->click();
                   }),
            "R2-LARGO-1")
      << "the box takes ten characters and refuses the keys past them";
  // One chooser was built, so one translation.
  EXPECT_EQ(translated, 1);
  EXPECT_EQ(
      Choose(texts, [](TFormSelecAula& form) { Find<QPushButton>(form, "BCancelar")->click(); }),
      std::nullopt);
  // Rejecting the form gives no room, just as the cancel button does.
  EXPECT_EQ(Choose(texts, [](TFormSelecAula& form) { form.reject(); }), std::nullopt);
}

TEST_F(RoomChoiceFormTest, WithoutAFreeRoomOnlyCancelRemains) {
  const RoomChoiceTexts none{"La asignatura MAT no tiene aula: \n",
                             "A esa hora, no hay aula disponible para la asignatura MAT", "", true};
  Choose(none, [](TFormSelecAula& form) {
    for (const char* name : {"LEscriba", "LAula", "EditAula", "BOK"})
      EXPECT_TRUE(form.findChild<QWidget*>(name)->isHidden()) << name;
    EXPECT_FALSE(Find<QPushButton>(form, "BCancelar")->isHidden());
    // done(2) closes the form; the chooser's return value is not checked here.
    form.done(2);
  });
  const RoomChoiceTexts some{"El aula R5 está ocupada.",
                             "Puede intentar poner MAT en una de las siguientes: \n"
                             "LAB1, LAB2, AULA3, AULA4, AULA5, AULA6, AULA7, AULA8, GIM, ",
                             "R5", false};
  Choose(some, [](TFormSelecAula& form) {
    form.show();
    // Shown first so the grabbed image has the form laid out.
    const auto path = ScreenshotPath("FormSelecAula.png");
    EXPECT_TRUE(form.grab().save(QString::fromStdString(path.string()), "PNG"));
    form.done(2);
  });
}

class PlacementReportFormTest : public PlacementFixture {
 protected:
  CombinationReview Review() {
    // Saving a state bumps statesSaved; each dialog shown has its object name recorded and returns
    // viewResult.
    return {model,
            settings,
            host,
            texts,
            [this] { ++statesSaved; },
            [](QWidget&) {},
            [this](QDialog& dialog) {
              shownDialogs.push_back(dialog.objectName().toStdString());
              return viewResult;
            }};
  }
  // Four lines, with a fifth saying the session cannot be placed when blocked; Blocked marks the
  // report as one that cannot be placed.
  PlacementReport Report(bool blocked) {
    PlacementReport report;
    AddReportLine(report, "Para poner MAT  1A   GAR  A12  1.0         -> Lunes(1.0)");
    AddReportLine(report, "MAT  1A   , ya existe en ese día.");
    AddReportLine(report, "Es necesario desplazar: ");
    AddReportLine(report, " - ING  1A   PEZ  A12  1.0");
    if (blocked) AddReportLine(report, "¡¡¡Imposible colocar la sesión!!!");
    report.Blocked = blocked;
    return report;
  }
  bool Enabled(TFormInforme& form, const char* name) {
    return Find<QPushButton>(form, name)->isEnabled();
  }

  Settings settings;
  ScriptedHost host;
  Messages texts;
  int statesSaved = 0;
  int viewResult = 0;
  std::vector<std::string> shownDialogs;
};

TEST_F(PlacementReportFormTest, ABlockedReportOffersOnlyRefusalAndSavingAState) {
  const PlacementReport report = Report(true);
  TFormInforme form(Review(), report);
  form.FormActivate();
  // ListBox holds one row per report line, five here.
  EXPECT_EQ(Find<QListWidget>(form, "ListBox")->count(), 5);
  EXPECT_FALSE(Enabled(form, "BPoner"));
  EXPECT_FALSE(Enabled(form, "BVerCambios"));
  EXPECT_FALSE(Enabled(form, "BPonerDesplazadas"));
  EXPECT_TRUE(Enabled(form, "BNoPoner"));
  EXPECT_TRUE(Enabled(form, "BSalvarEstado"));
  Find<QPushButton>(form, "BSalvarEstado")->click();
  EXPECT_EQ(statesSaved, 1);
  // The click calls the save callback once and does not close the form with a result.
  EXPECT_FALSE(form.isHidden() && form.result() != 0) << "saving a state keeps the report open";
  form.reject();
  EXPECT_EQ(form.result(), kReportRefuse) << "Escape and the close box refuse";
}

TEST_F(PlacementReportFormTest, TheTouchedTimetablesPassTheirResultOn) {
  // A move log that takes a ring out for good: the displaced list has its line.
  model.LastSession = 0;
  model.Sessions[0].Assignment = 3;
  Combination& log = model.Combinations.Scratch();
  log.MoveCount = 1;
  log.Moves[0] = {0, -1, 4};
  const PlacementReport report = Report(false);
  // The changes viewer's answer passes through when it is kReportPlaceDisplaced or kReportPlace;
  // other answers, here 0 and 3, become kReportRefuse.
  for (const auto& [shown, passed] :
       std::initializer_list<std::pair<int, int>>{{kReportPlaceDisplaced, kReportPlaceDisplaced},
                                                  {kReportPlace, kReportPlace},
                                                  {0, kReportRefuse},
                                                  {3, kReportRefuse}}) {
    TFormInforme form(Review(), report);
    form.FormActivate();
    EXPECT_TRUE(Enabled(form, "BPonerDesplazadas"));
    EXPECT_EQ(model.Displaced.Lines[0], 3);
    viewResult = shown;
    shownDialogs.clear();
    Find<QPushButton>(form, "BVerCambios")->click();
    EXPECT_EQ(shownDialogs, std::vector<std::string>{"FormVerCambios"});
    EXPECT_EQ(form.result(), passed) << shown;
  }
}

TEST_F(PlacementReportFormTest, WithNothingDisplacedGeneratingIsOffNoneOfTheRest) {
  // With the move log emptied there is nothing displaced, so only BPonerDesplazadas is off.
  ClearCombinations(model.Combinations, 1);
  const PlacementReport report = Report(false);
  TFormInforme form(Review(), report);
  form.FormActivate();
  EXPECT_TRUE(Enabled(form, "BPoner"));
  EXPECT_TRUE(Enabled(form, "BVerCambios"));
  EXPECT_FALSE(Enabled(form, "BPonerDesplazadas"));
  Find<QPushButton>(form, "BPoner")->click();
  EXPECT_EQ(form.result(), kReportPlace);

  // ShowReport shows the form named FormInforme through the show callback and returns that
  // callback's answer.
  PlacementReportDialogs dialogs(Review());
  viewResult = kReportPlace;
  EXPECT_EQ(dialogs.ShowReport(report), kReportPlace);
  EXPECT_EQ(shownDialogs.back(), "FormInforme");

  const PlacementReport blocked = Report(true);
  // The blocked report is captured for the screenshot after activation has set its buttons.
  TFormInforme shown(Review(), blocked);
  shown.FormActivate();
  shown.show();
  const auto path = ScreenshotPath("FormInforme.png");
  EXPECT_TRUE(shown.grab().save(QString::fromStdString(path.string()), "PNG"));
}

}  // namespace
}  // namespace zuriplan::testing
