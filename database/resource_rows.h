// A teacher, group or room row read into the model by kind, as the row hooks and change
// handlers ask for it.
#pragma once

#include "database/table_transfer.h"
#include "model/records.h"

namespace zuriplan {

// LoadTeacherRow, LoadGroupRow or LoadRoomRow.
inline void LoadResourceRow(TableTransfer& transfer, ResourceKind kind, int slot) {
  switch (kind) {
    case ResourceKind::Teacher:
      transfer.LoadTeacherRow(slot);
      return;
    case ResourceKind::Group:
      transfer.LoadGroupRow(slot);
      return;
    case ResourceKind::Room:
      transfer.LoadRoomRow(slot);
      return;
  }
}

}  // namespace zuriplan
