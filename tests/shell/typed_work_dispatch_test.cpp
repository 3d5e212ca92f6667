// The typed work not yet taken is asked for by every command that writes the data set, reads it
// for the user or leaves it, before the command reaches anything; a holder's refusal stops the
// command with the reason. Enumerated over the command table, so that a row added later is
// judged too: it takes the typed work unless it is named below with why it leaves it.
#include <QAction>
#include <QCloseEvent>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "frames/pending_work.h"
#include "shell/window_commands.h"
#include "tests/shell/main_form_fixture.h"

namespace zuriplan::testing {
namespace {

constexpr char kRefusal[] = "la tabla prof.dbf no admitió el cambio";

class TypedWorkDispatchTest : public MainFormTest {
 protected:
  void SetUp() override {
    Open();
    form->SetCurrentDataPath((folder / "Escuela.dat").string());
    form->OpenSolutionFrame();
    form->DataFrameActivated();
    form->Model().Flags.DataModified = 1;
  }

  // Everything asked of the services, the reports, the exchange and the data frame since the
  // last call.
  Calls Reached() {
    Calls reached;
    const auto take = [&reached](std::vector<std::string>& calls) {
      reached.insert(reached.end(), calls.begin(), calls.end());
      calls.clear();
    };
    take(services.Calls);
    take(services.Print.Log.Calls);
    take(services.Exchanges.Log.Calls);
    for (const QPointer<FakeDataFrame>& frame : services.DataFrames)
      if (frame) take(frame->Log.Calls);
    return reached;
  }

  // A holder that refuses, noting when it was asked what the command had reached before.
  int asked = 0;
  std::optional<Calls> reachedBefore;
  std::optional<PendingWorkOf> holder;
  void HoldRefusingWork() {
    holder.emplace(form->Pending(), PendingWorkStage::Rows, [this] {
      ++asked;
      reachedBefore = Reached();
      return std::optional<std::string>(kRefusal);
    });
    Reached();
  }
  void ExpectStoppedByTheRefusal() {
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(reachedBefore, Calls{});
    EXPECT_EQ(Reached(), Calls{});
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, std::string("No se pudo escribir Escuela: ") + kRefusal);
    EXPECT_EQ(form->CurrentDataPath(), (folder / "Escuela.dat").string());
  }
};

const char* RowName(const WindowCommand& command) {
  return command.Item.Name != nullptr ? command.Item.Name : command.Button.Name;
}

// The rows that leave the typed work where it is, each with why; every other row takes it first.
const std::map<std::string, std::string, std::less<>> kLeftAlone = [] {
  const std::string typing = "works on the typing itself";
  const std::string screen = "works on the timetable on screen, which typing does not change";
  const std::string panels = "arranges the panels";
  const std::string settings = "works on the program's own settings";
  return std::map<std::string, std::string, std::less<>>{
      {"MCortar", typing},
      {"MCopiar", typing},
      {"MPegar", typing},
      {"MBorrar", typing},
      {"MInsertar", typing},
      {"MSuprimirLinea", typing},
      {"MRecuperarLinea", typing},
      {"MFiltro", typing},
      {"MBuscar", typing},
      {"SpeedButtonCopiar", screen},
      {"SpeedButtonQuitar", screen},
      {"SpeedButtonPoner", screen},
      {"SpeedButtonEditar", screen},
      {"SpeedButtonFijar", screen},
      {"SpeedButtonfijartodo", screen},
      {"SpeedButtonFijarhorario", screen},
      {"SpeedButtonMarcar", screen},
      {"SpeedButtonMarcartodo", screen},
      {"SpeedButtonPermutar", screen},
      {"SpeedButtonIntercambiar", screen},
      {"SpeedButtonCopiaClip", screen},
      {"MMarcoSoluciones", panels},
      {"MMarcoDatos", panels},
      {"SBLayout1", panels},
      {"SBLayout2", panels},
      {"SBLayout3", panels},
      {"SpeedButtonConfCelda", settings},
      {"MFuente", settings},
      {"MCambioIdioma", settings},
      {"MCambioTextosImpHorarios", settings},
      {"MConfigurarPlantillas", settings},
      {"MCopiaSeguridad", "copies the files on disk, not the data set in memory"},
      {"MAcercaDe", "shows the program's name and version"},
  };
}();

TEST_F(TypedWorkDispatchTest, ARowLeavesTheTypedWorkOnlyWithItsReasonNamed) {
  std::set<std::string, std::less<>> left;
  for (const WindowCommand& command : WindowCommands())
    if (command.Typing == TypedWork::Left) {
      left.insert(RowName(command));
      EXPECT_TRUE(kLeftAlone.contains(RowName(command)))
          << RowName(command) << " leaves the typed work and says not why";
    }
  for (const auto& [name, why] : kLeftAlone)
    EXPECT_TRUE(left.contains(name))
        << name << " takes the typed work: it needs no reason to leave it";
}

TEST_F(TypedWorkDispatchTest, EveryOtherCommandAsksFirstAndStopsOnARefusal) {
  HoldRefusingWork();
  for (const WindowCommand& command : WindowCommands()) {
    if (kLeftAlone.contains(RowName(command))) continue;
    SCOPED_TRACE(RowName(command));
    asked = 0;
    reachedBefore.reset();
    host.Messages.clear();
    form->RunWindowCommand(command);
    ExpectStoppedByTheRefusal();
  }
}

// The tool bar's buttons as a user presses them, each that the window shows enabled.
TEST_F(TypedWorkDispatchTest, TheToolBarsButtonsAskFirstAndStopOnARefusal) {
  form->resize(1280, 860);
  form->show();
  QApplication::processEvents();
  HoldRefusingWork();
  int pressed = 0;
  for (const WindowCommand& command : WindowCommands()) {
    if (command.Button.Name == nullptr || kLeftAlone.contains(RowName(command))) continue;
    SCOPED_TRACE(command.Button.Name);
    auto* button = Component<QToolButton>(command.Button.Name);
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    asked = 0;
    reachedBefore.reset();
    host.Messages.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    ExpectStoppedByTheRefusal();
    ++pressed;
  }
  EXPECT_GT(pressed, 0);
}

// The ways of leaving that are not rows of the table: the window manager's close and a recent
// file; each asks before its save question.
TEST_F(TypedWorkDispatchTest, TheWindowManagersCloseAndARecentFileAskFirstToo) {
  HoldRefusingWork();
  QCloseEvent close;
  QApplication::sendEvent(form.get(), &close);
  EXPECT_FALSE(close.isAccepted());
  ExpectStoppedByTheRefusal();

  asked = 0;
  reachedBefore.reset();
  host.Messages.clear();
  Component<QAction>("MHist1")->trigger();
  ExpectStoppedByTheRefusal();
}

}  // namespace
}  // namespace zuriplan::testing
