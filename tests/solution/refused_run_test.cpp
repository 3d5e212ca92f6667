// "Generar" > "Poner" > "Todas las sesiones" on the solved sample whose data the checks refuse
// with warnings only: the findings are listed and the timetable stays as it was. And on a
// timetable changed by hand, the dialog's "Generar" clicked and "Sí" answered to saving it first:
// a save that cannot happen stops the run as "Cancelar" does, and the timetable stays.
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generation/generation_form.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "tests/solution/solution_frame_fixture.h"
#include "tests/support/pressing_services.h"

namespace zuriplan::testing {
namespace {

// Clicks the generation dialog's "Generar" as a user does and notes the buttons it then shows;
// every other dialog is closed at once.
class ClickingServices : public ProgramServices {
 public:
  using ProgramServices::ProgramServices;
  int ExecDialog(QDialog& dialog) override {
    auto* generar = dynamic_cast<TFormGenerar*>(&dialog);
    if (generar == nullptr) return 0;
    dialog.show();
    QTest::mouseClick(generar->findChild<QPushButton*>("BGenerar"), Qt::LeftButton);
    QApplication::processEvents();
    StillOpen = generar->isVisible();
    ButtonsShown.clear();
    for (const char* name : {"BGenerar", "BParar", "BSigSes", "BSalir"})
      if (generar->findChild<QPushButton*>(name)->isVisible()) ButtonsShown.push_back(name);
    dialog.hide();
    return 0;
  }

  bool StillOpen = false;
  std::vector<std::string> ButtonsShown;
};

class RefusedRunTest : public SolutionFrameTest {
 protected:
  std::unique_ptr<ProgramServices> MakeServices(TDataMod& data) override {
    return std::make_unique<PressingServices>(data);
  }
  TimetableModel& Model() { return form->Model(); }

  // Each session's line and cell.
  std::vector<std::pair<int, int>> Places() {
    std::vector<std::pair<int, int>> places;
    for (int s = 0; s < SessionsInUse(Model()); ++s)
      places.emplace_back(Model().Sessions[s].Assignment, Model().Sessions[s].StartCell);
    return places;
  }

  // Group 1EA's week open on three cells only: fewer than its hours of class, which the checks
  // warn of, naming the group's row.
  void CloseMostOf1EA() {
    dbf::Table& groups = dataMod->TablaGrup;
    groups.SetIndexName("ABREV");
    ASSERT_TRUE(groups.FindKey({dbf::Value("1EA")}));
    ASSERT_TRUE(groups.Edit());
    const std::string week = groups.FieldByName("CUAD1").AsString();
    groups.FieldByName("CUAD1").SetString("..." + std::string(week.size() - 3, 'x'));
    ASSERT_TRUE(groups.Post());
  }
};

TEST_F(RefusedRunTest, ARunTheChecksRefuseKeepsTheSolutionAndItsModifiedFlag) {
  CloseMostOf1EA();
  for (const uint8_t modified : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(modified));
    Model().Flags.SolutionModified = modified;
    const auto before = Places();
    ASSERT_GT(std::count_if(before.begin(), before.end(),
                            [](const auto& place) { return place.second >= 0; }),
              0);
    host.Messages.clear();
    if (modified) host.Answers.push_back(MessageResult::No);  // the current solution not saved
    host.Answers.push_back(MessageResult::Yes);               // " ¿ HACER COMPROBACIONES ? "
    form->findChild<QAction*>("MPonerTodas")->trigger();
    QApplication::processEvents();

    EXPECT_TRUE(host.Answers.empty()) << "every question was asked";
    EXPECT_EQ(Model().Flags.ErrorsFound, 1) << "the warnings refused the run";
    EXPECT_EQ(Places(), before);
    EXPECT_EQ(Model().Flags.SolutionPresent, 1);
    EXPECT_EQ(Model().Flags.SolutionModified, modified);
  }
}

class FailedSaveRunTest : public RefusedRunTest {
 protected:
  std::unique_ptr<ProgramServices> MakeServices(TDataMod& data) override {
    return std::make_unique<ClickingServices>(data);
  }
  ClickingServices& Clicking() { return static_cast<ClickingServices&>(*services); }

  // The user takes the first placed ring out of the timetable.
  void ChangeTimetableByHand() {
    for (int s = 0; s < SessionsInUse(Model()); ++s) {
      if (Model().Sessions[s].StartCell < 0) continue;
      RemoveRing(Model(), s);
      Model().Flags.SolutionModified = 1;
      form->UpdateCaption();
      return;
    }
    FAIL() << "no placed session";
  }
};

TEST_F(FailedSaveRunTest, ASaveThatCannotHappenStopsTheRunAndKeepsTheTimetable) {
  struct Case {
    const char* Name;
    std::function<void()> MakeSaveFail;
  };
  const Case cases[] = {
      {"a data set without a name, the chooser cancelled",
       [&] {
         form->SetCurrentDataPath(form->NewDataSetPath());
         host.FileChoices.push_back(std::nullopt);
       }},
      {"the data file's folder removed",
       [&] {
         fs::create_directory(folder / "centro");
         host.FileChoices.push_back((folder / "centro" / "CENTRO.DAT").string());
         ASSERT_TRUE(form->SaveDataSetAs());
         fs::remove_all(folder / "centro");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.MakeSaveFail();
    ChangeTimetableByHand();
    const auto handMade = Places();
    host.Messages.clear();
    // "Sí" to "Solución actual han sido modificada. ¿Salvar?"; the checks' question, which
    // only a run that goes on asks, is left unasked.
    host.Answers = {MessageResult::Yes, MessageResult::No};

    form->findChild<QAction*>("MPonerTodas")->trigger();
    QApplication::processEvents();

    EXPECT_EQ(host.Answers.size(), 1u) << "the run went on to its checks";
    EXPECT_TRUE(host.FileChoices.empty());
    EXPECT_TRUE(Clicking().StillOpen);
    EXPECT_EQ(Clicking().ButtonsShown, (std::vector<std::string>{"BGenerar", "BSalir"}));
    EXPECT_EQ(Places(), handMade);
    EXPECT_EQ(Model().Flags.SolutionModified, 1);
    EXPECT_FALSE(fs::exists(form->CurrentDataPath()));
  }
}

}  // namespace
}  // namespace zuriplan::testing
