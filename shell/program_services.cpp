#include "shell/program_services.h"

#include "database/recreate_work_tables.h"
#include "model/connections.h"
#include "shell/main_form.h"

namespace zuriplan {

bool ProgramServices::RecreateWorkTables(Host& host) {
  return zuriplan::RecreateWorkTables(dataMod_, host);
}

// A failure has been shown; the data-entry frame opens on the lines as they are, and the checks
// before any organising rebuild the connections again.
void ProgramServices::AssignConnections(TMainForm& form) {
  static_cast<void>(zuriplan::AssignConnections(form.Model(), form.UserHost(), form.Texts()));
}

bool ProgramServices::WriteDataFile(TMainForm&, const std::string&) { return false; }

void ProgramServices::ResetAutosaveClock() {}

void ProgramServices::AutosaveTick(TMainForm&) {}

DataFrame ProgramServices::CreateDataFrame(TMainForm&, int) { return {}; }

SolutionFrame ProgramServices::CreateSolutionFrame(TMainForm&, int) { return {}; }

}  // namespace zuriplan
