// The print of single timetables: one timetable of a teacher, group or room per record of the
// kind's work table, in the order of the data-entry grid's index, each a grid of day columns and
// hour rows, optionally followed by the entity's comment and its subject list. A timetable wider
// or taller than the page prints in parts of as many days and hours as fit, each part below the
// one before or on a further page and headed by the timetable's title and the entity's line, so
// that no day and no hour is lost and every part says whose it is; what of the comment and the
// list does not fit under the last part goes on in parts of its own, headed the same way. A plain
// report class: the command opens its table, lays it out once and previews it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/availability_grid.h"
#include "platform/dbf/table.h"
#include "platform/report/report.h"
#include "printing/print_selection.h"
#include "printing/timetable_print_cells.h"
#include "printing/timetable_report_context.h"

namespace zuriplan {

inline constexpr int kSubjectListRowLimit = 50;

class TFormHorario {
 public:
  // FormCreate: the page from the selection.
  TFormHorario(TimetableReportContext context, dbf::Session& session, PrintSelection selection);
  TFormHorario(const TFormHorario&) = delete;
  TFormHorario& operator=(const TFormHorario&) = delete;

  // Opens Tabla on the work table of the kind, in the index the module's cursor has now, and
  // binds the record texts to it. Throws dbf::DbfError when the table cannot be opened.
  void OpenTable(ResourceKind kind, const dbf::Table& moduleTable, CellLayout& layout,
                 std::string currentAbbrev);
  void LayoutTimetablePage();
  void QRBeforePrint(Report& report, bool& print);
  void DetailBandBeforePrint(ReportBand& band, bool& print);
  int FillCellLine(int session, int day, int line, int halfHour);
  void FillSubjectListAndComments();
  int MaxAssignmentsPerEntity() const;
  int CountAssignmentsOf(int entity) const;

  Report QR;
  ReportBand& QRBand1;
  ReportLabel& LabZuriplan;
  ReportSystemData& QRSysData1;
  ReportBand& DetailBand;
  ReportLabel& LabTitulo;
  ReportLabel& LabCentro;
  ReportSystemData& QRSysData2;
  ReportDataText& ExprAbrev;
  ReportDataText& ExprNombre;
  ReportExpression& ExprTNCG;
  ReportMemo& MemoComent;
  ReportBand& QRBand2;
  dbf::Table Tabla;

  int PrintedRecordCount = 0;
  int EntityIndex = -1;
  int RowsShown = 0;
  // The days and hour rows one part of a timetable holds, and the parts that hold its grid.
  int DaysPerPart = 0;
  int RowsPerPart = 0;
  int PartCount = 1;
  int SubjectListRows = 0;
  double LineTextHeight = 0, CharWidth = 0, CellHeight = 0, CellWidth = 0, HeadingHeight = 0,
         HourColumnWidth = 0;

 private:
  // The elements of one cell: the frames of its half-hours and its lines (both halves).
  struct PrintedCell {
    std::array<ReportShape*, 2> HalfFrames{};
    std::vector<PrintedLine> Lines;
  };
  // The days and hour rows of one part: days and rows 0-based, as the band shows them now. The
  // parts after those of the grid show none.
  struct TimetablePart {
    int Index;
    int FirstDay, Days;
    int FirstRow, Rows;
  };
  // By the place in the part, not the day and row it shows.
  PrintedCell& CellAt(int day, int row) { return cells_[day * RowsPerPart + row]; }
  ReportShape& CreateCellShape(double left, double top, double width, double height);
  ReportLabel& CreateCellLabel(double left, double top, double width, double height);
  void LayoutParts();
  void LayoutHeadings();
  void LayoutCells(double gridTop);
  TimetablePart PartAt(int index) const;
  double PartHeight(int index) const;
  // The height a band may take: from its top on a page to the page's printable bottom.
  double PageRoom() const;
  double ExtrasTop(int part) const;
  bool StartRecord();
  void PlaceExtras();
  void ShowPart(int index);
  void ShowHeadings(const TimetablePart& part);
  void ShowExtras(int part);
  // A shown half-hour of a day (an hour without the half-hour option), in order; its row is its
  // place in the part.
  struct DayUnit {
    int Row;
    int Half;
    int HalfHour;
    int Occupant;
    int CellText;
    bool Continues;  // the run of the unit before goes on in it
  };
  std::vector<DayUnit> UnitsOfDay(int day, const TimetablePart& part) const;
  std::vector<int> TableRowSpans(const std::vector<DayUnit>& units, int rows) const;
  void FillDay(int day, const TimetablePart& part);
  TimetablePrint Print() const;
  const ResourceTable& Resources() const { return context_.Model.Resources(kind_); }

  TimetableReportContext context_;
  PrintSelection selection_;
  ResourceKind kind_ = ResourceKind::Teacher;
  CellLayout* layout_ = nullptr;
  std::string currentAbbrev_;
  std::vector<PrintedCell> cells_;
  int days_ = 0;
  int part_ = 0;         // of the record on the band
  int recordParts_ = 1;  // the record's parts: those of its grid, then those of its list
  TimetablePart shown_{0, 0, 0, 0, 0};
  // Where the record's comment and the rows its list fills print: the part and the top in it.
  struct ExtraPlace {
    int Part = 0;
    double Top = 0;
  };
  ExtraPlace commentPlace_;
  std::vector<ExtraPlace> rowPlaces_;
  // The headings of the part's places: the day over each column, the hour beside each row.
  std::vector<ReportLabel*> dayHeadings_;
  std::vector<ReportLabel*> hourHeadings_;
  // The break lines, each under the row of its cut (0-based among the rows shown).
  struct CutLine {
    int Row;
    ReportShape* Line;
  };
  std::vector<CutLine> cutLines_;
  std::array<std::vector<ReportLabel*>, 4> subjectList_;
  int listedRows_ = 0;  // the rows the record's list fills
  AvailabilityGrid letters_{};
  int linesFirstHalf_ = 0;
  int linesSecondHalf_ = 0;
};

}  // namespace zuriplan
