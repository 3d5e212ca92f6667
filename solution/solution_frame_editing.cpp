// The keys, the picking and dropping of sessions and cell texts in the timetable grids and the
// editing commands of the solution frame. The logic lives in the editing commands; the handlers
// only turn events into cells.
#include <QApplication>
#include <QTabWidget>

#include "database/data_module.h"
#include "model/cell_texts.h"
#include "platform/dbf/dbf_error.h"
#include "platform/ui/draw_grid.h"
#include "solution/editing_commands.h"
#include "solution/permutation.h"
#include "solution/session_flags.h"
#include "solution/solution_frame.h"

namespace zuriplan {

// None when no timetable page is shown or there is no grid. Otherwise the cell gets the frame's
// view table, so the editing commands know which kind of entity it belongs to.
std::optional<EntityCell> TMarcoSoluc::CurrentViewCell() {
  const std::optional<TimetableCell> cell = CurrentCell();
  if (!cell) return std::nullopt;
  return EntityCell{ViewTable(), cell->Entity, cell->Day, cell->Slot};
}

// Qt keeps override cursors as a stack, so a repeated call with the same state does nothing. This
// keeps each setOverrideCursor matched by exactly one restoreOverrideCursor.
void TMarcoSoluc::SetDragCursor(bool on) {
  if (on == dragCursor_) return;
  dragCursor_ = on;
  if (on)
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
  else
    QApplication::restoreOverrideCursor();
}

// The return value tells the grid whether to handle the key itself. In half-hour mode, Up and Down
// first toggle CurrentLowerHalf. Example: on the lower half (1), Up moves to the upper half (0) of
// the same cell and returns false, so the grid keeps its row. On the upper half, Up sets 1 and
// returns true, so the grid moves to the lower half of the row above. Down mirrors this.
bool TMarcoSoluc::DrawGridKeyDown(int key) {
  if (context_.Model.Parameters.HalfHourMode == 0 || (key != Qt::Key_Up && key != Qt::Key_Down))
    return true;
  int32_t& lower = context_.Options.Layout(LayoutOf(view_)).CurrentLowerHalf;
  // Within the cell only the half changes; across cells the grid moves its row (or stays on the
  // first and last row).
  const bool withinCell = key == Qt::Key_Up ? lower == 1 : lower == 0;
  lower = lower == 0 ? 1 : 0;
  if (viewGrid_ != nullptr) viewGrid_->viewport()->update();
  return !withinCell;
}

void TMarcoSoluc::DrawGridKeyUp() {
  const std::optional<EntityCell> at = CurrentViewCell();
  if (!at) return;
  CellLayout& layout = context_.Options.Layout(LayoutOf(view_));
  layout.CurrentDay = at->Day;
  // In half-hour mode the stored slot is taken back by the half. Example: cell slot 7 on the lower
  // half (1) stores 6.
  layout.CurrentSlot =
      at->Slot - (context_.Model.Parameters.HalfHourMode != 0 ? layout.CurrentLowerHalf : 0);
  layout.CurrentEntity = at->Entity;
  // In an all-entity view the row under the cursor becomes the shown entity, so statistics and the
  // comments follow it.
  if (ShowsAll(view_)) shownEntity_ = at->Entity;
  layout.CurrentSession = SessionInCell(context_.Model, *at);
  RefreshStatistics();
  // Only the cell text of the drag source is refreshed here; the session and cell kept from the
  // last press stay as they were.
  dragSource_.CellText = FindCellTextAt(context_.Model, at->Day, at->Slot, at->Table, at->Entity);
  ShowSessionInfo(layout.CurrentSession, dragSource_.CellText);
}

// A press picks the session or cell text of the cell under the mouse; a heading makes the first
// cell of its row or column current.
void TMarcoSoluc::DrawGridMouseDown(Qt::MouseButton, QPoint position) {
  if (viewGrid_ == nullptr || !CellFromMouse(*viewGrid_, position)) {
    // A press outside any timetable cell leaves no drag pending, so the release drops nothing.
    dragState_ = 0;
    return;
  }
  if (const std::optional<GridCell> at = viewGrid_->CellAt(position))
    viewGrid_->SetCurrent({std::max(at->Column, 1), std::max(at->Row, 1)});
  viewGrid_->viewport()->update();
  RefreshStatistics();
  const std::optional<EntityCell> at = CurrentViewCell();
  if (!at) return;
  // The source is captured at the press, so the drop moves what was under the mouse then, whatever
  // the release cell holds.
  dragSource_ = {at->Day, at->Slot, at->Entity, SessionInCell(context_.Model, *at),
                 FindCellTextAt(context_.Model, at->Day, at->Slot, at->Table, at->Entity)};
  SetDragCursor(true);
  dragState_ = 1;
  ShowSessionInfo(dragSource_.Session, dragSource_.CellText);
}

void TMarcoSoluc::DrawGridMouseUp(Qt::MouseButton, QPoint position) {
  // The cursor and the state are reset before any check, so every release ends the drag, even one
  // that drops nothing.
  const bool dragging = dragState_ != 0;
  SetDragCursor(false);
  dragState_ = 0;
  if (!dragging || viewGrid_ == nullptr || !PageView() || !CellFromMouse(*viewGrid_, position))
    return;
  if (const std::optional<GridCell> at = viewGrid_->CellAt(position))
    viewGrid_->SetCurrent({std::max(at->Column, 1), std::max(at->Row, 1)});
  const std::optional<EntityCell> target = CurrentViewCell();
  if (!target) return;
  EditingContext editing = Editing();
  // DropHeldItem returns nonzero when it changed the solution; only then are the other views told.
  if (DropHeldItem(editing, ViewTable(), dragSource_, *target) != 0) SolutionChanged();
}

// The double click's second press has already picked: the editor opens with no drag waiting,
// since its release goes to the modal editor and never reaches the grid.
void TMarcoSoluc::DrawGridDblClick() {
  SetDragCursor(false);
  dragState_ = 0;
  // The current cell was already set by the second press.
  MEditarClick();
}

void TMarcoSoluc::MEditarClick() {
  const std::optional<EntityCell> at = CurrentViewCell();
  if (!at) return;
  // The grid is disabled while the modal editor runs and takes input again afterwards. The
  // solution is reported as changed whatever the editor did.
  viewGrid_->setEnabled(false);
  EditingContext editing = Editing();
  EditCell(editing, *at);
  viewGrid_->setEnabled(true);
  SolutionChanged();
}

// Runs a cell command on the current cell, then the given refresh; nothing runs when there is no
// current cell.
void TMarcoSoluc::EditCurrentCell(void (*command)(EditingContext&, const EntityCell&),
                                  void (TMarcoSoluc::*refresh)()) {
  const std::optional<EntityCell> at = CurrentViewCell();
  if (!at) return;
  EditingContext editing = Editing();
  command(editing, *at);
  (this->*refresh)();
}

void TMarcoSoluc::MPermutarClick() { EditCurrentCell(PermutationCommand); }
void TMarcoSoluc::MIntercambiarClick() { EditCurrentCell(SwapCommand); }
void TMarcoSoluc::MQuitarClick() { EditCurrentCell(CutCell); }

// Copy only takes the cell's contents, so only the statistics and the command states are
// refreshed, not the views.
void TMarcoSoluc::MCopiarClick() { EditCurrentCell(CopyCell, &TMarcoSoluc::RefreshStatistics); }

void TMarcoSoluc::MPonerClick() {
  if (const std::optional<EntityCell> at = CurrentViewCell()) {
    EditingContext editing = Editing();
    // Views are refreshed only when the paste placed something.
    if (PasteAtCell(editing, *at)) SolutionChanged();
  }
}

// SolutionChanged runs even when there is no current cell.
void TMarcoSoluc::FlagCurrentCell(void (*operation)(TimetableModel&, const EntityCell&)) {
  if (const std::optional<EntityCell> at = CurrentViewCell()) operation(context_.Model, *at);
  SolutionChanged();
}

void TMarcoSoluc::MFijarClick() { FlagCurrentCell(ToggleFixed); }
void TMarcoSoluc::MFijartodoClick() { FlagCurrentCell(FixTimetable); }
void TMarcoSoluc::MFijarhorarioClick() { FlagCurrentCell(FixSolution); }
void TMarcoSoluc::MMarcarClick() { FlagCurrentCell(ToggleMarked); }
void TMarcoSoluc::MMarcartodoClick() { FlagCurrentCell(MarkTimetable); }

// Finds the report table of the page shown; inside the other-reports page, the inner page's name
// picks the table. Pages not listed, such as the teacher reports, give none. The result is the
// POSICION field of the table's current row. An inactive or empty table, a missing field or a read
// error also give none.
std::optional<int> TMarcoSoluc::ReportRowSession() {
  TDataMod& dataMod = context_.DataMod;
  const QWidget* page = PageControl->currentWidget();
  dbf::Table* table = nullptr;
  if (page == TabSinColocar) {
    table = &dataMod.TablaSinColocar;
  } else if (page == TabColocadas) {
    table = &dataMod.TablaColocadas;
  } else if (page == TabOtros) {
    const QString inner = PageControlOtros->currentWidget()->objectName();
    const std::pair<const char*, dbf::Table*> lists[] = {
        {"TabFijas", &dataMod.TablaFijas},       {"TabLibres", &dataMod.TablaReasig},
        {"TabMarcadas", &dataMod.TablaMarcadas}, {"TabNoProhib", &dataMod.TablaNoProhib},
        {"TabNoPrefer", &dataMod.TablaNoPref},   {"TabNoAlter", &dataMod.TablaNoAlter}};
    for (const auto& [name, list] : lists)
      if (inner == name) table = list;
  }
  if (table == nullptr) return std::nullopt;
  try {
    if (!table->Active() || table->IsEmpty()) return std::nullopt;
    const std::optional<dbf::Field> position = table->FindField("POSICION");
    if (!position) return std::nullopt;
    return static_cast<int>(position->AsInteger());
  } catch (const dbf::DbfError&) {
    return std::nullopt;  // a report table that cannot be read has no row
  }
}

void TMarcoSoluc::MCopiar1Click() {
  if (const std::optional<int> s = ReportRowSession()) {
    EditingContext editing = Editing();
    CopyReportSession(editing, *s);
    // Copying leaves the solution as is, so only the report grid is repainted.
    RepaintReportGrid();
  }
}

void TMarcoSoluc::MEditar2Click() {
  if (const std::optional<int> s = ReportRowSession()) {
    EditingContext editing = Editing();
    EditReportSession(editing, ViewTable(), shownEntity_, *s);
    SolutionChanged();
  }
}

void TMarcoSoluc::MPonerGenerarClick() {
  if (PageControl->currentWidget() != TabSinColocar) return;
  // Works only on the unplaced-sessions page, and never for a row whose position is -1.
  if (const std::optional<int> s = ReportRowSession(); s && *s != -1) {
    EditingContext editing = Editing();
    PlaceByGeneration(editing, *s);
  }
}

void TMarcoSoluc::MMoverGenerarClick() {
  std::optional<int> s;
  // The row's session is used only on the other-reports page. Elsewhere, or when the row gives a
  // negative value, the session of the current timetable cell is moved instead.
  if (PageControl->currentWidget() == TabOtros) s = ReportRowSession();
  if (!s || *s < 0) {
    const std::optional<EntityCell> at = CurrentViewCell();
    if (!at) return;
    s = SessionInCell(context_.Model, *at);
  }
  EditingContext editing = Editing();
  MoveByGeneration(editing, *s);
}

}  // namespace zuriplan
