// A table transfer's frame and checks that check nothing and hold no frame: the work tables are
// written from the model as the data-entry frame would write them.
#pragma once

#include <string>
#include <vector>

#include "database/transfer_checks.h"
#include "database/transfer_frame.h"

namespace zuriplan {

class QuietTransfer : public TransferChecks, public TransferFrame {
 public:
  void CheckSubjectNames() override {}
  void CheckResources(ResourceKind) override {}
  void CheckTeacherAssignments() override {}
  void AddMissingTeacherAssignments() override {}
  dbf::Table* CurrentTable() override { return nullptr; }
  void SetCurrentTable(dbf::Table*) override {}
  std::vector<dbf::FilterCriterion> AssignmentFilterCriteria() override { return {}; }
  void ApplyAssignmentFilter(std::vector<dbf::FilterCriterion>) override {}
  void BindAssignmentLookups() override {}
  void ShowConnectionGrid(bool) override {}
  std::optional<std::string> EditedCommentMemo() override { return std::nullopt; }
  void AdjustPanels() override {}
  std::vector<SolutionFrameTables*> OpenSolutionFrames() override { return {}; }
};

}  // namespace zuriplan
