// The data checks as organising and the table transfer call them: every family into the errors
// table, and before organising the decision whether the data may be organised.
#pragma once

#include "database/check_context.h"
#include "database/error_panels.h"
#include "database/transfer_checks.h"
#include "model/organising_checks.h"
#include "model/settings.h"
#include "platform/host/host.h"

namespace zuriplan {

class DataChecks final : public OrganisingChecks, public TransferChecks {
 public:
  // Every argument must outlive the checks.
  DataChecks(CheckContext context, Host& host, ErrorPanels& panels, const Settings& settings);

  // Empties the errors table and fits the panels, then appends "ERRORES:" and the findings of
  // every family (subject names, assignment lines, teacher assignments after completing them,
  // groups, teachers, rooms); rebuilds the connections (their failure, already reported, ends
  // here with 0); fills the loads, each PriorityList entry's usable cells and the connection
  // sizes. While OfferDataWarnings is set and the user answers Yes to " ¿ HACER COMPROBACIONES ? ",
  // appends "ADVERTENCIAS" and the warnings. Returns 1 when organising may go on; 0, with
  // ErrorsFound set, when there was an error or a warning naming a row, and with no subject
  // names or no assignment lines ("No hay asignaturas para colocar.").
  int CheckData(OrganisingTables& tables, PriorityTerms& terms) override;

  void CheckSubjectNames() override;
  void CheckResources(ResourceKind kind) override;
  void CheckTeacherAssignments() override;
  void AddMissingTeacherAssignments() override;

 private:
  void RunCheckFamilies();
  // The members that the rebuild of the connections could not lay and that the assignment family
  // did not report already (its build came before the half-hour option could change).
  void ReportNewUnarrangedMembers(const std::vector<UnarrangedMember>& reported);
  void FillOrganisingTables(OrganisingTables& tables, PriorityTerms& terms);
  bool WarningsWanted();

  CheckContext context_;
  Host& host_;
  ErrorPanels& panels_;
  const Settings& settings_;
};

}  // namespace zuriplan
