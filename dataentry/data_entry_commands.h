// What the main window, the checks and the generation run ask of the data-entry frame.
// The frame implements it; tests use a recording fake.
#pragma once

namespace zuriplan {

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
};

}  // namespace zuriplan
