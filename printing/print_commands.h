// The report forms and print commands the main window opens. The printing forms implement it;
// tests use a recording fake.
#pragma once

namespace zuriplan {

// The list reports, each prepared from the work tables and previewed when the user confirms the
// page settings.
enum class ListReport {
  Listas,       // table listing (also the incidents list when that window is active)
  Listasb,
  Listasc,
  Listasd,
  ListasE,
  EstructPr,    // structure list
  ConexPrint,   // connections list
};

class PrintCommands {
 public:
  virtual ~PrintCommands() = default;

  // Asks orientation and paper; previews the report when confirmed. False when cancelled.
  virtual bool PreviewListReport(ListReport report) = 0;
  virtual void PrintSingleTimetables() = 0;
  virtual void PrintAllTimetables() = 0;
};

}  // namespace zuriplan
