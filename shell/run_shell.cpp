/*
 * Adapts the main window to the seam that a generation run calls, so the run never touches the
 * form directly. Each override forwards to the form, its data module, the shared data checks or a
 * free function over the model. The shell keeps only references, and the generation parameters
 * persist from one run to the next. Every dialog the run opens is first given its captions from
 * the current language file and then run modally through the shell services.
 * RegenerateMainFormSolution is the same regeneration, offered as a free function over any main
 * window.
 */
#include "shell/run_shell.h"

#include <new>

#include "database/check_data.h"
#include "database/dbf_reason.h"
#include "database/table_transfer.h"
#include "generation/combination_chooser_form.h"
#include "generation/generation_form.h"
#include "generation/generation_run.h"
#include "generation/incidents.h"
#include "generation/incidents_form.h"
#include "model/autosave.h"
#include "model/regeneration.h"
#include "platform/dbf/dbf_error.h"
#include "platform/host/host.h"
#include "shell/language_dialog_owner.h"
#include "shell/main_form.h"
#include "shell/main_form_data_files.h"
#include "shell/translation.h"

namespace zuriplan {

MainFormRunShell::MainFormRunShell(TMainForm& form, ShellServices& services, TDataMod& dataMod,
                                   DataChecks& checks, GenerationParameters& parameters)
    : form_(form),
      services_(services),
      dataMod_(dataMod),
      checks_(checks),
      parameters_(parameters) {}

void MainFormRunShell::LoadAllTables() {
  // Without a data-entry frame there is nothing to load, and the call does nothing.
  if (DataEntryCommands* frame = form_.MarcoDatos()) frame->LoadAllTables();
}

// The assignment lines go back through the frame's own transfer; a frame without one holds no
// assignment table to write.
void MainFormRunShell::StoreAssignments() {
  auto* frame = dynamic_cast<TransferFrame*>(form_.MarcoDatos());
  if (frame == nullptr) return;
  TableTransfer(form_.Model(), dataMod_, form_.UserHost(), form_.Texts(), checks_, *frame)
      .StoreAssignments();
}

Done MainFormRunShell::SaveDataFile() { return form_.SaveDataSet(); }

void MainFormRunShell::UpdateCaption() { form_.UpdateCaption(); }

void MainFormRunShell::ShowDataFrame() { form_.ShowDataFrame(0); }

void MainFormRunShell::OpenSolutionFrameWhenNone() {
  // A solution frame is opened only when no slot holds one. Any slot in use, out of
  // kSolutionSlots, leaves the window as it is.
  for (int slot = 0; slot < TMainForm::kSolutionSlots; ++slot)
    if (form_.SlotInUse(slot)) return;
  form_.OpenSolutionFrame();
}

OrganisingChecks& MainFormRunShell::ChecksBeforeOrganising() { return checks_; }

int MainFormRunShell::RegenerateSolution() { return RegenerateMainFormSolution(form_, checks_); }

void MainFormRunShell::SessionsOrganisedAfresh() { RaiseLoadedFormatLetter(form_.FileState()); }

Done MainFormRunShell::WriteBackup() {
  const Settings& settings = form_.ProgramSettings();
  // The backup context gathers the model, the form's data files, the backup name from the
  // settings, the current data path and the program folder. WriteBackup's result passes straight
  // back to the run.
  MainFormDataFiles files(form_);
  const std::filesystem::path programFolder = form_.ProgramFolder();
  return zuriplan::WriteBackup(BackupContext{form_.Model(), files, settings.BackupName,
                                             form_.CurrentDataPath(), programFolder});
}

void MainFormRunShell::EmptyIncidents() { zuriplan::EmptyIncidents(dataMod_); }

void MainFormRunShell::WriteIncidents(IncidentLog& incidents) {
  zuriplan::WriteIncidents(incidents, dataMod_);
}

// An incidents table that cannot be read is shown as it failed: the run itself is over.
void MainFormRunShell::ShowIncidentsWhenAny() {
  try {
    // The incidents display gets three callbacks: printing through the form, translating a shown
    // widget, and running a dialog modally through the services.
    zuriplan::ShowIncidentsWhenAny(
        dataMod_, &form_, [this] { form_.FilePrint(); },
        [this](QWidget& shown) { Translate(shown); },
        [this](QDialog& shown) { return services_.ExecDialog(shown); });
  } catch (const dbf::DbfError& error) {
    // The message names the table file inciden.dbf, uses the stop icon and offers only OK.
    form_.UserHost().ShowMessage(MessageCaption::Attention,
                                 DbfReasonText(form_.Texts(), error, "inciden.dbf"),
                                 MessageIcon::Stop, MessageButtons::Ok);
  }
}

void MainFormRunShell::Translate(QWidget& shown) {
  // The language file path is looked up on every call, so a language chosen since the last dialog
  // applies.
  TranslateForm(shown, CurrentLanguageFilePath(form_));
}

void MainFormRunShell::ShowGenerationDialog(GenerationRun& run) {
  try {
    // The dialog gets the run's mode, the saved parameters and weights, a callback that opens the
    // combination chooser, and a callback that translates and then executes any dialog it opens.
    TFormGenerar dialog(
        GenerationDialogContext{run.Mode(), form_.Model(), parameters_,
                                form_.ProgramSettings().WeightsInUse, form_.ProgramFolder(),
                                form_.UserHost(), form_.Texts(),
                                [this] { return ChooseCombination(); }, &dataMod_.TablaConfGen,
                                [this](QDialog& shown) {
                                  Translate(shown);
                                  return services_.ExecDialog(shown);
                                },
                                form_.WidgetTexts()},
        &form_);
    // The captions come from the language file before the dialog is attached to the run and shown
    // modally.
    Translate(dialog);
    dialog.Attach(run);
    services_.ExecDialog(dialog);
  } catch (const std::bad_alloc&) {
    // Running out of memory while building or running the dialog is reported under "Generar". Any
    // other exception passes on to the caller.
    ShowOutOfMemory(form_.UserHost(), form_.Texts(), "Generar");
  }
}

int MainFormRunShell::ChooseCombination() {
  // The review bundles the model, the settings, the form's MSalvarestadoactualClick as a callback,
  // and the same translate and exec callbacks the other dialogs use.
  const CombinationReview review{form_.Model(),
                                 form_.ProgramSettings(),
                                 form_.UserHost(),
                                 form_.Texts(),
                                 [this] { form_.MSalvarestadoactualClick(); },
                                 [this](QWidget& dialog) { Translate(dialog); },
                                 [this](QDialog& dialog) { return services_.ExecDialog(dialog); },
                                 &form_};
  // The chooser's int result is returned unchanged; its meaning is ChooseCombinationDialog's.
  return ChooseCombinationDialog(review);
}

std::unique_ptr<RingSearch> MainFormRunShell::MakeRingSearch(GenerationContext& run,
                                                             RingPlacementDriver& driver) {
  // Ownership of the new search passes to the caller.
  return MakeSearchingRingSearch(run, driver);
}

int RegenerateMainFormSolution(TMainForm& form, DataChecks& checks) {
  // The override RegenerateSolution comes here with the shell's own checks.
  return zuriplan::RegenerateSolution(form.Model(), form.Organising(), checks, form.FileState(),
                                      form.UserHost(), form.Texts());
}

}  // namespace zuriplan
