// A banded report: page set-up, font, bands, data set and events. The report forms build one,
// the run turns it into a PageModel, and the preview, printing and exports draw that.
//
// Sizes are report pixels (1/96 inch). A run begins with BeforePrint; each page with
// OnStartPage and the page header. Rows come from the data set, walked from First() in its
// current index, range, filter and master row, or, without one, while OnNeedData says more.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/report/font_spec.h"
#include "platform/report/report_band.h"
#include "platform/report/report_clock.h"
#include "platform/report/text_measure.h"

namespace zuriplan {

namespace dbf {
class Table;
}

// A report built against the wrong table or field: a fault of the form that built it.
class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class PageOrientation { Portrait, Landscape };
inline constexpr int kPaperA3 = 8;
inline constexpr int kPaperA4 = 9;

struct PageSetup {
  PageOrientation Orientation = PageOrientation::Portrait;
  int PaperSize = kPaperA4;  // any other code prints on A4
  double MarginLeftMm = 10, MarginTopMm = 10, MarginRightMm = 10, MarginBottomMm = 10;
};

class Report {
 public:
  Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  PageSetup Page;
  int PageColumns = 1;
  bool FirstPageHeader = true;
  // Kept as the forms set it; these reports have no page footer band for it to show.
  bool LastPageFooter = true;
  // Off: a report without rows has no pages at all.
  bool PrintIfEmpty = true;
  // The rows; null to take them from OnNeedData.
  dbf::Table* DataSet = nullptr;
  // On: the grids on DataSet neither follow a run's walk nor lose their row to it; each run
  // turns the table's controls off and gives its row back. Off for a master whose links must
  // follow the walk.
  bool WalkQuietly = false;

  std::function<void(Report& report, bool& print)> BeforePrint;
  std::function<void(bool& moreData)> OnNeedData;
  std::function<void()> OnStartPage;
  std::function<void()> AfterPreview;
  // From OnNeedData: the next band begins a new page.
  void NewPage() { newPageAsked_ = true; }

  // Elements without a font of their own print in it.
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font) { font_ = font; }

  // The band of a kind, made when first asked for.
  ReportBand& Band(BandKind kind);
  ReportBand* FindBand(BandKind kind) const;
  ReportBand& PageHeader() { return Band(BandKind::PageHeader); }
  ReportBand& Detail() { return Band(BandKind::Detail); }
  ReportBand& SubDetail() { return Band(BandKind::SubDetail); }
  ReportBand& Summary() { return Band(BandKind::Summary); }
  // Walked for every detail row; tie it to the master with SetMasterLink.
  dbf::Table* SubDetailData = nullptr;

  // Page geometry from the set-up.
  double PageWidth() const;
  double PageHeight() const;
  ReportRect PrintableArea() const;
  // The width a band spans: the page between its side margins.
  double BandWidth() const { return PrintableArea().Width; }
  // Where a band of the kind begins on a page: the top margin and the page header above it.
  // A layout keeps a band within PageHeight() less this top.
  double BandTop(BandKind kind) const;

  // The measure text is sized with; a fixed one until another is set. Not owned.
  void SetMeasure(const TextMeasure& measure) { measure_ = &measure; }
  const TextMeasure& Measure() const { return *measure_; }
  double TextHeight(const FontSpec& font) const { return measure_->TextHeight(font); }
  double TextWidth(const FontSpec& font, std::string_view text) const {
    return measure_->TextWidth(font, text);
  }

  void SetClock(ReportClock clock) { clock_ = std::move(clock); }
  const ReportClock& Clock() const { return clock_; }
  ReportLocale Locale;

  // Taken by the run: whether NewPage was called since the last call.
  bool TakeNewPageRequest() { return std::exchange(newPageAsked_, false); }

 private:
  FontSpec font_;
  std::unique_ptr<ReportBand> bands_[4];
  FixedTextMeasure fixedMeasure_;
  const TextMeasure* measure_;
  ReportClock clock_ = LocalNow;
  bool newPageAsked_ = false;
};

}  // namespace zuriplan
