/*
 * Turns a cell's PaintPlan into Qt painter calls, drawing the ops in plan order with their
 * coordinates shifted by the given offset, so a plan can be built in cell coordinates starting at
 * 0,0. DrawTimetableCell reuses one plan for every cell: it clears it, lets PaintCell fill it for
 * a cell-sized rectangle, then draws it at the cell's top-left. ShapeTimetableGrid only hands the
 * geometry's counts and sizes to the grid.
 */
#include "solution/paint_plan_painter.h"

#include <QPainter>

#include "platform/text/cp1252.h"
#include "platform/ui/draw_grid.h"
#include "platform/ui/windows_colour.h"

namespace zuriplan {
namespace {

QRect ToRect(const PaintRect& rect, QPoint offset) {
  // The plan stores right and bottom edges; QRect takes width and height.
  return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()).translated(offset);
}

// Plan texts are Windows-1252 and reach QString through UTF-8.
QString ToText(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

void DrawPaintPlan(QPainter& painter, const PaintPlan& plan,
                   const std::array<QFont, kCellItemSlots + 1>& fonts, QPoint offset) {
  const auto font = [&](int slot) {
    // Any slot outside 0 to kCellItemSlots-1, kOtherTextsFont included, gives the last font.
    return fonts[slot >= 0 && slot < kCellItemSlots ? slot : kCellItemSlots];
  };
  for (const PaintOp& op : plan.Ops) {
    const QRect rect = ToRect(op.Rect, offset);
    switch (op.Kind) {
      case PaintOpKind::Fill:
        painter.fillRect(rect, WindowsColour(static_cast<uint32_t>(op.Colour)));
        break;
      case PaintOpKind::Line:
        painter.setPen(WindowsColour(static_cast<uint32_t>(op.Colour)));
        // Line ends come from the plan itself, since a QRect's right and bottom lie one pixel
        // inside its width and height.
        painter.drawLine(QPoint(op.Rect.Left, op.Rect.Top) + offset,
                         QPoint(op.Rect.Right, op.Rect.Bottom) + offset);
        break;
      case PaintOpKind::Text: {
        // Empty texts and empty rectangles draw nothing; save and restore keep the clip, font and
        // pen from reaching later ops.
        if (op.Text.empty() || rect.isEmpty()) break;
        painter.save();
        if (op.Clip) painter.setClipRect(rect, Qt::IntersectClip);
        painter.setFont(font(op.FontSlot));
        painter.setPen(WindowsColour(static_cast<uint32_t>(op.Colour)));
        // drawText's point is the baseline, so adding the ascent makes the text start at the
        // rectangle's top.
        painter.drawText(rect.topLeft() + QPoint(0, painter.fontMetrics().ascent()),
                         ToText(op.Text));
        painter.restore();
        break;
      }
      case PaintOpKind::Focus: {
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Shrunk by one pixel so the dotted frame stays inside the rectangle.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        break;
      }
      case PaintOpKind::Digit: {
        painter.setFont(font(kOtherTextsFont));
        const QString digit = ToText(op.Text);
        // The black box fits the digit in the other texts' font, 2 pixels wider than the text.
        const QRect box(rect.topLeft(), painter.fontMetrics().size(0, digit) + QSize(2, 0));
        painter.fillRect(box, Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, digit);
        break;
      }
    }
  }
}

void ShapeTimetableGrid(DrawGrid& grid, const GridGeometry& geometry) {
  grid.SetColumnCount(geometry.Columns);
  grid.SetRowCount(geometry.Rows);
  grid.SetColumnWidth(0, geometry.FirstColumnWidth);
  grid.SetDataColumnWidths(geometry.ColumnWidth);
  grid.SetRowHeight(0, geometry.TextRowHeight);
  grid.SetDataRowHeights(geometry.RowHeight);
}

void DrawTimetableCell(QPainter& painter, const TimetableView& view, int column, int row,
                       const QRect& rect, RowLetters& letters, PaintPlan& plan,
                       const std::array<QFont, kCellItemSlots + 1>& fonts) {
  plan.Ops.clear();
  PaintCell(view, column, row, {0, 0, rect.width(), rect.height()}, letters, plan);
  DrawPaintPlan(painter, plan, fonts, rect.topLeft());
}

}  // namespace zuriplan
