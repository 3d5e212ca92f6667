// What the main window calls of the work tables, the data file, the autosave, the frames, the
// data checks, the generation run, the reports and the exchange, which other parts of the
// program build. The program wires it to them; tests use a recording fake.
#pragma once

#include <string>
#include <vector>

#include "dataentry/data_entry_commands.h"
#include "generation/generation_mode.h"
#include "model/records.h"
#include "platform/text/done.h"
#include "solution/solution_frame_commands.h"

class QDialog;
class QWidget;

namespace zuriplan {

class SessionInfoPanel;

class ExchangeCommands;
class Host;
class Messages;
class OrganisingChecks;
class PrintCommands;
class TMainForm;

// A frame as the main window docks it: its widget (owned by the window once parented) and the
// commands the window forwards to it, usually the same object.
struct DataFrame {
  QWidget* Widget = nullptr;
  DataEntryCommands* Commands = nullptr;
};

struct SolutionFrame {
  QWidget* Widget = nullptr;
  SolutionFrameCommands* Commands = nullptr;
};

class ShellServices {
 public:
  virtual ~ShellServices() = default;

  // Deletes and recreates every work table in the program folder; false, already shown through
  // host in the words of texts, when that failed and nothing may be opened over the tables.
  virtual bool RecreateWorkTables(Host& host, const Messages& texts) = 0;
  // Rebuilds the connections of the assignment lines before the data-entry frame shows them.
  virtual void AssignConnections(TMainForm& form) = 0;
  // Writes the data set and its solution to path; false, already reported to the user, when it
  // could not.
  virtual Done WriteDataFile(TMainForm& form, const std::string& path) = 0;
  // What a data-file read fills besides the model: the departments work table (field "DEP") and
  // the cell-text phrases work table (field "TEXTO"), each text once. Texts are Windows-1252.
  virtual void AddDepartments(const std::vector<std::string>& departments) = 0;
  virtual void AddCellTextPhrases(const std::vector<std::string>& phrases) = 0;

  // The autosave clock: started with the window, ticked whenever the program is idle.
  virtual void ResetAutosaveClock() = 0;
  virtual void AutosaveTick(TMainForm& form) = 0;

  // A new data-entry frame; fromTables 1 reads the work tables into the model (after an import),
  // 0 writes the model into them. No widget when it cannot be made.
  virtual DataFrame CreateDataFrame(TMainForm& owner, int fromTables) = 0;
  // A new solution frame for one of the ten slots.
  virtual SolutionFrame CreateSolutionFrame(TMainForm& owner, int slot) = 0;
  // Moves the solution frame's own cursor of the kind to the abbreviation of the data module's
  // current row of that kind, so that it shows the teacher, group or room being edited.
  virtual void PositionSolutionFrame(SolutionFrameCommands& frame, ResourceKind kind) = 0;

  // Shows a dialog modally and gives its result.
  virtual int ExecDialog(QDialog& dialog) = 0;
  // The course-template window, modal, owned by the form while it is shown.
  virtual void ConfigureTemplates(TMainForm& form) = 0;

  // The data checks that organising runs before numbering the assignment lines.
  virtual OrganisingChecks& ChecksBeforeOrganising(TMainForm& form) = 0;
  // A generation run in the mode, with its dialog.
  virtual void RunGeneration(TMainForm& form, GenerationMode mode) = 0;
  // Makes the next run rebuild the sessions from the data ("&Reorganizar sistema").
  virtual void PrepareRegeneration(TMainForm& form) = 0;
  // Rebuilds the sessions from the current data and places the saved rings again; 1 when done.
  virtual int RegenerateSolution(TMainForm& form) = 0;

  // The report forms, and the exchange commands over the window; null while the program has
  // none.
  virtual PrintCommands* Printing() = 0;
  virtual ExchangeCommands* Exchange(TMainForm& form) = 0;
  // The session information panel, made with the window as owner on first need (and again after
  // CloseAllFrames freed it); null where there is none.
  virtual SessionInfoPanel* CreateSessionInfoPanel(TMainForm&) { return nullptr; }
};

}  // namespace zuriplan
