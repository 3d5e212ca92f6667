// The file commands of the main window: a new data set, opening a data file (from the open
// dialog or the "Historia" menus), saving it, saving it under another name, and a new solution.
#include <QAction>

#include "model/data_file_format.h"
#include "model/data_file_paths.h"
#include "model/data_file_reader.h"
#include "model/data_file_save_as.h"
#include "model/day_bands.h"
#include "model/legacy_solution_command.h"
#include "model/loaded_data_set.h"
#include "model/numbering.h"
#include "model/regeneration.h"
#include "model/stacking.h"
#include "platform/text/done.h"
#include "platform/text/windows_path.h"
#include "shell/main_form.h"

namespace zuriplan {
namespace {

constexpr const char* kDataFilePattern = "*.dat";

}  // namespace

DataFileContext TMainForm::FileContext() {
  Environment();  // the window's size, which fits the panel sizes a data file brings
  return {model_, settings_, environment_, fileState_, *host_, messages_, *this, &legacyReader_};
}

bool TMainForm::WriteDataFile(const std::string& path) {
  return static_cast<bool>(services_.WriteDataFile(*this, path));
}

bool TMainForm::SaveDataFile(const std::string& path) {
  return TakePendingWork() && WriteDataFile(path);
}

bool TMainForm::TakePendingWork() {
  const std::optional<std::string> refusal = pending_.TakePendingWork();
  if (!refusal) return true;
  host_->ShowMessage(MessageCaption::Attention,
                     messages_.FormatMessage("SErrArchivoExport", "No se pudo escribir %s: %s",
                                             CurrentDataName(), *refusal),
                     MessageIcon::Stop, MessageButtons::Ok);
  return false;
}

void TMainForm::AddDepartments(const std::vector<std::string>& departments) {
  services_.AddDepartments(departments);
}

void TMainForm::AddCellTextPhrases(const std::vector<std::string>& phrases) {
  services_.AddCellTextPhrases(phrases);
}

void TMainForm::RecentFilesChanged() {
  ShowRecentFiles();
  SaveProgramSettings();
}

void TMainForm::DataFileOpened() {
  UpdateCaption();
  MReorganizarAutomat->setChecked(model_.Flags.AutoReorganize != 0);
}

// The changes would be lost by the command that asks; a save the user wanted and that failed
// stops it, so that the data set stays open as it is.
bool TMainForm::OfferToSave() {
  // What is typed decides whether there is anything to save.
  if (!TakePendingWork()) return false;
  const StateFlags& flags = model_.Flags;
  if (flags.DataModified == 0 && flags.SolutionModified == 0) return true;
  const std::string question = messages_.FormatMessage(
      "SArchivActModif", "Archivo actual (%s) ha sido modificado. ¿Salvar?", CurrentDataName());
  if (host_->ShowMessage(MessageCaption::Warning, question, MessageIcon::Question,
                         MessageButtons::YesNo) != MessageResult::Yes)
    return true;
  return SaveDataFile(CurrentDataPath());
}

void TMainForm::FileNew() {
  if (!OfferToSave()) return;
  const std::string path = NewDataSetPath();
  // A replacement refused was told, and the previous data set is back: the command ends.
  NothingToStop(ReplaceDataSetBy(path, [this, &path] {
    MakeNewDataSet(path);
    return true;
  }));
}

void TMainForm::MakeNewDataSet(const std::string& path) {
  SetCurrentDataPath(path);
  fileState_.LoadedHeader = kDataFileMagic;
  model_.Flags.ErrorsFound = 0;
  ClearModel(model_);
  ClearSolution(model_, 1);
  const int32_t midHourStarts = model_.Parameters.MidHourStarts;
  model_.Parameters = GeneralParameters{};
  model_.Parameters.MidHourStarts = midHourStarts;
  FitCellLayoutsToDay(settings_, model_.Parameters.HoursPerDay);
  RebuildDayBands(model_);
  // The new data set is made whatever the dialog's answer.
  ShowGeneralParameters();

  MarkDataSetLoaded(fileState_, model_.Flags, {.SolutionPresent = true});
  host_->ShowMessage(MessageCaption::Information,
                     messages_.LoadMessage("SHabilDatos",
                                           "Se ha habilitado espacio para un nuevo conjunto de "
                                           "datos. Su nombre es 'ANONIMO.DAT'"),
                     MessageIcon::Exclamation, MessageButtons::Ok);
  ShowDataFrame(0);
  OpenSolutionFrame();
  UpdateCaption();
  ApplyDataAndSolutionLayout();
}

// "anonimo.dat" in the folder of the last data file; the first time, in the program folder,
// which then becomes that folder.
std::string TMainForm::NewDataSetPath() {
  std::string& folder = settings_.LastDataFolder;
  if (folder.empty()) folder = ProgramFolder().string();
  return (std::filesystem::path(folder) / kAnonymousDataFileName).string();
}

void TMainForm::FileOpen() {
  if (!OfferToSave()) return;
  if (const std::optional<std::string> path = ChooseDataFileToOpen()) OpenDataFile(*path);
}

std::optional<std::string> TMainForm::ChooseDataFileToOpen() {
  const std::optional<std::string> path = host_->ChooseOpenFile(
      "", settings_.LastDataFolder,
      {messages_.LoadMessage("SArchiDatos", "Archivos de datos de Vemora"), kDataFilePattern});
  if (!path) return std::nullopt;
  if (!HasDataFileExtension(*path)) {
    host_->ShowMessage(MessageCaption::Attention,
                       messages_.LoadMessage("SExtension", "La extensión debe ser ") + " 'DAT'",
                       MessageIcon::Stop, MessageButtons::Ok);
    return std::nullopt;
  }
  return path;
}

void TMainForm::MHistClick() {
  const auto* item = qobject_cast<QAction*>(sender());
  if (item == nullptr || !OfferToSave()) return;
  OpenDataFile(item->data().toString().toStdString());
}

void TMainForm::OpenDataFile(const std::string& path) {
  DataFileContext context = FileContext();
  const std::optional<CheckedDataFile> file = CheckDataFile(context, path);
  if (!file) return;
  // A replacement refused was told, and the previous data set is back: the command ends.
  NothingToStop(ReplaceDataSetBy(path, [&] {
    ApplyDataFile(context, *file, path);
    ShowOpenedDataSet(file->Legacy);
    return true;
  }));
}

void TMainForm::ShowOpenedDataSet(bool legacy) {
  ShowDataFrame(0);
  // A legacy data file has no solution of its own: its solution file is read separately.
  if (legacy)
    MAbrirSolClick();
  else
    OpenSolutionFrame();
  if (model_.Flags.SolutionPresent == 0) NuevaSolucClick();
  UpdateCaption();
  if (dataFrame_) dataFrame_->setFocus();
}

void TMainForm::MAbrirSolClick() {
  model_.Flags.ChecksEnabled = 0;
  CloseSolutionFrames();
  model_.Flags.ChecksEnabled = 1;
  DataFileContext context = FileContext();
  if (OpenLegacySolution(context) == 1) OpenSolutionFrame();
}

bool TMainForm::SaveDataSet() {
  if (IsAnonymousDataSet(CurrentDataPath())) return SaveDataSetAs();
  return SaveDataFile(CurrentDataPath());
}

bool TMainForm::SaveDataSetAs() {
  if (!TakePendingWork()) return false;
  const std::string filter = messages_.LoadMessage("SArchiDatos", "Archivos de datos de Vemora") +
                             " (" + CurrentDataName() + ".dat)";
  const std::optional<std::string> chosen = host_->ChooseSaveFile(
      "", settings_.LastDataFolder, ExtractFileName(CurrentDataPath()), {filter, kDataFilePattern});
  if (!chosen) return false;
  DataFileContext context = FileContext();
  if (SaveDataFileAs(context, *chosen) == 0) return false;
  UpdateCaption();
  return true;
}

void TMainForm::NuevaSolucClick() {
  if (!OfferToSave()) return;
  if (host_->ShowMessage(MessageCaption::Warning,
                         messages_.LoadMessage("SSolucEliminada",
                                               "La solución actual será eliminada. ¿Continuar?"),
                         MessageIcon::Question, MessageButtons::YesNo) != MessageResult::Yes)
    return;
  StateFlags& flags = model_.Flags;
  flags.ChecksEnabled = 0;
  CloseSolutionFrames();
  flags.ChecksEnabled = 1;
  ClearSolution(model_, 1);
  flags.OfferDataWarnings = 0;
  if (NumberAssignments(model_, organising_, services_.ChecksBeforeOrganising(*this), *host_,
                        messages_) == 0) {
    ShowDataFrame(0);
    return;
  }
  if (StackSessions(model_, organising_, *host_, messages_) == 0) return;
  RaiseLoadedFormatLetter(fileState_);
  flags.OfferDataWarnings = 1;
  flags.SolutionPresent = 1;
  flags.SessionsCurrent = 0;
  flags.SolutionModified = 0;
  flags.ConnectionsPending = 1;
  UpdateCaption();
  OpenSolutionFrame();
}

}  // namespace zuriplan
