// A band of a report: the page header, the detail (once per row), the sub-detail (once per row
// of its own table under each detail row) or the summary (once at the end). It owns its elements.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/report/report_elements.h"

namespace zuriplan {

class Report;

class ReportBand {
 public:
  ReportBand(Report& report, BandKind kind);
  ReportBand(const ReportBand&) = delete;
  ReportBand& operator=(const ReportBand&) = delete;

  BandKind Kind() const { return kind_; }
  Report& Owner() const { return *report_; }

  double Height = 0;
  ReportColour Colour = kReportWhite;
  // Starts a new page before the band, unless it is the first band of its page.
  bool ForceNewPage = false;
  // Runs before the band is placed; clearing the flag keeps the band from printing.
  std::function<void(ReportBand& band, bool& print)> BeforePrint;
  // Set by BeforePrint of a detail band: the row goes on in another print of the band (a row
  // too large for one page prints in parts). Each print clears it.
  bool RowContinues = false;

  ReportLabel& AddLabel() { return Add<ReportLabel>(); }
  ReportDataText& AddDataText() { return Add<ReportDataText>(); }
  ReportExpression& AddExpression() { return Add<ReportExpression>(); }
  ReportMemo& AddMemo() { return Add<ReportMemo>(); }
  ReportSystemData& AddSystemData() { return Add<ReportSystemData>(); }
  ReportShape& AddShape() { return Add<ReportShape>(); }

  std::size_t ElementCount() const { return elements_.size(); }
  // The enabled elements in paint order: back to front, then in the order they were added.
  std::vector<const ReportElement*> PaintOrder() const;

 private:
  friend class ReportElement;
  template <class E>
  E& Add() {
    auto element = std::make_unique<E>(*this);
    E& added = *element;
    added.z_ = ++front_;
    elements_.push_back(std::move(element));
    return added;
  }

  Report* report_;
  BandKind kind_;
  std::vector<std::unique_ptr<ReportElement>> elements_;
  std::int64_t front_ = 0;
  std::int64_t back_ = 0;
};

}  // namespace zuriplan
