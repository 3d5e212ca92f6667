// The typed work not yet taken is asked for by every command that writes the data set, reads it
// for the user or leaves it, before the command reaches anything; a holder's refusal stops the
// command with the reason. Enumerated over the command table, so that a row added later is
// judged too.
#include <QAction>
#include <QCloseEvent>
#include <QWindow>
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

TEST_F(TypedWorkDispatchTest, EveryCommandTakingTheTypedWorkAsksFirstAndStopsOnARefusal) {
  HoldRefusingWork();
  std::set<std::string> taking;
  for (const WindowCommand& command : WindowCommands()) {
    if (command.Typing != TypedWork::TakenFirst) continue;
    const char* name = command.Item.Name != nullptr ? command.Item.Name : command.Button.Name;
    SCOPED_TRACE(name);
    taking.insert(name);
    asked = 0;
    reachedBefore.reset();
    host.Messages.clear();
    form->RunWindowCommand(command);
    ExpectStoppedByTheRefusal();
  }
  // The commands that write the data set, read it for the user or leave it.
  for (const char* name :
       {"MSalvarDatos", "MSalvarDatosComo", "MSalvarestadoactual", "MNuevosDatos", "MAbrirDatos",
        "MRecuperarEstadosAnteriores", "MNuevaSol", "MImprimir", "MSalir1", "MPonerTodas",
        "MPonerNoColocadas", "MPonerEditada", "MPonerActual", "MMoverNoCondic", "MMoverMarcadas",
        "MMoverEditada", "MMoverActual", "MReorganizarSistema", "MParametrosGenerales",
        "MImportardatosGestion", "MImportardatosGrupos", "MImportardatosGestionM1",
        "MExportarHorariosGestion1", "MExportarHorariosGestion2"})
    EXPECT_TRUE(taking.contains(name)) << name;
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
