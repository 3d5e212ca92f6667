// The print commands' seam: a report is shown before it prints. The Qt preview runs the report
// on every paint, prints and exports from it; tests record what they were asked instead.
#pragma once

namespace zuriplan {

class Report;

class ReportPreview {
 public:
  virtual ~ReportPreview() = default;
  // Shows the report modally and fires its AfterPreview once closed. A report without pages
  // shows nothing and gives false: the caller is told nothing was printed.
  virtual bool Preview(Report& report) = 0;
};

}  // namespace zuriplan
