// The row hooks of the data module's data-entry tables, bound for the life of the data-entry
// frame: a new row takes the first free model slot of its table as its "ID" and gets its "N"
// and defaults; a deleted row frees its slot and every reference to it, teachers, groups and
// rooms in use only after the user agrees. Rows whose "ID" is no slot of their kind (blank,
// not a whole number, out of range) leave the model alone.
#pragma once

#include "database/data_module.h"
#include "database/table_event_frame.h"
#include "database/table_transfer.h"
#include "model/records.h"
#include "model/timetable_model.h"
#include "platform/dbf/table.h"

namespace zuriplan {

class Host;
struct TouchedTables;

class DataEntryRowHooks {
 public:
  // Binds the hooks to the row events of TablaNomAsg, TablaProf, TablaGrup, TablaAula,
  // TablaAsig, TablaAsigEstruct and TablaAsigProf. Every argument must outlive the hooks.
  DataEntryRowHooks(TimetableModel& model, TDataMod& dataMod, Host& host, TableTransfer& transfer,
                    TableEventFrame& frame);
  // Unbinds them.
  ~DataEntryRowHooks();
  DataEntryRowHooks(const DataEntryRowHooks&) = delete;
  DataEntryRowHooks& operator=(const DataEntryRowHooks&) = delete;

  // --- New-row hooks (OnNewRecord). Nothing while BulkWriting is set. Without a free slot the
  // table goes to its first row, which drops the new row, and the hook refuses it.
  bool TablaNomAsgNewRecord(dbf::Table& table);
  // The assignments tab's filter boxes give the new line its subject, teacher, group, room and
  // connection.
  bool TablaAsigNewRecord(dbf::Table& table);
  // The detail grids' new line takes the teacher, group, room or connection shown.
  bool TablaAsigEstructNewRecord(dbf::Table& table);
  bool TablaAsigProfNewRecord(dbf::Table& table);
  // TablaProf's, TablaGrup's and TablaAula's: a new teacher, group or room row is posted at
  // once with its defaults and loaded into its slot.
  bool ResourceNewRecord(ResourceKind kind, dbf::Table& table);

  // --- Delete hooks (BeforeDelete). Each sets DataModified and StructureChanged when it frees
  // a slot, and rewrites the tables whose rows lost a reference.
  bool TablaNomAsgBeforeDelete(dbf::Table& table);
  // Also TablaAsigEstruct's: lines keep their sessions.
  bool TablaAsigBeforeDelete(dbf::Table& table);
  bool TablaAsigProfBeforeDelete(dbf::Table& table);
  // TablaProf's, TablaGrup's and TablaAula's: refused, changing nothing, when the resource is
  // in use and the user does not answer Yes.
  bool ResourceBeforeDelete(ResourceKind kind, dbf::Table& table);

 private:
  // Rewrites the work tables a change of references touched.
  void StoreTouched(const TouchedTables& touched);
  void Bind(dbf::Table& table, bool (DataEntryRowHooks::*newRecord)(dbf::Table&),
            bool (DataEntryRowHooks::*beforeDelete)(dbf::Table&));

  TimetableModel& model_;
  TDataMod& dataMod_;
  Host& host_;
  TableTransfer& transfer_;
  TableEventFrame& frame_;
};

}  // namespace zuriplan
