// What a generation run needs of the main window: the data-entry frame's tables, the data file,
// the backup, the incidents table, the checks before organising and the generation dialog.
#pragma once

#include "generation/generation_state.h"
#include "generation/run_seams.h"

class QWidget;

namespace zuriplan {

class DataChecks;
class ShellServices;
class TDataMod;
class TMainForm;

class MainFormRunShell : public RunShell {
 public:
  // parameters are the dialog's, kept from one run to the next; every argument must outlive the
  // shell.
  MainFormRunShell(TMainForm& form, ShellServices& services, TDataMod& dataMod, DataChecks& checks,
                   GenerationParameters& parameters);

  void LoadAllTables() override;
  void StoreAssignments() override;
  Done SaveDataFile() override;
  void UpdateCaption() override;
  void ShowDataFrame() override;
  void OpenSolutionFrameWhenNone() override;
  OrganisingChecks& ChecksBeforeOrganising() override;
  int RegenerateSolution() override;
  void SessionsOrganisedAfresh() override;
  Done WriteBackup() override;
  void EmptyIncidents() override;
  void WriteIncidents(IncidentLog& incidents) override;
  void ShowIncidentsWhenAny() override;
  void ShowGenerationDialog(GenerationRun& run) override;
  std::unique_ptr<RingSearch> MakeRingSearch(GenerationContext& run,
                                             RingPlacementDriver& driver) override;

 private:
  // The chooser of the combinations found, over the main window.
  int ChooseCombination();
  // A dialog of the run in the language of the open language file.
  void Translate(QWidget& shown);

  TMainForm& form_;
  ShellServices& services_;
  TDataMod& dataMod_;
  DataChecks& checks_;
  GenerationParameters& parameters_;
};

// RegenerateSolution over the main window's model and organising tables.
int RegenerateMainFormSolution(TMainForm& form, DataChecks& checks);

}  // namespace zuriplan
