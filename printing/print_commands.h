// The report forms and print commands the main window opens. The printing forms implement it;
// tests use a recording fake.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/numbered_kinds.h"

namespace zuriplan {

// The list reports, each prepared from the work tables and previewed when the user confirms the
// page settings.
enum class ListReport {
  Listas,  // table listing (also the incidents list when that window is active)
  Listasb,
  Listasc,
  Listasd,
  ListasE,
  EstructPr,   // structure list
  ConexPrint,  // connections list
};

// What the table listing prints, as the print command found it: the incidents list when its
// window is active, the errors when the error grid has the focus, else the data-entry tab's
// table. The structure list takes the teachers, groups or rooms the same way; None elsewhere.
enum class ListedTable { None, Incidents, Errors, NomAsg, Asig, Prof, Grup, Aula, AsigProf };

class PrintCommands {
 public:
  virtual ~PrintCommands() = default;

  // A list of the data entry or of the incidents: asks orientation and paper; previews the
  // report when confirmed. False when cancelled or when there was nothing to print.
  virtual bool PreviewListReport(ListReport report, ListedTable table) = 0;
  // The same for a solution frame's report list: Listasd of the list it filled last
  // ("sincolocar" .. "profdisp"), ListasE of the page of its "Otros informes" ("TabInfHorProf",
  // "TabProfDisp").
  virtual bool PreviewSolutionList(ListReport report, const std::string& listName) = 0;
  // The timetables of a solution frame's page, asked for in the selection dialog: a single view
  // with the abbreviation its cursor is on (Windows-1252, empty when none), an all-entity view
  // with its rows in the order shown.
  virtual void PrintSingleTimetables(SolutionView view, const std::string& currentAbbrev) = 0;
  virtual void PrintAllTimetables(SolutionView view, const std::vector<int32_t>& entities) = 0;
};

}  // namespace zuriplan
