/*
 * Places a band's elements on a page during a run. Element bounds relative to the band are moved
 * by the band's area and clipped to the band's clip. The resulting texts, rectangles and lines are
 * appended to the page, each tagged with the band's index in the model.
 */
#include "platform/report/report_canvas.h"

#include "platform/report/report.h"

namespace zuriplan {

ReportCanvas::ReportCanvas(const Report& report, Page& page, int band, ReportRect bandArea,
                           ReportRect bandClip)
    : report_(report), page_(page), band_(band), bandArea_(bandArea), bandClip_(bandClip) {}

const TextMeasure& ReportCanvas::Measure() const { return report_.Measure(); }

ReportRect ReportCanvas::Place(const ReportRect& bounds) const {
  return {bandArea_.Left + bounds.Left, bandArea_.Top + bounds.Top, bounds.Width, bounds.Height};
}

void ReportCanvas::AddText(PageText text) {
  // The element has already clipped the text. A text with nothing left visible is dropped rather
  // than stored.
  if (text.Clip.Empty()) return;
  text.Band = band_;
  // Texts with a TableOnly place go to their own list on the page, not to the drawn items.
  if (text.Place && text.Place->TableOnly) {
    page_.TableOnlyTexts.push_back(std::move(text));
    return;
  }
  page_.Items.emplace_back(std::move(text));
}

void ReportCanvas::AddRectangle(const ReportRect& bounds, const ReportPen& pen,
                                const ReportBrush& brush) {
  const ReportRect clip = Clip(bounds);
  if (clip.Empty()) return;
  // Both the full bounds and the clip are kept, so a partly hidden rectangle can still be drawn
  // cut off.
  page_.Items.emplace_back(PageRectangle{bounds, clip, pen, brush, band_});
}

void ReportCanvas::AddLine(double x1, double y1, double x2, double y2, const ReportRect& clip,
                           const ReportPen& pen) {
  // The caller supplies the clip for a line. A line with no pen style adds nothing.
  if (pen.Style == PenStyle::None) return;
  page_.Items.emplace_back(PageLine{x1, y1, x2, y2, clip, pen, band_});
}

}  // namespace zuriplan
