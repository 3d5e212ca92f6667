// The structure list: the teachers, groups or rooms in record order, each with its name and
// followed by its assignment lines, each line with its subject's name.
#pragma once

#include "database/data_module.h"
#include "model/messages.h"
#include "platform/report/report.h"
#include "printing/print_commands.h"

namespace zuriplan {

class TFormEstructPr {
 public:
  // FormCreate: the page, titles and columns for the teachers (Prof), groups (Grup) or rooms
  // (Aula), then its three tables opened. Throws dbf::DbfError when one cannot be read.
  TFormEstructPr(const Messages& texts, const TextMeasure& measure, std::string centreName,
                 const PageSetup& page, int tag, TDataMod& dataMod, ListedTable entities);
  // FormDestroy: its tables closed.
  ~TFormEstructPr();

  Report QR;
  int Tag;
  ReportBand& TitleBand1;
  ReportBand& QRBand1;
  ReportBand& SubDetail;
  dbf::Table Table1;
  dbf::Table Table2;
  dbf::Table Table3;
};

}  // namespace zuriplan
