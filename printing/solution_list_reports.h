// The lists of the solution frame's report pages: the session lists in fourteen fixed columns,
// and the teacher report and teacher availability with a column per field.
#pragma once

#include <string>

#include "database/data_module.h"
#include "model/timetable_model.h"
#include "printing/list_report_frame.h"

namespace zuriplan {

// The session lists.
class TFormListasd {
 public:
  // FormCreate: the table of the list the frame filled last (its ReportListName); any name but
  // the eight session lists' leaves Tag at 0 and lays nothing out.
  TFormListasd(const ListReportContext& context, const PageSetup& page, int tag, TDataMod& dataMod,
               const std::string& reportListName);

  ListReportFrame Frame;
  Report& QR;
  int Tag;
};

// The teacher report ("TabInfHorProf") and the teacher availability ("TabProfDisp").
class TFormListasE {
 public:
  // page names the page of the frame's PageControlOtros; any other leaves Tag at 0.
  TFormListasE(const ListReportContext& context, const PageSetup& page, int tag, TDataMod& dataMod,
               const GeneralParameters& parameters, const std::string& otherReportPage);

  ListReportFrame Frame;
  Report& QR;
  int Tag;
};

}  // namespace zuriplan
