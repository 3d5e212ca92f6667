// What a field widget shares: the table and field it shows, the current row's text whenever
// the table moves or the field changes, and the write of the user's change. Showing a row
// never writes; a write happens only for a change the user made. The widget may also hear of
// the table's edit state and of a post or move about to come (dbf::ControlLink).
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "platform/dbf/table.h"
#include "platform/ui/text_limit.h"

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
  // What the field takes from the user: its width, and whether it holds a number.
  TextLimit Limit() const;
  // Links the widget to whichever table it is bound to, now and after every Bind.
  void SetLink(dbf::ControlLink link);
  // Starts an edit of the current row without setting the field, as the first key typed does,
  // so that post and cancel are offered; false when the table cannot.
  bool BeginEdit();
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
  dbf::ControlLink link_;
  int linkId_ = 0;
};

}  // namespace zuriplan
