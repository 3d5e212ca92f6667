// The tab views of the data-entry frame and the protocol that runs when a tab is left.
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <utility>
#include <vector>

#include "database/check_data.h"
#include "database/detail_view.h"
#include "database/error_table.h"
#include "dataentry/cross_table_page.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/data_entry_window.h"
#include "dataentry/entity_pages.h"
#include "frames/memo_lines.h"
#include "frames/side_panels.h"
#include "model/connections.h"
#include "model/stored_data_watch.h"
#include "platform/text/cp1252.h"
#include "platform/text/done.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"

namespace zuriplan {
void TMarcoDatos::ChangePage(DataEntryPage page) {
  if (!PageControlChanging()) {
    // A row its hook refused keeps its tab shown, the row as the hook left it.
    const bool changing = std::exchange(changingPage_, true);
    PageControl->setCurrentIndex(static_cast<int>(page_));
    changingPage_ = changing;
    return;
  }
  ShowPage(page);
  PageControlChange();
}

void TMarcoDatos::ShowPage(DataEntryPage page) {
  page_ = page;
  {
    changingPage_ = true;
    PageControl->setCurrentIndex(static_cast<int>(page));
    changingPage_ = false;
  }
  RunShowHandler(page);
  ShowTabEditCommands(page);
}

void TMarcoDatos::RunShowHandler(DataEntryPage page) {
  if (const std::optional<ResourceKind> kind = EntityKindOf(page)) {
    ShowEntityTab(*kind);
    return;
  }
  using ShowHandler = void (TMarcoDatos::*)();
  static constexpr std::pair<DataEntryPage, ShowHandler> kShowHandlers[] = {
      {DataEntryPage::TabNomAsg, &TMarcoDatos::TabNomAsgShow},
      {DataEntryPage::TabPGA, &TMarcoDatos::TabPGAShow},
      {DataEntryPage::TabAsig, &TMarcoDatos::TabAsigShow},
      {DataEntryPage::TabAsigProf, &TMarcoDatos::TabAsigProfShow},
      {DataEntryPage::TabConex, &TMarcoDatos::TabConexShow},
      {DataEntryPage::TabResPref, &TMarcoDatos::TabResPrefShow},
      {DataEntryPage::TabComent, &TMarcoDatos::TabComentShow}};
  for (const auto& [shown, handler] : kShowHandlers)
    if (shown == page) (this->*handler)();
}

// The cross table keeps its own cursor: the frame's current grid and tables are none.
void TMarcoDatos::TabPGAShow() {
  currentGrid_ = DataEntryGrid::None;
  currentTable_ = nullptr;
  masterTable_ = nullptr;
  currentEntities_.reset();
  pga_->TabPGAShow();
}

void TMarcoDatos::TabNomAsgShow() {
  currentGrid_ = DataEntryGrid::DBGridNomAsg;
  currentTable_ = &dataMod_.TablaNomAsg;
  masterTable_ = nullptr;
  // An empty data set starts with a row to type into; without a free slot its hook refuses it,
  // and the tab shows the table empty: nothing else waits for the row.
  if (dataMod_.TablaNomAsg.IsEmpty()) NothingToStop(dataMod_.TablaNomAsg.Append());
}

void TMarcoDatos::ShowEntityTab(ResourceKind kind) {
  const EntityPageLayout& layout = EntityPageOf(kind);
  // The activation names the teachers; the tab shown still names its own kind.
  currentEntities_ = kind;
  if (currentGrid_ == layout.Grid) return;
  ShowLinesOf(dataMod_.EntityTable(kind), layout.LineField);
  currentGrid_ = layout.Grid;
  currentEntities_ = kind;
  Grid(layout.Grid)->ReadColumns();
  Grid(layout.Grid)->SetCurrentField("EDIFICIO");
}

void TMarcoDatos::ShowLinesOf(dbf::Table& master, const std::string& lineField) {
  dbf::Table& detail = dataMod_.TablaAsigEstruct;
  if (!detail.Active()) detail.Open();
  if (dbf::FieldDisplay* pref = detail.FindDisplayField("PREF")) pref->Visible = false;
  currentTable_ = &detail;
  masterTable_ = &master;
  detail.SetIndexName("ASIG");
  detail.SetFiltered(false);
  ShowDetailRows(detail, lineField,
                 master.IsEmpty()
                     ? std::nullopt
                     : std::optional<std::string>(master.FieldByName("ABREV").AsString()));
}

void TMarcoDatos::TabAsigShow() {
  dataMod_.TablaAsigEstruct.Close();
  dbf::Table& lines = dataMod_.TablaAsig;
  if (!lines.Active()) lines.Open();
  currentTable_ = &lines;
  masterTable_ = nullptr;
  currentGrid_ = DataEntryGrid::DBGridAsig;
  RefillFilterBoxes();
  DBGridAsigIButton->setEnabled(!assignmentCriteria_.empty());
  CBFiltroChange();
  // After the lines are numbered, which would drop a row still untouched. Without a free slot
  // its hook refuses it, and the tab shows the table empty: nothing else waits for the row.
  if (lines.IsEmpty()) NothingToStop(lines.Append());
  HideSidePanels(window_);
  Grid(DataEntryGrid::DBGridAsig)->SetCurrentField("EDIFICIO");
}

// Each box offers an empty choice and the abbreviations of its table, keeping what it shows.
void TMarcoDatos::RefillFilterBoxes() {
  dbf::Table* sources[] = {&dataMod_.TablaNomAsgList, &dataMod_.TablaProfList,
                           &dataMod_.TablaGrupList, &dataMod_.TablaAulaList, &dataMod_.TablaConex};
  for (std::size_t box = 0; box < filterBoxes_.size(); ++box) {
    QComboBox* combo = filterBoxes_[box];
    dbf::Table& source = *sources[box];
    const QString shown = combo->currentText();
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItem(QString());
    if (source.Active()) {
      dbf::RequireAccepted(source.CheckBrowseMode(), source);  // lists of no row hooks
      for (int row = 0; row < source.RecordCount(); ++row) {
        source.MoveTo(row);
        combo->addItem(
            QString::fromStdString(Cp1252ToUtf8(source.FieldByName("ABREV").AsString())));
      }
    }
    combo->setCurrentText(shown);
  }
}

void TMarcoDatos::TabAsigProfShow() {
  // The model is master here: the teacher assignments may have gained rows since they were
  // written.
  HideSidePanels(window_);
  transfer_.StoreTeacherAssignments();
  currentTable_ = &dataMod_.TablaAsigProf;
  masterTable_ = nullptr;
  currentGrid_ = DataEntryGrid::DBGridAsigDeProf;
}

void TMarcoDatos::TabConexShow() {
  model_.ArrangementDigits.fill(0);
  transfer_.StoreConnections();
  ShowLinesOf(dataMod_.TablaConex, "NCON");
  currentGrid_ = DataEntryGrid::DBGridConex;
  Grid(DataEntryGrid::DBGridConex)->ReadColumns();
}

void TMarcoDatos::TabComentShow() {
  HideSidePanels(window_);
  window_.EnablePrinting(false);
  std::string memo =
      MemoLines(Cp1252ToUtf8(FieldText(model_.DataComment.data(), model_.DataComment.size())));
  if (memo.ends_with('\n')) memo.pop_back();
  MemoComent->setPlainText(QString::fromStdString(memo));
  MemoComent->document()->setModified(false);
}

void TMarcoDatos::EndCommentEdit() {
  const std::vector<char> before = model_.DataComment;
  transfer_.LoadCommentMemo();
  if (model_.DataComment != before) model_.Flags.DataModified = 1;
}

std::optional<std::string> TMarcoDatos::EditedCommentMemo() {
  if (!MemoComent->document()->isModified()) return std::nullopt;
  return StoredLines(MemoComent->toPlainText().toStdString());
}

// Every table a control of the frame writes, as before a command, whichever tab wrote it: the
// lines of an entity's tab are a cursor of their own. A refused row has said why.
bool TMarcoDatos::PostTabRows() { return !PostRowsInEdit().has_value(); }

bool TMarcoDatos::PageControlChanging() {
  // A tab click takes no focus: the editor's pending edit goes to its row before the tab goes.
  WritePendingPrefEdits();
  if (!PostTabRows()) return false;
  window_.EnablePrinting(true);
  for (dbf::Table* list : {&dataMod_.TablaNomAsgList, &dataMod_.TablaProfList,
                           &dataMod_.TablaGrupList, &dataMod_.TablaAulaList})
    if (list->Active()) list->Refresh();
  HideFindWindow();
  ResetErrorTable(dataMod_, model_);
  LeaveCurrentTab();
  window_.AdjustPanels();
  window_.EnableSolutionOnlyLayout(model_.Flags.ErrorsFound == 0);
  return true;
}

void TMarcoDatos::PageControlChange() {
  if (page_ == DataEntryPage::TabAsigProf) {
    if (dataMod_.TablaNomAsg.IsEmpty())
      ShowPage(DataEntryPage::TabNomAsg);
    else if (dataMod_.TablaProf.IsEmpty())
      ShowPage(DataEntryPage::TabProfes);
  }
  static_cast<void>(AssignConnections(model_, host_, messages_));
  // The side panel of the new tab; tabs without one hide the preference editor too.
  if (page_ == DataEntryPage::TabNomAsg)
    ShowSubjectColourPanel();
  else if (page_ == DataEntryPage::TabConex)
    ShowConnectionPanel();
  else
    ShowPrefPanel();
  if (currentEntities_ == ResourceKind::Teacher) FillTeacherWorkload();
  window_.UpdateCaption();
  window_.SyncSolutionFrame();
}

void TMarcoDatos::CheckChangedLines() {
  static_cast<void>(AssignConnections(model_, host_, messages_));
  checks_.AddMissingTeacherAssignments();
  CheckLines();
}

void TMarcoDatos::LeaveCurrentTab() {
  // A row its hook refused stays in edit; what reads the tab's rows waits until it is posted.
  if (!PostTabRows()) return;
  const uint8_t errorsBefore = model_.Flags.ErrorsFound;
  const StoredDataWatch stored(model_);
  {
    HourglassScope hourglass(host_);
    switch (page_) {
      case DataEntryPage::TabNomAsg:
        checks_.CheckSubjectNames();
        break;
      case DataEntryPage::TabProfes:
      case DataEntryPage::TabGrupos:
      case DataEntryPage::TabAulas:
        // By the page: after an activation or a deactivation the entities may name another.
        checks_.CheckResources(*EntityKindOf(page_));
        CheckLines();
        break;
      case DataEntryPage::TabPGA:
        pga_->EndPendingEdit();
        transfer_.StoreAssignments();
        CheckChangedLines();
        break;
      case DataEntryPage::TabAsig:
        if (!lines_.LeaveAssignmentLines(dataMod_.TablaAsig)) break;  // as posted above
        transfer_.LoadAssignments();
        CheckChangedLines();
        break;
      case DataEntryPage::TabAsigProf:
        if (!dataMod_.TablaAsigProf.CheckBrowseMode()) break;  // as posted above
        checks_.CheckTeacherAssignments();
        break;
      case DataEntryPage::TabConex:
        CheckChangedLines();
        break;
      case DataEntryPage::TabComent:
        transfer_.LoadCommentMemo();
        break;
      case DataEntryPage::TabResPref:
        break;
    }
  }
  // Only a repair or a reload that changed a stored value asks for a save; edits set the flag
  // as they are made.
  if (model_.Flags.ErrorsFound == 0 && stored.Changed()) model_.Flags.DataModified = 1;
  if (structureChanged_) model_.Flags.SessionsCurrent = 0;
  structureChanged_ = false;
  RefreshErrorList();
  if (model_.Flags.ErrorsFound != errorsBefore) window_.AdjustPanels();
}

}  // namespace zuriplan

