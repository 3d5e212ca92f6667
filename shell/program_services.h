// The shell services of the running program, wired to the parts that exist: the work tables of
// the data module, the connections of the model, the data-file writer, the autosave, the data
// checks, the data-entry frame, the solution frames' cursors, the generation run with its dialog
// and the timetable prints. The exchange works over the window it is first asked for, the prints
// over the window attached to them.
#pragma once

#include <memory>

#include "dataentry/line_commands.h"
#include "generation/generation_state.h"
#include "model/autosave.h"
#include "model/settings.h"
#include "shell/shell_services.h"
#include "solution/report_sorting.h"

namespace zuriplan {

class ClipboardSelectionDialogs;
class DataChecks;
class ExchangeShell;
class GenerationRunner;
class PlacementReportDialogs;
class RoomChoiceDialogs;
class QtReportPreview;
class QtTextMeasure;
class RearrangeDialogWindows;
class SessionEditorWindows;
class TDataMod;
class TimetablePrintCommands;
class TMainForm;

class ProgramServices : public ShellServices {
 public:
  explicit ProgramServices(TDataMod& dataMod);
  ~ProgramServices() override;

  bool RecreateWorkTables(Host& host, const Messages& texts) override;
  void AssignConnections(TMainForm& form) override;
  Done WriteDataFile(TMainForm& form, const std::string& path) override;
  void AddDepartments(const std::vector<std::string>& departments) override;
  void AddCellTextPhrases(const std::vector<std::string>& phrases) override;
  void ResetAutosaveClock() override;
  void AutosaveTick(TMainForm& form) override;
  DataFrame CreateDataFrame(TMainForm& owner, int fromTables) override;
  SolutionFrame CreateSolutionFrame(TMainForm& owner, int slot) override;
  void PositionSolutionFrame(SolutionFrameCommands& frame, ResourceKind kind) override;
  int ExecDialog(QDialog& dialog) override;
  void ConfigureTemplates(TMainForm& form) override;
  OrganisingChecks& ChecksBeforeOrganising(TMainForm& form) override;
  void RunGeneration(TMainForm& form, GenerationMode mode) override;
  void PrepareRegeneration(TMainForm& form) override;
  int RegenerateSolution(TMainForm& form) override;
  // The print commands reach the form's solution frames, settings and dialogs; null until then.
  void AttachPrinting(TMainForm& form);
  PrintCommands* Printing() override;
  ExchangeCommands* Exchange(TMainForm& form) override;
  SessionInfoPanel* CreateSessionInfoPanel(TMainForm& form) override;

 private:
  DataChecks& Checks(TMainForm& form);
  // The windows the solution frames' manual editing asks, made with the main window.
  void MakeEditingWindows(TMainForm& form);
  void EditCellLayout(TMainForm& form, QWidget& frame, CellLayout& layout, SolutionView view);

  TDataMod& dataMod_;
  AutosaveClock autosaveClock_;
  bool runInProgress_ = false;  // a generation run is going: no autosave
  std::unique_ptr<DataChecks> checks_;
  GenerationParameters generationParameters_;  // the generation dialog's, kept between runs
  ReportSortKey reportSortKey_;  // the report order last chosen, shared by every solution frame
  LineCommands lineCommands_;    // the lines' order and line last left, shared by every data frame
  std::unique_ptr<ExchangeShell> exchangeShell_;
  std::unique_ptr<ExchangeCommands> exchange_;
  std::unique_ptr<PlacementReportDialogs> reports_;
  std::unique_ptr<RoomChoiceDialogs> rooms_;
  std::unique_ptr<RearrangeDialogWindows> rearrange_;
  std::unique_ptr<SessionEditorWindows> sessionEditor_;
  std::unique_ptr<ClipboardSelectionDialogs> clipboard_;
  std::unique_ptr<GenerationRunner> frameGeneration_;
  std::unique_ptr<QtTextMeasure> measure_;
  std::unique_ptr<QtReportPreview> preview_;
  std::unique_ptr<TimetablePrintCommands> printing_;
};

}  // namespace zuriplan
