// The cross table: the data-entry frame's table of teachers, groups or subjects by one another,
// each cell the abbreviation of the third kind of the assignment line in it. It prints the
// columns that fit the page's width.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/timetable_model.h"
#include "printing/list_report_frame.h"

namespace zuriplan {

// What the cross table hands over: its row and column kinds ('P' teachers, 'G' groups, 'A'
// subject names; never equal), its three lists of ids in the order shown (29999 ends a list)
// and the assignment line of a cell (PGACellAssignment, row and column from 1; 29999 empty).
struct CrossTableInput {
  char RowKind = 'P';
  char ColumnKind = 'G';
  std::vector<int32_t> Teachers;
  std::vector<int32_t> Groups;
  std::vector<int32_t> Subjects;
  std::function<int32_t(int row, int column)> CellAssignment{};
};

class TFormListasc {
 public:
  TFormListasc(const ListReportContext& context, const PageSetup& page, int tag,
               const TimetableModel& model, CrossTableInput input);

  void QRBeforePrint() { currentRow_ = -1; }
  void QRNeedData(bool& moreData);
  void BandaDetalleBeforePrint();

  ListReportFrame Frame;
  Report& QR;
  int Tag;
  int RowCount = 0;
  int ColumnCount = 0;  // of the table; the report prints as many as fit

 private:
  const std::vector<int32_t>& List(char kind) const;
  std::string Abbrev(char kind, int32_t id) const;
  std::string LineText(int32_t line) const;

  const TimetableModel& model_;
  CrossTableInput input_;
  ReportLabel* rowHeading_ = nullptr;
  std::vector<ReportLabel*> cells_;
  int currentRow_ = -1;
};

}  // namespace zuriplan
