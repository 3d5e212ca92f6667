// What the data-entry frame answers to the row hooks, the change handlers, the transfer and the
// window's saves, and its activation.
#include <QComboBox>

#include "database/dbf_reason.h"
#include "dataentry/cross_table_page.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/data_entry_window.h"
#include "dataentry/entity_pages.h"
#include "dataentry/resource_scratch.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/done.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"

namespace zuriplan {

namespace {

// A subject abbreviation "." is not kept: it becomes "-". A row its hook refused stays in edit
// with the dash, as the hook left it; the cell move that asked has nothing to stop.
void ReplaceDotSubject(dbf::Table& table) {
  if (!table.Active() || table.IsEmpty() || table.FieldByName("ASIG").AsString() != ".") return;
  table.Edit();
  table.FieldByName("ASIG").SetString("-");
  NothingToStop(table.Post());
}

}  // namespace

std::optional<std::string> TMarcoDatos::PostRowsInEdit() {
  for (dbf::Table* table : EditedTables()) {
    try {
      if (table->Active() && !table->CheckBrowseMode())
        return RefusedChangeText(messages_, table->TableName());
    } catch (const dbf::DbfError& error) {
      return DbfReasonText(messages_, error, table->TableName());
    }
  }
  return std::nullopt;
}

bool TMarcoDatos::DataSourcesUpdateData(dbf::Table& table) {
  // Idle, like a data source, while the table's controls are held or a routine writes rows.
  if (table.ControlsDisabled() || dataMod_.BulkWriting || dataMod_.CheckRunning) return true;
  if (currentTable_ != nullptr && currentTable_->Modified()) model_.Flags.DataModified = 1;
  if (page_ == DataEntryPage::TabProfes && &table == &dataMod_.TablaProf)
    AddDepartment(dataMod_.TablaDepart, table.FieldByName("DEPART").AsString());
  return true;
}

void TMarcoDatos::DBGridAsigCellChanged() {
  if (currentTable_ == &dataMod_.TablaAsig) {
    RefreshPrefPanel();
    UpdateFindCaption();
    ReplaceDotSubject(dataMod_.TablaAsig);
  }
  if (currentTable_ != nullptr && currentTable_->Active() && !currentTable_->IsEmpty())
    dataMod_.LastNewN = static_cast<int32_t>(currentTable_->FieldByName("N").AsInteger());
}

// Any move of the lines' row, a click, a selection or a filter, shows that row's line in the panel.
void TMarcoDatos::DBGridAsigRowChanged() {
  if (currentTable_ == &dataMod_.TablaAsig) RefreshPrefPanel();
}

void TMarcoDatos::DBGridAsigEstructCellChanged() {
  if (currentTable_ == &dataMod_.TablaAsigEstruct || currentTable_ == &dataMod_.TablaAsigProf)
    ReplaceDotSubject(*currentTable_);
}

AssignmentFilterTexts TMarcoDatos::FilterTexts() {
  auto text = [this](int box) {
    return filterBoxes_[box] ? filterBoxes_[box]->currentText().toStdString() : std::string();
  };
  return {text(0), text(1), text(2), text(3), text(4)};
}

SolutionFrameTables* TMarcoDatos::SolutionFrameToSync() {
  return settings_.SyncViews != 0 ? window_.MarcoSoluc() : nullptr;
}

void TMarcoDatos::FocusCurrentGrid() {
  // An editor the user left for another widget ends there: the focus stays where it went.
  if (DataGrid* grid = Grid(currentGrid_); grid != nullptr && !grid->IsEditorLeft())
    grid->setFocus();
}

void TMarcoDatos::RepaintNavigator(ResourceKind kind) {
  if (auto* navigator = findChild<DataNavigator*>(EntityPageOf(kind).Navigator))
    navigator->RepaintNow();
}

void TMarcoDatos::ShowConnectionGrid(bool visible) {
  Grid(DataEntryGrid::DBGridConex)->setVisible(visible);
}

void TMarcoDatos::AdjustPanels() { window_.AdjustPanels(); }

std::vector<SolutionFrameTables*> TMarcoDatos::OpenSolutionFrames() {
  return window_.OpenSolutionFrameTables();
}

}  // namespace zuriplan
