// The timetable grids of the solution frame: their shape, the current cell, the cell under the
// mouse and the painting of each cell.
#include <QFontInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/report/qt_font.h"
#include "platform/text/cp1252.h"
#include "platform/ui/draw_grid.h"
#include "solution/paint_plan_painter.h"
#include "solution/solution_frame.h"

namespace zuriplan {

// Built fresh on each call, so it always carries the current shown entity and the options' layout
// for the view.
TimetableView TMarcoSoluc::ViewOf(SolutionView view) {
  return {context_.Model, context_.Options, context_.Options.Layout(LayoutOf(view)),
          view,           shownEntity_,     entities_};
}

void TMarcoSoluc::LayoutGrid(DrawGrid& grid, SolutionView view) {
  const CellLayout& layout = context_.Options.Layout(LayoutOf(view));
  const QFont font = ToQFont(layout.OtherTextsFont);
  grid.setFont(font);
  const int dpi = grid.logicalDpiY();
  // Points to pixels: size × dpi / 72, rounded. Example: 10 pt at 96 dpi gives 13.33, so 13.
  const int pixels = static_cast<int>(std::lround(layout.OtherTextsFont.Size * dpi / 72.0));
  const QFontMetrics metrics(font);
  const GridGeometry geometry =
      zuriplan::LayoutGrid(ViewOf(view), TextRowHeight(pixels, dpi), [&](std::string_view text) {
        return metrics.horizontalAdvance(QString::fromStdString(Cp1252ToUtf8(text)));
      });
  ShapeTimetableGrid(grid, geometry);
}

std::optional<TimetableCell> TMarcoSoluc::CurrentCell() {
  const std::optional<SolutionView> shown = PageView();
  if (!shown || viewGrid_ == nullptr) return std::nullopt;
  const GridCell at = viewGrid_->Current();
  // Turns the grid's column and row into a timetable cell of the page's view.
  return zuriplan::CurrentCell(ViewOf(*shown), at.Column, at.Row);
}

bool TMarcoSoluc::CellFromMouse(DrawGrid& grid, QPoint position) {
  const std::optional<GridCell> at = grid.CellAt(position);
  const auto box = [&](int column, int row) {
    const QRect rect = grid.CellRect({column, row});
    return CellBox{rect.top(), rect.height(), grid.IsCut({column, row})};
  };
  // A position outside every cell is passed as column and row -1. The box callback gives the
  // shared logic each cell's top, height and cut state to pick the cell under the mouse. This uses
  // the frame's view_, not the page's view.
  return zuriplan::CellFromMouse(ViewOf(view_), context_.Options.Layout(LayoutOf(view_)),
                                 shownEntity_, at ? at->Column : -1, at ? at->Row : -1,
                                 position.y(), box);
}

void TMarcoSoluc::DrawGridDrawCell(QPainter& painter, GridCell cell, const QRect& rect) {
  // Each cell is painted from the frame's view_ with its letters, paint plan and fonts.
  DrawTimetableCell(painter, ViewOf(view_), cell.Column, cell.Row, rect, letters_, plan_, fonts_);
}

}  // namespace zuriplan
