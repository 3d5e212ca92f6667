#include "platform/ui/field_binding.h"

#include "platform/dbf/dbf_error.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/field_text.h"

namespace zuriplan {

FieldBinding::FieldBinding(std::function<void(const QString&)> show) : show_(std::move(show)) { Show(); }

FieldBinding::FieldBinding(dbf::Table& table, std::string field, std::function<void(const QString&)> show)
    : show_(std::move(show)) {
  Bind(table, std::move(field));
}

FieldBinding::~FieldBinding() { Unbind(); }

void FieldBinding::Unbind() {
  if (table_ != nullptr) table_->RemoveDataChangeHandler(handler_);
  table_ = nullptr;
}

void FieldBinding::Bind(dbf::Table& table, std::string field) {
  Unbind();
  table_ = &table;
  field_ = std::move(field);
  handler_ = table_->AddDataChangeHandler([this](dbf::Table&, const dbf::FieldDef* changed) {
    if (changed == nullptr || EqualsNoCase(changed->Name, field_)) Show();
  });
  Show();
}

int FieldBinding::Width() const {
  try {
    return table_ != nullptr && table_->Active() ? table_->FieldByName(field_).Def().Width : 0;
  } catch (const dbf::DbfError&) {
    return 0;
  }
}

void FieldBinding::Show() { show_(table_ != nullptr ? FieldText(*table_, field_) : QString()); }

bool FieldBinding::Write(const QString& text) {
  if (table_ != nullptr && WriteFieldText(*table_, field_, text)) return true;
  Show();
  return false;
}

}  // namespace zuriplan
