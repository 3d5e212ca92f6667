// Where a band's elements print during a run: the band's place on the page, its clip, and the
// page that they add their items to.
#pragma once

#include <string>
#include <vector>

#include "platform/report/page_model.h"
#include "platform/report/report_clock.h"
#include "platform/report/text_measure.h"

namespace zuriplan {

class Report;

class ReportCanvas {
 public:
  ReportCanvas(const Report& report, Page& page, int band, ReportRect bandArea,
               ReportRect bandClip);

  const Report& Owner() const { return report_; }
  const TextMeasure& Measure() const;
  int PageNumber = 0;
  int DetailNumber = 0;
  ReportDateTime Now;

  // An element's bounds on the page, and the part of them it may paint.
  ReportRect Place(const ReportRect& bounds) const;
  ReportRect Clip(const ReportRect& placed) const { return placed.Intersected(bandClip_); }
  const ReportRect& BandClip() const { return bandClip_; }

  void AddText(PageText text);
  void AddRectangle(const ReportRect& bounds, const ReportPen& pen, const ReportBrush& brush);
  void AddLine(double x1, double y1, double x2, double y2, const ReportRect& clip,
               const ReportPen& pen);

 private:
  const Report& report_;
  Page& page_;
  int band_;
  ReportRect bandArea_;
  ReportRect bandClip_;
};

}  // namespace zuriplan
