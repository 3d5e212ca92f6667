// Small pieces every data-entry row hook uses.
#pragma once

#include <cstdint>

#include "database/data_module.h"
#include "database/table_event_frame.h"
#include "model/timetable_model.h"
#include "platform/dbf/table.h"

namespace zuriplan {

// No slot for a new row: going to the first row drops the untouched row, and the hook refuses
// it.
inline bool DropNewRow(dbf::Table& table) {
  table.First();
  return false;
}

// NewRecordSlot holds the slot while a new-row hook fills its row, so that the change handlers
// the filling reaches stand aside; -1 again after, also on an error.
class NewRecordSlotScope {
 public:
  NewRecordSlotScope(TDataMod& dataMod, int32_t slot) : dataMod_(dataMod) {
    dataMod_.NewRecordSlot = slot;
  }
  ~NewRecordSlotScope() { dataMod_.NewRecordSlot = -1; }
  NewRecordSlotScope(const NewRecordSlotScope&) = delete;
  NewRecordSlotScope& operator=(const NewRecordSlotScope&) = delete;

 private:
  TDataMod& dataMod_;
};

// A hook changed the model's rows: the data set needs saving and the sessions rebuilding.
inline void MarkChanged(TimetableModel& model, TableEventFrame& frame) {
  model.Flags.DataModified = 1;
  frame.SetStructureChanged();
}

}  // namespace zuriplan
