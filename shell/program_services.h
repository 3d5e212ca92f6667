// The shell services of the running program, wired to the parts that exist: the work tables of
// the data module and the connections of the model. The data file, the autosave and the frames
// are wired by the work that brings them to the main window; until then no frame is made, the
// autosave does nothing and a data file cannot be written.
#pragma once

#include "shell/shell_services.h"

namespace zuriplan {

class TDataMod;

class ProgramServices : public ShellServices {
 public:
  explicit ProgramServices(TDataMod& dataMod) : dataMod_(dataMod) {}

  bool RecreateWorkTables(Host& host) override;
  void AssignConnections(TMainForm& form) override;
  bool WriteDataFile(TMainForm& form, const std::string& path) override;
  void ResetAutosaveClock() override;
  void AutosaveTick(TMainForm& form) override;
  DataFrame CreateDataFrame(TMainForm& owner, int fromTables) override;
  SolutionFrame CreateSolutionFrame(TMainForm& owner, int slot) override;

 private:
  TDataMod& dataMod_;
};

}  // namespace zuriplan
