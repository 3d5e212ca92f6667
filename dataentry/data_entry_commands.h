// What the main window, the checks and the generation run ask of the data-entry frame, and
// what the data module's row hooks and the tables' change handlers read of it.
// The frame implements it; tests use a recording fake.
#pragma once

#include <optional>
#include <string>

#include "model/records.h"

namespace zuriplan {

namespace dbf {
class Table;
}
class SolutionFrameTables;

// The pages of the frame's PageControl.
enum class DataEntryPage {
  TabNomAsg,
  TabProfes,
  TabGrupos,
  TabAulas,
  TabPGA,
  TabAsig,
  TabAsigProf,
  TabConex,
  TabResPref,
  TabComent,
};

// The grid of the current tab; None on a tab without a data-entry grid.
enum class DataEntryGrid {
  None,
  DBGridNomAsg,
  DBGridAsig,
  DBGridAsigProf,
  DBGridAsigGrup,
  DBGridAsigAula,
  DBGridConex,
  DBGridAsigDeProf,
};

// The texts of the assignments tab's filter boxes (UTF-8, empty when no filter is chosen).
struct AssignmentFilterTexts {
  std::string Subject;     // CBAsigFiltro
  std::string Teacher;     // CBProfFiltro
  std::string Group;       // CBGrupFiltro
  std::string Room;        // CBAulaFiltro
  std::string Connection;  // CBConexFiltro: a connection number
};

class DataEntryCommands {
 public:
  virtual ~DataEntryCommands() = default;

  // Reads every work table into the model, with the comment memo into the data comment.
  virtual void LoadAllTables() = 0;
  // Runs every data check into the errors table; returns ErrorsFound.
  virtual int CheckAllData() = 0;
  virtual void ApplyLanguageLabels() = 0;
  virtual void HideFindWindow() = 0;
  virtual void MBuscarClick() = 0;
  virtual void LeaveCurrentTab() = 0;
  // The focus enters the frame from outside it; leaves it for another frame; the solution frame
  // hands the page control the focus.
  virtual void FormActivate() = 0;
  virtual void FormDeactivate() = 0;
  virtual void PageControlEnter() = 0;

  // Edit commands on the current grid.
  virtual void CutRows() = 0;
  virtual void CopyRows() = 0;
  virtual void PasteRows() = 0;
  virtual void DeleteRows() = 0;
  virtual void InsertLine() = 0;
  virtual void SuppressLine() = 0;
  virtual void RecoverLine() = 0;
  virtual void ShowAssignmentFilterDialog() = 0;

  // Side panels that follow the current tab and row.
  virtual void ShowPrefPanel() = 0;
  virtual void RefreshPrefPanel() = 0;
  virtual void ShowSubjectColourPanel() = 0;
  virtual void ShowConnectionPanel() = 0;
  virtual void FillTeacherWorkload() = 0;

  // --- Read by the row hooks and the change handlers.
  virtual DataEntryPage ActivePage() = 0;
  virtual DataEntryGrid CurrentGrid() = 0;
  // The table the current grid edits, and the entity table of the current tab; null when none.
  virtual dbf::Table* CurrentTable() = 0;
  virtual dbf::Table* MasterTable() = 0;
  // The resource table the current tab shows (teachers, groups or rooms); none elsewhere.
  virtual std::optional<ResourceKind> CurrentEntities() = 0;
  virtual AssignmentFilterTexts FilterTexts() = 0;
  // The solution frame MarcoSoluc while the SyncViews option is on; null otherwise.
  virtual SolutionFrameTables* SolutionFrameToSync() = 0;

  // --- Asked by the row hooks and the change handlers.
  // StructureChanged := 1: a row was added or deleted.
  virtual void SetStructureChanged() = 0;
  virtual void DBGridAsigEstructExit() = 0;
  virtual void FocusCurrentGrid() = 0;
  // Repaints at once the navigator of the kind's tab (wwDBNavigator1, 2 or 3).
  virtual void RepaintNavigator(ResourceKind kind) = 0;
};

}  // namespace zuriplan
