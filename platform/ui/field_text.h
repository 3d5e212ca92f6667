// A field's value as the widgets show and take it: UTF-8 for the widget, Windows-1252 in the
// record. A read that fails (no row, a closed table, a file fault) shows empty, so that no
// table fault reaches the event loop.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/dbf/table.h"

namespace zuriplan {

QString ValueText(const dbf::Value& value);

// The field of the current row: the row being edited or inserted with its pending values.
QString FieldText(dbf::Table& table, std::string_view field);

// Writes a text the user typed into the field of the current row, starting an edit when the
// table is browsing. Nothing is written when the field already holds the text; a character
// field takes at most its width in bytes. False when the table refuses: read only, no row, a
// number field given a text that is no number, a look-up field.
[[nodiscard]] bool WriteFieldText(dbf::Table& table, std::string_view field, const QString& text);

}  // namespace zuriplan
