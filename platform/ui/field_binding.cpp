#include "platform/ui/field_binding.h"

#include "platform/dbf/dbf_error.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/field_text.h"

namespace zuriplan {

FieldBinding::FieldBinding(dbf::Table& table, std::string field, std::function<void(const QString&)> show)
    : table_(table), field_(std::move(field)), show_(std::move(show)) {
  handler_ = table_.AddDataChangeHandler([this](dbf::Table&, const dbf::FieldDef* changed) {
    if (changed == nullptr || EqualsNoCase(changed->Name, field_)) Show();
  });
  Show();
}

FieldBinding::~FieldBinding() { table_.RemoveDataChangeHandler(handler_); }

int FieldBinding::Width() const {
  try {
    return table_.Active() ? table_.FieldByName(field_).Def().Width : 0;
  } catch (const dbf::DbfError&) {
    return 0;
  }
}

void FieldBinding::Show() { show_(FieldText(table_, field_)); }

bool FieldBinding::Write(const QString& text) {
  if (WriteFieldText(table_, field_, text)) return true;
  Show();
  return false;
}

}  // namespace zuriplan
