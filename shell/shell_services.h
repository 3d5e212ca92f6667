// What the main window calls of the work tables, the data file, the autosave and the frames,
// which other parts of the program build. The program wires it to them; tests use a recording
// fake.
#pragma once

#include <string>

#include "dataentry/data_entry_commands.h"
#include "solution/solution_frame_commands.h"

class QWidget;

namespace zuriplan {

class Host;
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
  // host, when that failed and nothing may be opened over the tables.
  virtual bool RecreateWorkTables(Host& host) = 0;
  // Rebuilds the connections of the assignment lines before the data-entry frame shows them.
  virtual void AssignConnections(TMainForm& form) = 0;
  // Writes the data set and its solution to path; false, already reported to the user, when it
  // could not.
  virtual bool WriteDataFile(TMainForm& form, const std::string& path) = 0;

  // The autosave clock: started with the window, ticked whenever the program is idle.
  virtual void ResetAutosaveClock() = 0;
  virtual void AutosaveTick(TMainForm& form) = 0;

  // A new data-entry frame; fromTables 1 reads the work tables into the model (after an import),
  // 0 writes the model into them. No widget when it cannot be made.
  virtual DataFrame CreateDataFrame(TMainForm& owner, int fromTables) = 0;
  // A new solution frame for one of the ten slots.
  virtual SolutionFrame CreateSolutionFrame(TMainForm& owner, int slot) = 0;
};

}  // namespace zuriplan
