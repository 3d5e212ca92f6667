// The cross table: the data-entry frame's table of teachers, groups or subjects by one another,
// each cell the abbreviation of the third kind of the assignment line in it. The columns that do
// not fit the page's width continue on further pages, as a wide sheet prints: a strip of columns
// after another, each with every row under its titles and the row headings repeated. In the
// exports' table every column holds its place, so that the formats of one table join the strips.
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

  void QRBeforePrint();
  void QRNeedData(bool& moreData);
  void BandaTituloBeforePrint();
  void BandaDetalleBeforePrint();

  ListReportFrame Frame;
  Report& QR;
  int Tag;
  int RowCount = 0;
  int ColumnCount = 0;
  int StripColumns = 1;  // the columns a page holds
  int StripCount = 1;

 private:
  const std::vector<int32_t>& List(char kind) const;
  std::string Abbrev(char kind, int32_t id) const;
  std::string LineText(int32_t line) const;

  // The table's column shown at a place of the current strip; ColumnCount or more: none.
  int ColumnAt(int place) const { return currentStrip_ * StripColumns + place; }

  const TimetableModel& model_;
  CrossTableInput input_;
  ReportLabel* rowHeading_ = nullptr;
  std::vector<ReportMemo*> titles_;  // by place in the strip
  std::vector<ReportLabel*> cells_;
  int currentRow_ = -1;
  int currentStrip_ = 0;
};

}  // namespace zuriplan
