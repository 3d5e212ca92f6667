// The incidents of a generation run: a row of "inciden.dbf" per assignment line whose teacher the
// run took from its teacher-assignment row, asking the user to check it. The conflict search only
// notes them, in memory; the run writes them to the table between rings, outside the search.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "generation/session_description.h"

namespace zuriplan {

class TDataMod;

struct PendingIncident {
  int32_t Line;  // assignment line ("NASIG")
  SessionDescription Session;
};

class IncidentLog {
 public:
  // Room for one incident per assignment line, so that noting never allocates.
  IncidentLog();

  // Keeps an incident for the line unless the run already has one for it.
  void Note(int32_t line, const SessionDescription& session);

  std::span<const PendingIncident> Pending() const { return pending_; }
  void ClearPending() { pending_.clear(); }

 private:
  std::vector<uint8_t> noted_;  // per assignment line
  std::vector<PendingIncident> pending_;
};

// "Compruebe en la solución si el profesor de la asignatura <session> es correcto." in
// Windows-1252, as the incident row's "TEXTO" holds it.
std::string IncidentText(const PendingIncident& incident);

// Appends a row for each pending incident whose line has none in "Inciden.dbf" (database
// "Vemora", index "NASIG"), then clears the pending list. Throws dbf::DbfError when the table
// cannot be opened or written.
void WriteIncidents(IncidentLog& log, TDataMod& dataMod);

// Removes every row of "Inciden.dbf": the start of every run.
void EmptyIncidents(TDataMod& dataMod);

}  // namespace zuriplan
