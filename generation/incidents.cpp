/*
 * Keeps the teacher-check incidents a generation run notes, and writes them to the incidents
 * table. IncidentLog flags each assignment line once in noted_ and queues it in pending_.
 * WriteIncidents later opens the table, appends a row for each queued line the table lacks, and
 * empties the queue. noted_ stays set, so a line enters the queue at most once per log.
 */
#include "generation/incidents.h"

#include <string>

#include "database/data_module.h"
#include "database/work_table_schema.h"
#include "model/records.h"
#include "platform/dbf/table_operations.h"
#include "platform/text/cp1252.h"

namespace zuriplan {
namespace {

constexpr std::string_view kIncidentsTable = "Inciden.dbf";

// A table component of the moment on the work database, as the run opens one for each write.
class IncidentsTable {
 public:
  // The table opens on the data module's session and database here and closes in the destructor,
  // so one IncidentsTable covers one write pass. NASIG is selected before Open so that FindKey
  // searches by assignment line.
  explicit IncidentsTable(TDataMod& dataMod) : table_(dataMod.Session()) {
    table_.SetDatabaseName(dataMod.Database.DatabaseName());
    table_.SetTableName(std::string(kIncidentsTable));
    if (const WorkTableDef* layout = FindTableDef(kIncidentsTable))
      table_.SetIndexDefs(layout->Indexes);
    table_.SetIndexName("NASIG");
    table_.Open();
  }
  ~IncidentsTable() { table_.Close(); }

  dbf::Table& operator*() { return table_; }
  dbf::Table* operator->() { return &table_; }

 private:
  dbf::Table table_;
};

}  // namespace

// noted_ holds one zero flag per possible line. Reserving pending_ to the same capacity means
// Note's push_back cannot reallocate, because each line enters at most once.
IncidentLog::IncidentLog() : noted_(kAssignmentCapacity, 0) {
  pending_.reserve(kAssignmentCapacity);
}

void IncidentLog::Note(int32_t line, const SessionDescription& session) {
  // Out-of-range lines and lines already flagged are ignored, so a line noted twice keeps its
  // first session description.
  if (!IsReal(line, kAssignmentCapacity) || noted_[line] != 0) return;
  noted_[line] = 1;
  pending_.push_back({line, session});
}

std::string IncidentText(const PendingIncident& incident) {
  return Utf8ToCp1252("Compruebe en la solución si el profesor de la asignatura ") +
         std::string(incident.Session.View()) + " es correcto.";
}

void WriteIncidents(IncidentLog& log, TDataMod& dataMod) {
  // With nothing pending, the table is not opened at all.
  if (log.Pending().empty()) return;
  IncidentsTable table(dataMod);
  for (const PendingIncident& incident : log.Pending()) {
    // A line that already has a row is skipped, so rows written by an earlier pass of the run are
    // not duplicated.
    if (table->FindKey({static_cast<double>(incident.Line)})) continue;
    // If RequireAccepted throws, ClearPending is not reached and the pending list stays as it was.
    dbf::RequireAccepted(table->Append(), *table);
    table->FieldByName("NASIG").SetInteger(incident.Line);
    table->FieldByName("TEXTO").SetString(IncidentText(incident));
    dbf::RequireAccepted(table->Post(), *table);
  }
  log.ClearPending();
}

void EmptyIncidents(TDataMod& dataMod) {
  dbf::EmptyTable(dataMod.Session(), dataMod.Database.DatabaseName(), kIncidentsTable);
}

}  // namespace zuriplan
