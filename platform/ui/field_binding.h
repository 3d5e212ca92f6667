// What a field widget shares: the table and field it shows, the current row's text whenever
// the table moves or the field changes, and the write of the user's change. Showing a row
// never writes; a write happens only for a change the user made.
#pragma once

#include <functional>
#include <string>

#include <QString>

#include "platform/dbf/table.h"

namespace zuriplan {

class FieldBinding {
 public:
  // show is called with the field's text of the current row, now and after every change; until
  // bound, with the empty text.
  explicit FieldBinding(std::function<void(const QString& text)> show);
  FieldBinding(dbf::Table& table, std::string field, std::function<void(const QString& text)> show);
  ~FieldBinding();
  FieldBinding(const FieldBinding&) = delete;
  FieldBinding& operator=(const FieldBinding&) = delete;

  // Binds to a field of a table (which must outlive the binding) and shows its current row.
  void Bind(dbf::Table& table, std::string field);
  dbf::Table* Table() const { return table_; }
  const std::string& Field() const { return field_; }
  // The field's width in bytes; 0 when it cannot be read.
  int Width() const;
  // Shows the current row again.
  void Show();
  // Writes the user's text; on refusal the widget shows the field as it stands again.
  bool Write(const QString& text);

 private:
  void Unbind();

  dbf::Table* table_ = nullptr;
  std::string field_;
  std::function<void(const QString&)> show_;
  int handler_ = 0;
};

}  // namespace zuriplan