namespace zuriplan {

void TMarcoDatos::EnterFrame(bool placementAllowed) {
  if (!languageApplied_) {
    window_.TranslateFrame(*this);
    ApplyLanguageLabels();
    languageApplied_ = true;
  }
  window_.DataFrameActivated();
  window_.EnablePlacementCommands(placementAllowed);
  window_.EnablePrinting(page_ != DataEntryPage::TabComent);
}

void TMarcoDatos::FormActivate() {
  currentEntities_ = ResourceKind::Teacher;
  EnterFrame(model_.Flags.SolutionPresent != 0);
  if (!ReshowEntityPage() && (page_ == DataEntryPage::TabAsig || page_ == DataEntryPage::TabPGA))
    ShowPrefPanel();
  window_.AdjustPanels();
  // The frame takes the focus as a window keeps its own: a click that activated it leaves the
  // focus on the widget clicked, which would otherwise lose it, and a new row its first key.
  if (!isAncestorOf(QApplication::focusWidget())) setFocus();
}

void TMarcoDatos::PageControlEnter() {
  EnterFrame(model_.Flags.SolutionPresent != 0 && model_.Flags.ErrorsFound == 0);
  if (page_ == DataEntryPage::TabNomAsg)
    ShowSubjectColourPanel();
  else if (page_ == DataEntryPage::TabConex)
    ShowConnectionPanel();
  else if (!ReshowEntityPage() && page_ == DataEntryPage::TabAsig)
    ShowPrefPanel();
  window_.AdjustPanels();
}

bool TMarcoDatos::ReshowEntityPage() {
  if (!EntityKindOf(page_)) return false;
  ShowPrefPanel();
  RunShowHandler(page_);
  return true;
}

void TMarcoDatos::PageControlExit() {
  HideFindWindow();
  window_.EnableSolutionOnlyLayout(model_.Flags.ErrorsFound == 0);
}

// The comment tab's "nothing to print" holds only while the frame is the active one.
void TMarcoDatos::FormDeactivate() {
  LeaveCurrentTab();
  currentEntities_.reset();
  window_.EnablePrinting(true);
}

}  // namespace zuriplan
