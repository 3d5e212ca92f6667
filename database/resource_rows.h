// The teacher, group and room work tables as the row hooks and change handlers reach them by
// kind.
#pragma once

#include "database/data_module.h"
#include "database/table_transfer.h"
#include "model/records.h"

namespace zuriplan {

// TablaProf, TablaGrup or TablaAula.
inline dbf::Table& EntityTable(TDataMod& dataMod, ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Teacher:
      return dataMod.TablaProf;
    case ResourceKind::Group:
      return dataMod.TablaGrup;
    case ResourceKind::Room:
      return dataMod.TablaAula;
  }
  return dataMod.TablaProf;
}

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
