// Grid titles of the dialogs' tables from message keys, each with its own built-in text.
#pragma once

#include <initializer_list>

#include "model/messages.h"
#include "platform/dbf/table.h"

namespace zuriplan {

struct ColumnTitle {
  const char* Field;
  const char* Key;
  const char* Builtin;
};

// A field the table does not show is left alone.
inline void SetColumnTitles(dbf::Table& table, const Messages& texts,
                            std::initializer_list<ColumnTitle> titles) {
  for (const ColumnTitle& title : titles)
    if (dbf::FieldDisplay* field = table.FindDisplayField(title.Field))
      field->Title = texts.LoadMessage(title.Key, title.Builtin);
}

}  // namespace zuriplan
