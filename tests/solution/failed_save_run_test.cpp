// "Generar" > "Poner" > "Todas las sesiones" on a timetable changed by hand, the dialog's
// "Generar" clicked and "Sí" answered to saving it first: a save that cannot happen stops the run
// as "Cancelar" does, and the timetable changed by hand stays.
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generation/generation_form.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "tests/solution/solution_frame_fixture.h"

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

class FailedSaveRunTest : public SolutionFrameTest {
 protected:
  std::unique_ptr<ProgramServices> MakeServices(TDataMod& data) override {
    return std::make_unique<ClickingServices>(data);
  }
  ClickingServices& Clicking() { return static_cast<ClickingServices&>(*services); }
  TimetableModel& Model() { return form->Model(); }

  std::vector<std::pair<int, int>> Places() {
    std::vector<std::pair<int, int>> places;
    for (int s = 0; s < SessionsInUse(Model()); ++s)
      places.emplace_back(Model().Sessions[s].Assignment, Model().Sessions[s].StartCell);
    return places;
  }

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
