// The print of all the timetables of an all-entity view as one table: a row per entity of the
// frame's entity list and a column per hour of every day, cut into vertical strips of as many
// columns as the page holds; each strip prints every row again from a new page. A plain report
// class: the command lays it out once and previews it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/availability_grid.h"
#include "platform/report/report.h"
#include "printing/print_selection.h"
#include "printing/timetable_print_cells.h"
#include "printing/timetable_report_context.h"

namespace zuriplan {

// The entities of the rows, in order; entries outside the kind's table are no rows.
struct PrintedEntities {
  const int32_t* Entries = nullptr;
  int Count = 0;
};

class TFormHorarios {
 public:
  // FormCreate: the page from the selection.
  TFormHorarios(TimetableReportContext context, PrintSelection selection, ResourceKind kind,
                CellLayout& layout, PrintedEntities entities);
  TFormHorarios(const TFormHorarios&) = delete;
  TFormHorarios& operator=(const TFormHorarios&) = delete;

  void LayoutAllTimetables();
  void QRBeforePrint(Report& report, bool& print);
  void QRNeedData(bool& moreData);
  void HeaderBandBeforePrint(ReportBand& band, bool& print);
  void FillStripHeader();
  void DetailBandBeforePrint(ReportBand& band, bool& print);
  int FillCellLine(int session, int day, int line, int halfHour);

  Report QR;
  ReportBand& HeaderBand;
  ReportLabel& QRLabel7;
  ReportSystemData& QRSysData2;
  ReportLabel& LabTitulo;
  ReportLabel& LabCentro;
  ReportBand& DetailBand;
  ReportLabel& LabNombreST;

  int CurrentRecord = -1;
  int CurrentStrip = 0;
  int StripRecordCount = 0;
  int HoursShown = 0;
  int StripColumns = 1;
  int StripCount = 0;
  double LineTextHeight = 0, CellWidth = 0, CellHeight = 0, NameColumnWidth = 0;

 private:
  struct StripColumn {
    ReportLabel* DayHeading = nullptr;
    ReportLabel* HourHeading = nullptr;
    std::array<ReportShape*, 2> HalfFrames{};
    std::vector<PrintedLine> Lines;
  };
  ReportShape& CreateCellShape(double left, double top, double width, double height);
  ReportLabel& CreateCellLabel(double left, double top, double width, double height);
  ReportLabel& CreateHeading(double left, double top, double width, double height);
  ReportRect InsideFrame(double x, int half) const;
  void FillColumn(StripColumn& column, int g);
  TimetablePrint Print() const;
  int Entity() const;
  std::string EntityName(int entity) const;
  int Days() const;

  TimetableReportContext context_;
  PrintSelection selection_;
  ResourceKind kind_;
  CellLayout& layout_;
  PrintedEntities entities_;
  std::vector<StripColumn> columns_;
  AvailabilityGrid letters_{};
  int linesFirstHalf_ = 0;
  int linesSecondHalf_ = 0;
};

}  // namespace zuriplan
