// A cursor of its own on a table file of one of the data module's databases: no row hooks, no
// grid and no data-change handlers see what it reads or writes.
#pragma once

#include "database/data_module.h"
#include "platform/dbf/table.h"

namespace zuriplan {

class OwnCursor {
 public:
  // Opens file of the database in the index's order; throws DbfError when it cannot.
  OwnCursor(TDataMod& dataMod, const DatabaseAlias& database, const char* file, const char* index)
      : table_(dataMod.Session()) {
    table_.SetDatabaseName(database.DatabaseName());
    table_.SetTableName(file);
    table_.Open();
    table_.SetIndexName(index);
  }
  dbf::Table& operator*() { return table_; }
  dbf::Table* operator->() { return &table_; }

 private:
  dbf::Table table_;
};

}  // namespace zuriplan
