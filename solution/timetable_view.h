// One timetable view of a solution frame as plain values: what its grid shows, how the grid's
// columns and rows map to days, hours and entities, and the current cell.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "model/numbered_kinds.h"
#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

// The entities of a frame's all-entity view, one per grid row, in the order of the frame's
// cursor; entries past the count hold -1.
struct ViewEntityList {
  std::array<int32_t, kResourceCapacity> Entries;
  int32_t Count = 0;

  ViewEntityList() { Entries.fill(-1); }
};

struct TimetableView {
  const TimetableModel& Model;
  const Settings& Options;
  const CellLayout& Layout;
  SolutionView View;
  int ShownEntity;  // the single view's entity
  const ViewEntityList& Entities;

  ResourceKind Kind() const { return KindOf(View); }
  int HoursShown() const { return Layout.LastHour - Layout.FirstHour + 1; }
};

// A data cell of the grid (column and row from 1) as day, 1-based hour and entity. The entity
// is -1 for a row past the list.
struct CellAddress {
  int Day;
  int Hour;
  int Entity;
};
CellAddress AddressOf(const TimetableView& view, int column, int row);

// Whether the entity is a slot below its kind's count: an empty row paints nothing.
bool IsShownEntity(const TimetableModel& model, ResourceKind kind, int entity);

// The grid's shape as LayoutGrid gives it; widths and heights in pixels.
struct GridGeometry {
  int Columns = 0;  // headings included
  int Rows = 0;
  int FirstColumnWidth = 0;
  int ColumnWidth = 0;
  int TextRowHeight = 0;  // the heading row
  int RowHeight = 0;
};

// The width of a Windows-1252 text in the view's font.
using TextWidth = std::function<int(std::string_view text)>;

// The heading row's height from the pixel height of the view's font at the screen's logical
// resolution: 8 points at 96 dots per inch are 11 pixels, which give 14.
int TextRowHeight(int fontPixelHeight, int logicalDpi);

GridGeometry LayoutGrid(const TimetableView& view, int textRowHeight, const TextWidth& width);

// The cell a command acts on: day, half-hour slot of the day and entity.
struct TimetableCell {
  int Day;
  int Slot;
  int Entity;

  bool operator==(const TimetableCell&) const = default;
};

// The grid's current cell (column, row) as a timetable cell; nothing for an entity that is not a
// used slot below its kind's count, an hour outside the layout's range or a day outside the week.
std::optional<TimetableCell> CurrentCell(const TimetableView& view, int column, int row);

// Where a cell of the grid lies on screen, vertically, and whether the visible area cuts it.
struct CellBox {
  int Top = 0;
  int Height = 0;
  bool Cut = false;
};

// The cell under the mouse (column and row -1 outside the cells) made the layout's current cell:
// a heading counts as the first cell of its row or column; the lower half of a cell picks its
// second half-hour. In an all-entity view the row's entity becomes the shown one. False, changing
// nothing, for a cell cut by the visible area's edge or an empty row.
bool CellFromMouse(const TimetableView& view, CellLayout& layout, int& shownEntity, int column,
                   int row, int y, const std::function<CellBox(int column, int row)>& box);

}  // namespace zuriplan
