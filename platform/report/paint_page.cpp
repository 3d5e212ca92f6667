/*
 * Turns the items of a page into Qt painter calls: PaintPage visits the texts, rectangles and
 * lines in their stored order and hands each to the matching Paint overload, which multiplies
 * report-pixel coordinates by scale. Each item sets its own clip rectangle, which replaces the one
 * before it, so no clip carries over from one item to the next. Rectangle fills go through Fill,
 * which draws hatches itself as lines on a grid of the sheet instead of using Qt's pattern
 * brushes. The painter's state is saved and restored around the whole page.
 */
#include "platform/report/paint_page.h"

#include <QPen>
#include <cmath>

#include "platform/report/qt_font.h"
#include "platform/ui/windows_colour.h"

namespace zuriplan {
namespace {

QRectF Scaled(const ReportRect& r, double scale) {
  return {r.Left * scale, r.Top * scale, r.Width * scale, r.Height * scale};
}

QPen PenOf(const ReportPen& pen, double scale) {
  QPen qt(WindowsColour(static_cast<std::uint32_t>(pen.Colour)));
  qt.setStyle(WindowsPenStyle(static_cast<int>(pen.Style)));
  qt.setWidthF(pen.Width * scale);
  return qt;
}

// A hatch is drawn as lines one report pixel wide, eight apart, on a grid of the sheet, so that
// it looks the same on the screen, on paper and in a PDF, and neighbouring shapes line up.
constexpr double kHatchSpacing = 8;

// The offset c is the same at both ends of each line, so each line is x - y = c or x + y = c. The
// range runs from the smallest to the largest offset over the rectangle's corners. Starting at a
// multiple of step puts every line on the same grid from the origin. Example with step 8 and a
// falling hatch over left 10, top 0, right 30, bottom 20: first is -10, c starts at -16, last is
// 30, and lines fall at -16, -8, 0 and so on up to 24. Fill's clip cuts off the parts outside the
// rectangle.
void HatchLines(QPainter& painter, const QRectF& r, double step, bool falling) {
  // Lines x - y = c (falling, "\") or x + y = c (rising, "/") across the rectangle.
  const double first = falling ? r.left() - r.bottom() : r.left() + r.top();
  const double last = falling ? r.right() - r.top() : r.right() + r.bottom();
  for (double c = std::floor(first / step) * step; c <= last; c += step) {
    if (falling)
      painter.drawLine(QPointF(c + r.top(), r.top()), QPointF(c + r.bottom(), r.bottom()));
    else
      painter.drawLine(QPointF(c - r.top(), r.top()), QPointF(c - r.bottom(), r.bottom()));
  }
}

// A solid style is filled directly and Qt::NoBrush draws nothing. Any other style clips to the
// rectangle and draws lines with a pen one report pixel wide.
void Fill(QPainter& painter, const QRectF& r, const ReportBrush& brush, double scale) {
  const QColor colour = WindowsColour(static_cast<std::uint32_t>(brush.Colour));
  const Qt::BrushStyle style = WindowsFillStyle(brush.Style);
  if (style == Qt::NoBrush) return;
  if (style == Qt::SolidPattern) return painter.fillRect(r, colour);
  painter.save();
  painter.setClipRect(r, Qt::IntersectClip);
  painter.setPen(QPen(colour, scale));
  const double step = kHatchSpacing * scale;
  // These are separate ifs, not else-ifs, because a cross pattern takes both the horizontal and
  // the vertical pass, and a diagonal cross takes both diagonals.
  if (style == Qt::HorPattern || style == Qt::CrossPattern)
    for (double y = std::floor(r.top() / step) * step; y <= r.bottom(); y += step)
      painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  if (style == Qt::VerPattern || style == Qt::CrossPattern)
    for (double x = std::floor(r.left() / step) * step; x <= r.right(); x += step)
      painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  if (style == Qt::FDiagPattern || style == Qt::DiagCrossPattern)
    HatchLines(painter, r, step, true);
  if (style == Qt::BDiagPattern || style == Qt::DiagCrossPattern)
    HatchLines(painter, r, step, false);
  // Restoring removes the intersected clip and the hatch pen before the next item is painted.
  painter.restore();
}

Qt::Alignment AlignmentOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Right:
      return Qt::AlignRight;
    case TextAlignment::Centre:
      return Qt::AlignHCenter;
    case TextAlignment::Left:
      break;
  }
  // Left, and any value outside the enumeration, align left.
  return Qt::AlignLeft;
}

void Paint(QPainter& painter, const PageText& text, double scale) {
  painter.setClipRect(Scaled(text.Clip, scale));
  // The background fills the whole bounds before the text is drawn on top of it, top-aligned and
  // on one line.
  if (text.Background)
    painter.fillRect(Scaled(text.Bounds, scale),
                     WindowsColour(static_cast<std::uint32_t>(*text.Background)));
  painter.setFont(ToQFont(text.Font));
  painter.setPen(WindowsColour(static_cast<std::uint32_t>(text.Font.Colour)));
  painter.drawText(Scaled(text.Bounds, scale),
                   AlignmentOf(text.Alignment) | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromStdString(text.Text));
}

void Paint(QPainter& painter, const PageRectangle& rectangle, double scale) {
  painter.setClipRect(Scaled(rectangle.Clip, scale));
  Fill(painter, Scaled(rectangle.Bounds, scale), rectangle.Brush, scale);
  // A rectangle with no pen still gets its fill.
  if (rectangle.Pen.Style == PenStyle::None) return;
  // The pen runs inside the bounds, as a framed shape prints.
  const double inset = rectangle.Pen.Width / 2;
  const ReportRect& b = rectangle.Bounds;
  painter.setPen(PenOf(rectangle.Pen, scale));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(
      Scaled({b.Left + inset, b.Top + inset, b.Width - 2 * inset, b.Height - 2 * inset}, scale));
}

void Paint(QPainter& painter, const PageLine& line, double scale) {
  painter.setClipRect(Scaled(line.Clip, scale));
  painter.setPen(PenOf(line.Pen, scale));
  painter.drawLine(QPointF(line.X1 * scale, line.Y1 * scale),
                   QPointF(line.X2 * scale, line.Y2 * scale));
}

}  // namespace

void PaintPage(QPainter& painter, const Page& page, double scale) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const PageItem& item : page.Items)
    std::visit([&](const auto& drawn) { Paint(painter, drawn, scale); }, item);
  // This also gives the caller back its own render hints and clip.
  painter.restore();
}

}  // namespace zuriplan
