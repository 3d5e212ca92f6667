/*
 * Runs a report once and lays its bands into a new PageModel. Run asks BeforePrint and takes the
 * time once. It then walks the rows from the data set or from OnNeedData. Each row prints its
 * detail band, repeated while RowContinues, and then a sub-detail band for each row of the
 * sub-detail table. Detail and sub-detail flow down the page columns, and the summary follows the
 * lowest band. The cursor state y_, column_, lowest_ and the page flags carry across the calls.
 * StartPage opens pages lazily, and each page prints its header first.
 */
#include "platform/report/report_run.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/dbf/frozen_table.h"
#include "platform/dbf/table.h"
#include "platform/report/report.h"
#include "platform/report/report_canvas.h"

namespace zuriplan {
namespace {

bool ShowsNothing(const ReportBand& band) {
  // White and with no enabled element: the band would add nothing visible.
  return band.Colour == kReportWhite && band.PaintOrder().empty();
}

class ReportRun {
 public:
  explicit ReportRun(Report& report)
      : report_(report),
        area_(report.PrintableArea()),
        columns_(std::max(1, report.PageColumns)),
        columnWidth_(area_.Width / columns_) {}

  PageModel Run() {
    // Clears any NewPage request left over from before this run.
    report_.TakeNewPageRequest();
    bool print = true;
    if (report_.BeforePrint) report_.BeforePrint(report_, print);
    // Cancelled by BeforePrint: a model with no pages.
    if (!print) return {};
    now_ = report_.Clock() ? report_.Clock()() : LocalNow();
    // A preview runs the report again for every repaint: between the runs the grids show the
    // rows and the row the user chose.
    std::optional<FrozenTable> walked;
    // Alive until Run returns, so the data set's controls stay off for the whole walk.
    if (report_.DataSet != nullptr && report_.WalkQuietly) walked.emplace(*report_.DataSet, true);
    bool more = FirstRow();
    // No rows with PrintIfEmpty on still gives one page, holding the header and the summary.
    if (!more && !report_.PrintIfEmpty) return {};
    StartPage();
    for (; more; more = NextRow()) PrintRow();
    PrintSummary();
    return std::move(model_);
  }

 private:
  bool FirstRow() {
    // A closed data set has no rows, as does one whose First fails or lands on Eof.
    if (dbf::Table* rows = report_.DataSet) return rows->Active() && rows->First() && !rows->Eof();
    return AskForData();
  }

  bool NextRow() {
    if (dbf::Table* rows = report_.DataSet) return rows->Next() && !rows->Eof();
    return AskForData();
  }

  bool AskForData() {
    bool more = false;
    if (report_.OnNeedData) report_.OnNeedData(more);
    return more;
  }

  // Every row counts, printed or not.
  void PrintRow() {
    // Counted before the bands' BeforePrint, so a hidden row still advances the detail number.
    ++detailNumber_;
    if (report_.TakeNewPageRequest()) BreakPage();
    if (ReportBand* detail = report_.FindBand(BandKind::Detail)) {
      // The detail prints at least once. The flag is cleared on each pass, so only BeforePrint can
      // ask for another part.
      do PrintFlowing(*detail);
      while (std::exchange(detail->RowContinues, false));
    }
    ReportBand* subDetail = report_.FindBand(BandKind::SubDetail);
    dbf::Table* subRows = report_.SubDetailData;
    // The sub-detail table is walked again from First for every detail row.
    if (!subDetail || !subRows || !subRows->Active()) return;
    for (bool row = subRows->First() && !subRows->Eof(); row;
         row = subRows->Next() && !subRows->Eof())
      PrintFlowing(*subDetail);
  }

  // A detail or sub-detail: down the page columns, one after the other.
  void PrintFlowing(ReportBand& band) {
    bool print = true;
    if (band.BeforePrint) band.BeforePrint(band, print);
    if (!print) return;
    // Pages open here, lazily, so a band that closed the page does not leave an empty page behind
    // at the end.
    if (!pageOpen_) StartPage();
    // ForceNewPage has no effect on the first body band of a page.
    if (band.ForceNewPage && bodyOnPage_) {
      EndPage();
      StartPage();
    }
    // A band is moved only when its column already holds body bands. A band taller than a fresh
    // column therefore prints there anyway.
    if (y_ + band.Height > area_.Bottom() && bodyInColumn_) {
      if (column_ + 1 < columns_) {
        ++column_;
        y_ = columnTop_;
        bodyInColumn_ = false;
      } else {
        EndPage();
        StartPage();
      }
    }
    // Still overflowing after the move: the band prints clipped at the bottom and closes its page.
    // With the area ending at 1000, y_ at 100 and a band height of 1200, it prints from 100, is
    // cut at 1000, and the next band opens a new page.
    const bool alone = y_ + band.Height > area_.Bottom();
    PrintBand(band, {area_.Left + column_ * columnWidth_, y_, columnWidth_, band.Height});
    y_ += band.Height;
    // lowest_ keeps the lowest bottom over all columns, which is where the summary begins.
    lowest_ = std::max(lowest_, y_);
    bodyOnPage_ = bodyInColumn_ = true;
    if (alone) EndPage();
  }

