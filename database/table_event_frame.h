// What the data module's row hooks and the tables' change handlers read of the data-entry frame
// they serve, and what they ask of it. The frame implements it; tests use a recording fake.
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

class TableEventFrame {
 public:
  virtual ~TableEventFrame() = default;

  // --- Read.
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

  // --- Asked.
  // StructureChanged := 1: a row was added or deleted.
  virtual void SetStructureChanged() = 0;
  virtual void DBGridAsigEstructExit() = 0;
  virtual void FocusCurrentGrid() = 0;
  // Repaints at once the navigator of the kind's tab (wwDBNavigator1, 2 or 3).
  virtual void RepaintNavigator(ResourceKind kind) = 0;
  // Side panels that follow the current tab and row.
  virtual void RefreshPrefPanel() = 0;
  virtual void ShowSubjectColourPanel() = 0;
  virtual void ShowConnectionPanel() = 0;
  virtual void FillTeacherWorkload() = 0;
};

}  // namespace zuriplan
