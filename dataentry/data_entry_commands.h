// What the main window, the checks and the generation run ask of the data-entry frame; what the
// data module's row hooks and the tables' change handlers read of it is its base.
// The frame implements it; tests use a recording fake.
#pragma once

#include <optional>
#include <string>

#include "database/table_event_frame.h"

namespace zuriplan {

class DataEntryCommands : public TableEventFrame {
 public:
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

  // The preference panel of the current tab and row.
  virtual void ShowPrefPanel() = 0;

  // Posts every row being edited or inserted, as a move to another row does: a new row nothing
  // was typed into is dropped. The reason, in the user's words, when a table refused a post,
  // which stops there; nothing when every row went in.
  [[nodiscard]] virtual std::optional<std::string> PostRowsInEdit() = 0;
};

}  // namespace zuriplan
