// A data source: what a grid or a frame's change handler binds to a table component. It passes
// the table's data changes on to its handler while it is enabled.
#pragma once

#include <functional>

#include "platform/dbf/field_def.h"
#include "platform/dbf/table.h"

namespace zuriplan {

class DataSource {
 public:
  // The field is the one set in the current row, or null for a move, open, refresh and the like.
  using ChangeHandler = std::function<void(DataSource& source, const dbf::FieldDef* field)>;

  // The table must outlive the source.
  explicit DataSource(dbf::Table& table);
  ~DataSource();
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;

  dbf::Table& DataSet() const { return table_; }

  // A disabled source keeps its binding but reports nothing.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // One handler, as a form binds it; an empty one unbinds.
  void SetOnDataChange(ChangeHandler handler) { onDataChange_ = std::move(handler); }

 private:
  dbf::Table& table_;
  int handlerId_ = 0;
  bool enabled_ = true;
  ChangeHandler onDataChange_;
};

}  // namespace zuriplan
