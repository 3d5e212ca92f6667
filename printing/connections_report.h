// The connections list: every connection of "conex.dbf" headed as a plain or a flexible
// connection, with the assignment lines that name it in "NCON" or "NCONFLEX" under the column
// titles.
#pragma once

#include "database/data_module.h"
#include "model/messages.h"
#include "model/timetable_model.h"
#include "platform/report/report.h"

namespace zuriplan {

class TFormConexPrint {
 public:
  // FormCreate: the page and the titles; the tables stay closed until OpenTables.
  TFormConexPrint(const TimetableModel& model, const Messages& texts, const TextMeasure& measure,
                  std::string centreName, const PageSetup& page, int tag, TDataMod& dataMod);
  ~TFormConexPrint() { CloseTables(); }

  // Both work tables of "Vemora": the connections in record order, the lines linked to them.
  // Throws dbf::DbfError when one cannot be read.
  void OpenTables();
  void CloseTables();
  void QRBand1BeforePrint(bool& print);

  Report QR;
  int Tag;
  ReportBand& TitleBand1;
  ReportBand& QRBand1;
  ReportBand& SubDetail;
  ReportLabel* QRLabel2 = nullptr;
  dbf::Table Table1;
  dbf::Table Table2;

 private:
  const TimetableModel& model_;
  const Messages& texts_;
  std::string database_;
};

}  // namespace zuriplan
