/*
 * Connects a widget's show function to one field of one table: Bind registers a data-change
 * handler, plus a control link when one is set, and Unbind removes both, so a binding is
 * registered with one table at most. Width and Limit catch the table's errors and fall back to
 * zero or empty. Write goes through WriteFieldText and shows the stored value again when refused.
 */
#include "platform/ui/field_binding.h"

#include "platform/dbf/dbf_error.h"
#include "platform/text/ascii_case.h"
#include "platform/ui/field_text.h"

namespace zuriplan {

// An unbound binding shows the empty text at once.
FieldBinding::FieldBinding(std::function<void(const QString&)> show) : show_(std::move(show)) {
  Show();
}

FieldBinding::FieldBinding(dbf::Table& table, std::string field,
                           std::function<void(const QString&)> show)
    : show_(std::move(show)) {
  Bind(table, std::move(field));
}

FieldBinding::~FieldBinding() { Unbind(); }

void FieldBinding::Unbind() {
  if (table_ != nullptr) {
    table_->RemoveDataChangeHandler(handler_);
    // Link id 0 means no link was added, so only a real one is removed.
    if (linkId_ != 0) table_->RemoveControlLink(linkId_);
  }
  linkId_ = 0;
  table_ = nullptr;
}

void FieldBinding::SetLink(dbf::ControlLink link) {
  link_ = std::move(link);
  if (table_ == nullptr) return;
  if (linkId_ != 0) table_->RemoveControlLink(linkId_);
  linkId_ = table_->AddControlLink(link_);
}

void FieldBinding::Bind(dbf::Table& table, std::string field) {
  Unbind();
  table_ = &table;
  field_ = std::move(field);
  // A link is registered only when it has a handler to call.
  if (link_.StateChanged || link_.UpdateRecord) linkId_ = table_->AddControlLink(link_);
  handler_ = table_->AddDataChangeHandler([this](dbf::Table&, const dbf::FieldDef* changed) {
    // A change naming no field, or naming this field in any ASCII case, refreshes the text.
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

TextLimit FieldBinding::Limit() const {
  try {
    if (table_ == nullptr || !table_->Active()) return {};
    const dbf::FieldDef& def = table_->FieldByName(field_).Def();
    return {def.Width, dbf::IsNumeric(def.Type), def.Decimals > 0, field_, {}};
  } catch (const dbf::DbfError&) {
    return {};
  }
}

bool FieldBinding::BeginEdit() {
  try {
    if (table_ == nullptr || !table_->Active() || table_->ReadOnly() || table_->Position() < 0)
      return false;
    // Any state other than Browse already counts as editing; in Browse the table's Edit decides.
    return table_->State() != dbf::TableState::Browse || table_->Edit();
  } catch (const dbf::DbfError&) {
    return false;
  }
}

void FieldBinding::Show() { show_(table_ != nullptr ? FieldText(*table_, field_) : QString()); }

bool FieldBinding::Write(const QString& text) {
  if (table_ != nullptr && WriteFieldText(*table_, field_, text)) return true;
  Show();
  return false;
}

}  // namespace zuriplan
