// Running the rows of the command table; the commands that start a generation run, the dialogs of
// the language and the printed texts, the toggles and the synchronisation of the views.
#include <QAction>
#include <QCheckBox>
#include <functional>
#include <variant>

#include "exchange/exchange_commands.h"
#include "model/centre_name.h"
#include "shell/about_box.h"
#include "shell/language_dialog.h"
#include "shell/main_form.h"
#include "shell/printed_texts_dialog.h"
#include "shell/window_commands.h"

namespace zuriplan {

namespace {

template <class... Runs>
struct Overloaded : Runs... {
  using Runs::operator()...;
};

}  // namespace

void TMainForm::RunWindowCommand(const WindowCommand& command) {
  if (command.Typing == TypedWork::TakenFirst && !TakePendingWork()) return;
  std::visit(Overloaded{
                 [](std::monostate) {},
                 [this](DataFrameRun run) {
                   DataEntryCommands* frame = MarcoDatos();
                   if (frame != nullptr && !PanelSBDatos->isHidden()) (frame->*run)();
                 },
                 [this](const SolutionFrameCommand& run) {
                   if (SolutionFrameCommands* frame = MarcoSoluc())
                     frame->Run(SolutionCommandToRun(run, *frame));
                 },
                 [this](ExchangeRun run) {
                   if (ExchangeCommands* exchange = services_.Exchange(*this)) (exchange->*run)();
                 },
                 [this](ServicesRun run) { std::invoke(run, services_, *this); },
                 [this](PanelLayout layout) { ShowPanelLayout(layout); },
                 [this](GenerationMode mode) { RunGenerationMode(mode); },
                 [this](WindowRun run) { (this->*run)(); },
                 [this](WindowQuestion run) { (this->*run)(); },
             },
             command.Runs);
}

SolutionCommand TMainForm::SolutionCommandToRun(const SolutionFrameCommand& command,
                                                const SolutionFrameCommands& frame) const {
  if (command.OnReportPage && !SolutionFrameShowsTimetable()) return *command.OnReportPage;
  if (command.OnAllEntities && ShowsAll(frame.View())) return *command.OnAllEntities;
  return command.Command;
}

// The cell layouts travel with the data set: they are kept in the data file's own ConfigFile.
void TMainForm::ConfigureCellLayout() {
  SolutionFrameCommands* frame = MarcoSoluc();
  if (frame == nullptr) return;
  frame->Run(SolutionCommand::ConfigureCell);
  ApplyGridFont();
  SaveDataFileSettings();
}

void TMainForm::MCambioIdiomaClick() {
  ShowLanguageDialog(*this, this);
  ApplyGridFont();
}

void TMainForm::MCambioTextosImpHorariosClick() {
  ShowPrintedTextsDialog(*this, model_.Parameters.HalfHourMode != 0, this);
  ApplyGridFont();
}

// Where the centre name comes from is for the work that needs it in the reports; until then the
// about box shows its own text.
void TMainForm::HelpAbout() {
  ShowAboutBox(this, CurrentLanguageFilePath(*this), CentreName(messages_));
}

void TMainForm::MReorganizarAutomatClick() {
  model_.Flags.AutoReorganize = MReorganizarAutomat->isChecked() ? 1 : 0;
}

void TMainForm::ShowSyncViews() {
  CBSincro->setChecked(settings_.SyncViews != 0);
  MSincro->setChecked(settings_.SyncViews != 0);
}

void TMainForm::CBSincroClick() {
  settings_.SyncViews = settings_.SyncViews != 0 ? 0 : 1;
  ShowSyncViews();
  SyncSolutionFrame();
}

void TMainForm::SyncSolutionFrame() {
  DataEntryCommands* data = MarcoDatos();
  SolutionFrameCommands* solution = MarcoSoluc();
  if (settings_.SyncViews == 0 || data == nullptr || solution == nullptr) return;
  ResourceKind kind;
  switch (data->ActivePage()) {
    case DataEntryPage::TabProfes:
      kind = ResourceKind::Teacher;
      break;
    case DataEntryPage::TabGrupos:
      kind = ResourceKind::Group;
      break;
    case DataEntryPage::TabAulas:
      kind = ResourceKind::Room;
      break;
    default:
      return;
  }
  if (solution->ShowsSinglePage(kind)) services_.PositionSolutionFrame(*solution, kind);
}

void TMainForm::RunGenerationMode(GenerationMode mode) {
  if (MarcoDatos() != nullptr) services_.RunGeneration(*this, mode);
}

// Their menu items show whether they can act.
void TMainForm::ShowGenerationItemsEnabled() {
  SetCommandCondition(CommandCondition::DataFrameOpen, MarcoDatos() != nullptr);
}

void TMainForm::MReorganizarSistemaClick() {
  model_.Flags.SessionsCurrent = 0;
  services_.PrepareRegeneration(*this);
  ShowDataFrame(0);
}

}  // namespace zuriplan
