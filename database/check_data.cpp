/*
 * Implements the checks that organising and the table transfer call through DataChecks. CheckData
 * empties the errors table and appends the ERRORES heading, stopping with 0 when there are no
 * subject names or no lines. Otherwise it runs the families in a fixed order, rebuilds the
 * connections, and reports only the members left unlaid that the assignment family had not already
 * listed. It then fills the organising tables: weekly loads per resource, usable cells per
 * priority entry and connection sizes. Warnings, when the user wants them, are collected after the
 * errors, and ErrorsFound ends up set when either was found.
 */
#include "database/check_data.h"

#include <algorithm>
#include <vector>

#include "database/check_assignments.h"
#include "database/check_resources.h"
#include "database/check_subject_names.h"
#include "database/check_teacher_assignments.h"
#include "database/data_warnings.h"
#include "database/error_table.h"
#include "model/availability.h"
#include "model/connections.h"
#include "model/missing_teacher_assignments.h"
#include "model/numbered_kinds.h"
#include "model/weekly_load.h"

namespace zuriplan {
namespace {

void FillLoads(const TimetableModel& model, LoadKind kind, std::vector<int32_t>& loads) {
  const ResourceTable& table = model.Resources(KindOf(kind));
  // Bounded by the kind's count, its capacity and the size of the caller's vector, so a short
  // vector is filled only as far as it reaches.
  const int count = std::min({table.Count, table.Capacity(), static_cast<int>(loads.size())});
  // Unused slots keep whatever value the caller's vector already held.
  for (int i = 0; i < count; ++i)
    if (table[i].Id != kNone) loads[i] = WeeklyLoad(model, kind, i);
}

}  // namespace

DataChecks::DataChecks(CheckContext context, Host& host, ErrorPanels& panels,
                       const Settings& settings)
    : context_(context), host_(host), panels_(panels), settings_(settings) {}

void DataChecks::CheckSubjectNames() { zuriplan::CheckSubjectNames(context_); }

// Slot -1 checks every record of the kind.
void DataChecks::CheckResources(ResourceKind kind) { zuriplan::CheckResources(context_, kind, -1); }

void DataChecks::CheckTeacherAssignments() { zuriplan::CheckTeacherAssignments(context_); }

void DataChecks::AddMissingTeacherAssignments() {
  zuriplan::AddMissingTeacherAssignments(context_.Model);
}

void DataChecks::RunCheckFamilies() {
  CheckSubjectNames();
  CheckAssignments(context_);
  // Missing teacher assignments are added before their check runs, so the added rows are checked
  // as well.
  AddMissingTeacherAssignments();
  CheckTeacherAssignments();
  for (const ResourceKind kind : {ResourceKind::Group, ResourceKind::Teacher, ResourceKind::Room})
    CheckResources(kind);
}

void DataChecks::ReportNewUnarrangedMembers(const std::vector<UnarrangedMember>& reported) {
  const TimetableModel& model = context_.Model;
  if (model.Flags.ChecksEnabled == 0) return;
  std::vector<UnarrangedMember> unreported;
  // Compared by equality: if {A, B} were reported and the rebuild leaves {B, C}, only C is
  // reported now.
  for (const UnarrangedMember& member : model.UnarrangedMembers)
    if (std::find(reported.begin(), reported.end(), member) == reported.end())
      unreported.push_back(member);
  // ownHeading true puts these rows under a lines heading of their own, after the other families'
  // rows.
  ReportUnarrangedMembers(context_, unreported, StoredAssignmentLineNumbers(model), true);
}

void DataChecks::FillOrganisingTables(OrganisingTables& tables, PriorityTerms& terms) {
  const TimetableModel& model = context_.Model;
  FillLoads(model, LoadKind::Group, tables.GroupLoads);
  FillLoads(model, LoadKind::Teacher, tables.TeacherLoads);
  FillLoads(model, LoadKind::Room, tables.RoomLoads);
  for (PriorityEntry& entry : tables.PriorityList) {
    const Assignment* line = model.AssignmentAt(entry.Line);
    // Entries pointing at a slot at or above AssignmentCount, or at an unused line, keep their old
    // UsableCells.
    if (entry.Line < model.AssignmentCount && line && line->Id != kNone)
      entry.UsableCells = CountUsableCells(model, LineAvailability(model, entry.Line));
  }
  // Index 0 is never filled; sizes stop at the smaller of the vector's size and
  // kConnectionCapacity.
  const int sizes = std::min(static_cast<int>(terms.ConnectionSizes.size()), kConnectionCapacity);
  for (int k = 1; k < sizes; ++k) terms.ConnectionSizes[k] = ConnectionMemberCount(model, k);
}

bool DataChecks::WarningsWanted() {
  if (context_.Model.Flags.OfferDataWarnings == 0) return false;
  return host_.ShowMessage(
             MessageCaption::Attention,
             context_.Texts.LoadMessage("SHacerComprob", " ¿ HACER COMPROBACIONES ? "),
             MessageIcon::Question, MessageButtons::YesNo) == MessageResult::Yes;
}

int DataChecks::CheckData(OrganisingTables& tables, PriorityTerms& terms) {
  TimetableModel& model = context_.Model;
  ResetErrorTable(context_.DataMod, model);
  panels_.AdjustPanels();
  AddHeading(context_, context_.Texts.LoadMessage("SErrores", "ERRORES:"), "");
  // These counts are the ones held before the families run; CheckAssignments recomputes
  // AssignmentCount only later.
  if (model.SubjectNameCount < 1 || model.AssignmentCount < 1) {
    AddHeading(context_,
               context_.Texts.LoadMessage("SNoHayAsig", "No hay asignaturas para colocar."), "");
    model.Flags.ErrorsFound = 1;
    return 0;
  }

  RunCheckFamilies();
  // Copied before the rebuild: these are the members the assignment family has already reported.
  const std::vector<UnarrangedMember> reported = model.UnarrangedMembers;
  model.Flags.ConnectionsPending = 1;
  // A failed rebuild returns here with ConnectionsPending still 1 and ErrorsFound as the families
  // left it.
  if (AssignConnections(model, host_, context_.Texts) == 0) return 0;
  model.Flags.ConnectionsPending = 0;
  ReportNewUnarrangedMembers(reported);
  // The error result is captured now, because the warnings step resets ErrorsFound to detect its
  // own findings.
  const bool errors = model.Flags.ErrorsFound != 0;

  FillOrganisingTables(tables, terms);
  // The next organisation rebuilds the connections again.
  model.Flags.ConnectionsPending = 1;

  bool warnings = false;
  if (WarningsWanted()) {
    AddHeading(context_, context_.Texts.LoadMessage("SADVERTENCIAS", "ADVERTENCIAS"), "");
    // Reset so that, after AddDataWarnings, ErrorsFound tells only whether a warning was found.
    model.Flags.ErrorsFound = 0;
    AddDataWarnings(context_, host_, settings_, tables, terms);
    warnings = model.Flags.ErrorsFound != 0;
  }
  model.Flags.ErrorsFound = errors || warnings ? 1 : 0;
  return errors || warnings ? 0 : 1;
}

}  // namespace zuriplan
