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

// What the table listing prints, as the print command found it: the incidents list when its
// window is active, the errors when the error grid has the focus, else the data-entry tab's
// table. The structure list takes the teachers, groups or rooms the same way; None elsewhere.
enum class ListedTable { None, Incidents, Errors, NomAsg, Asig, Prof, Grup, Aula, AsigProf };

class PrintCommands {
 public:
  virtual ~PrintCommands() = default;

  // Asks orientation and paper; previews the report when confirmed. False when cancelled or
  // when there was nothing to print.
  virtual bool PreviewListReport(ListReport report, ListedTable table) = 0;
  virtual void PrintSingleTimetables() = 0;
  virtual void PrintAllTimetables() = 0;
};

}  // namespace zuriplan