  void PrintSummary() {
    ReportBand* summary = report_.FindBand(BandKind::Summary);
    if (!summary) return;
    bool print = true;
    if (summary->BeforePrint) summary->BeforePrint(*summary, print);
    if (!print) return;
    // The summary spans the full width below lowest_. It moves to a new page when no page is open,
    // or when it would overflow a page that already holds body bands.
    const bool pageOfItsOwn =
        !pageOpen_ || (lowest_ + summary->Height > area_.Bottom() && bodyOnPage_);
    // A summary that shows nothing opens no page: no report ends on a page of nothing but its
    // header.
    if (pageOfItsOwn && ShowsNothing(*summary)) return;
    if (pageOfItsOwn) {
      EndPage();
      StartPage();
    }
    PrintBand(*summary, {area_.Left, lowest_, area_.Width, summary->Height});
    lowest_ += summary->Height;
  }

  void StartPage() {
    model_.Pages.push_back({report_.PageWidth(), report_.PageHeight(), {}, {}});
    pageOpen_ = true;
    bodyOnPage_ = bodyInColumn_ = false;
    column_ = 0;
    y_ = area_.Top;
    if (report_.OnStartPage) report_.OnStartPage();
    ReportBand* header = report_.FindBand(BandKind::PageHeader);
    // FirstPageHeader only decides the first page; every later page gets the header.
    if (header && (report_.FirstPageHeader || model_.Pages.size() > 1)) {
      bool print = true;
      if (header->BeforePrint) header->BeforePrint(*header, print);
      if (print) {
        PrintBand(*header, {area_.Left, y_, area_.Width, header->Height});
        y_ += header->Height;
      }
    }
    // Columns after the first start again just below the header.
    columnTop_ = lowest_ = y_;
  }

  // Only marks the page closed. It stays in the model, and the next StartPage appends a new one.
  void EndPage() { pageOpen_ = false; }

  // A break asked for by OnNeedData: the next band starts a page, whose header then shows the
  // state the break was asked in. A page that holds nothing but its header is dropped.
  void BreakPage() {
    if (!pageOpen_) return;
    if (!bodyOnPage_) {
      // The dropped page is the last one, so its bands are the last entries in Bands. Earlier band
      // indices stay valid.
      const int dropped = static_cast<int>(model_.Pages.size()) - 1;
      model_.Pages.pop_back();
      std::erase_if(model_.Bands, [&](const PageBand& band) { return band.Page == dropped; });
    }
    EndPage();
  }

  void PrintBand(const ReportBand& band, const ReportRect& area) {
    // The band's index in Bands, with which the canvas tags every item it adds.
    const int index = static_cast<int>(model_.Bands.size());
    const int page = static_cast<int>(model_.Pages.size()) - 1;
    model_.Bands.push_back({band.Kind(), page, area});
    // The clip is cut to the printable area, so a band taller than the space left stops at the
    // bottom margin.
    ReportCanvas canvas(report_, model_.Pages.back(), index, area, area.Intersected(area_));
    // Page numbers start at 1.
    canvas.PageNumber = page + 1;
    canvas.DetailNumber = detailNumber_;
    canvas.Now = now_;
    // The band's own colour is filled before its elements, so it lies behind them.
    if (band.Colour != kReportWhite)
      canvas.AddRectangle(area, {PenStyle::None}, {band.Colour, kFillSolid});
    for (const ReportElement* element : band.PaintOrder()) element->Print(canvas);
  }

  Report& report_;
  const ReportRect area_;
  const int columns_;
  const double columnWidth_;
  PageModel model_;
  ReportDateTime now_;
  int detailNumber_ = 0;
  bool pageOpen_ = false;
  bool bodyOnPage_ = false;
  bool bodyInColumn_ = false;
  int column_ = 0;
  double y_ = 0;
  double columnTop_ = 0;
  double lowest_ = 0;
};

}  // namespace

// Every call runs a fresh ReportRun, starting from a new model and clean state.
PageModel RunReport(Report& report) { return ReportRun(report).Run(); }

}  // namespace zuriplan
