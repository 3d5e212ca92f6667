/*
 * Maps grid columns and rows to days, hours and entities for the two view shapes: a single view
 * has one column per day and one row per shown hour, an all-entity view one row per listed entity
 * and one column per hour of each day. LayoutGrid sizes the grid from the same shape. CurrentCell
 * and CellFromMouse both go through AddressOf; the latter writes the result into the layout as its
 * current cell and reads the entity's occupancy grid for the session under it.
 */
#include "solution/timetable_view.h"

#include <algorithm>

#include "model/availability_grid.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {

CellAddress AddressOf(const TimetableView& view, int column, int row) {
  if (!ShowsAll(view.View)) return {column - 1, view.Layout.FirstHour + row - 1, view.ShownEntity};
  const int hours = std::max(1, view.HoursShown());
  const int entity = IsReal(row - 1, kResourceCapacity) ? view.Entities.Entries[row - 1] : -1;
  // Example: 5 hours shown from FirstHour 2, column 8 gives day 7 / 5 = 1 and hour 7 % 5 + 2 = 4.
  // At least one hour avoids dividing by zero when LastHour is below FirstHour.
  return {(column - 1) / hours, (column - 1) % hours + view.Layout.FirstHour, entity};
}

bool IsShownEntity(const TimetableModel& model, ResourceKind kind, int entity) {
  const ResourceTable& table = model.Resources(kind);
  // Bounded by both count and capacity, so a count above the table's capacity cannot admit an
  // index past it.
  return IsReal(entity, std::min(table.Count, table.Capacity()));
}

int TextRowHeight(int fontPixelHeight, int logicalDpi) { return fontPixelHeight * logicalDpi / 72; }

GridGeometry LayoutGrid(const TimetableView& view, int textRowHeight, const TextWidth& width) {
  const TimetableModel& model = view.Model;
  const CellLayout& layout = view.Layout;
  const int days = ShapeOf(model).Days;
  GridGeometry grid;
  if (ShowsAll(view.View)) {
    grid.Columns = days * view.HoursShown() + 1;
    grid.Rows = view.Entities.Count + 1;
    // Teacher rows show full names, so their first column is 10 text rows wide; abbreviations get
    // 4.
    grid.FirstColumnWidth = textRowHeight * (view.Kind() == ResourceKind::Teacher ? 10 : 4);
  } else {
    grid.Columns = days + 1;
    grid.Rows = view.HoursShown() + 1;
    // Starting at 10 keeps the column at least 20 pixels wide even when every hour text is narrow
    // or empty.
    int widest = 10;
    const int hours = std::clamp(model.Parameters.HoursPerDay, 0, kMaxHours);
    for (int hour = 1; hour <= hours; ++hour)
      widest = std::max(widest, width(FieldText(view.Options.HourTable[2 * (hour - 1)].Text)));
    grid.FirstColumnWidth = widest + 10;
  }
  // A LineWidth of -20 would make the column zero wide, so 100 is used instead.
  grid.ColumnWidth = layout.LineWidth + 20 == 0 ? 100 : layout.LineWidth + 20;
  grid.TextRowHeight = textRowHeight;
  // Half-hour mode stacks both halves of an hour in one row, doubling its height.
  grid.RowHeight = layout.LineHeight * layout.LineCount * (model.Parameters.HalfHourMode ? 2 : 1);
  return grid;
}

std::optional<TimetableCell> CurrentCell(const TimetableView& view, int column, int row) {
  const CellAddress at = AddressOf(view, column, row);
  const ResourceTable& table = view.Model.Resources(view.Kind());
  if (!IsShownEntity(view.Model, view.Kind(), at.Entity) || table[at.Entity].Id == kNone)
    return std::nullopt;
  if (at.Hour < view.Layout.FirstHour || at.Hour > view.Layout.LastHour) return std::nullopt;
  if (at.Day < 0 || at.Day >= ShapeOf(view.Model).Days) return std::nullopt;
  // The lower half counts only in half-hour mode; otherwise the cell is always its hour's first
  // slot.
  const int lower = view.Model.Parameters.HalfHourMode ? view.Layout.CurrentLowerHalf : 0;
  return TimetableCell{at.Day, 2 * (at.Hour - 1) + lower, at.Entity};
}

bool CellFromMouse(const TimetableView& view, CellLayout& layout, int& shownEntity, int column,
                   int row, int y, const std::function<CellBox(int column, int row)>& box) {
  // Column or row -1 means outside the cells; a heading (0) is moved onto the first data cell of
  // its row or column.
  if (column < 0 || row < 0) return false;
  column = std::max(column, 1);
  row = std::max(row, 1);
  const CellBox picked = box(column, row);
  if (picked.Cut) return false;
  const CellAddress at = AddressOf(view, column, row);
  if (!IsShownEntity(view.Model, view.Kind(), at.Entity)) return false;
  if (ShowsAll(view.View)) shownEntity = at.Entity;
  layout.CurrentDay = at.Day;
  layout.CurrentSlot = 2 * (at.Hour - 1);
  layout.CurrentEntity = at.Entity;
  // A point below the middle of the cell's box picks the second half-hour.
  layout.CurrentLowerHalf = y > picked.Top + picked.Height / 2 ? 1 : 0;
  const int cell =
      ShapeOf(view.Model).FirstCell(at.Day) + layout.CurrentSlot + layout.CurrentLowerHalf;
  // A negative occupancy entry, or a cell outside the week, leaves no current session (-1).
  const int session =
      IsReal(cell, kWeekCells) ? view.Model.Resources(view.Kind()).Grids[at.Entity][cell] : -1;
  layout.CurrentSession = session < 0 ? -1 : session;
  return true;
}

}  // namespace zuriplan
