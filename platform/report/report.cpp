/*
 * Turns a report's page set-up into report pixels and keeps its bands, at most one of each kind,
 * in an array indexed by the kind. Band makes a band the first time it is asked for, while
 * FindBand only looks and may give null. Page width and height come from the paper code and
 * orientation. PrintableArea takes the margins off the page, and BandTop sets bands below the page
 * header. PaintOrder gives a band's enabled elements in the order they paint.
 */
#include "platform/report/report.h"

#include <algorithm>

namespace zuriplan {
namespace {

constexpr double kMillimetresPerInch = 25.4;

double Pixels(double millimetres) {
  // Millimetres to report pixels at the report's 96 per inch: 210 mm gives 210 × 96 / 25.4 ≈ 793.7
  // pixels.
  return millimetres * kReportPixelsPerInch / kMillimetresPerInch;
}

struct PaperSides {
  double Short, Long;
};

// A3 is 297 x 420 mm; every other code prints on A4, 210 x 297 mm.
PaperSides SidesOf(int paper) {
  if (paper == kPaperA3) return {Pixels(297), Pixels(420)};
  return {Pixels(210), Pixels(297)};
}

}  // namespace

ReportBand::ReportBand(Report& report, BandKind kind) : report_(&report), kind_(kind) {}

std::vector<const ReportElement*> ReportBand::PaintOrder() const {
  std::vector<const ReportElement*> order;
  for (const auto& element : elements_)
    if (element->Enabled) order.push_back(element.get());
  // A stable sort keeps the order of addition among equal z values. Add gives rising z values and
  // SendToBack gives falling ones, so elements sent back paint first.
  std::stable_sort(order.begin(), order.end(),
                   [](const ReportElement* a, const ReportElement* b) { return a->z_ < b->z_; });
  return order;
}

Report::Report() : measure_(&fixedMeasure_) { font_.Size = 10; }

ReportBand& Report::Band(BandKind kind) {
  auto& band = bands_[static_cast<int>(kind)];
  // The band keeps a pointer back to this report, so the report must outlive its bands.
  if (!band) band = std::make_unique<ReportBand>(*this, kind);
  return *band;
}

ReportBand* Report::FindBand(BandKind kind) const { return bands_[static_cast<int>(kind)].get(); }

double Report::PageWidth() const {
  const PaperSides sides = SidesOf(Page.PaperSize);
  return Page.Orientation == PageOrientation::Portrait ? sides.Short : sides.Long;
}

double Report::PageHeight() const {
  const PaperSides sides = SidesOf(Page.PaperSize);
  return Page.Orientation == PageOrientation::Portrait ? sides.Long : sides.Short;
}

double Report::BandTop(BandKind kind) const {
  const ReportBand* header = FindBand(BandKind::PageHeader);
  // The page header starts at the top margin and every other kind starts below it. The header's
  // Height counts whenever the band exists, whether or not it prints on a given page.
  const bool below = kind != BandKind::PageHeader && header;
  return PrintableArea().Top + (below ? header->Height : 0);
}

ReportRect Report::PrintableArea() const {
  const double left = Pixels(Page.MarginLeftMm), top = Pixels(Page.MarginTopMm);
  // Margins wider than the page give a width or height of 0, never a negative one.
  return {left, top, std::max(0.0, PageWidth() - left - Pixels(Page.MarginRightMm)),
          std::max(0.0, PageHeight() - top - Pixels(Page.MarginBottomMm))};
}

}  // namespace zuriplan
