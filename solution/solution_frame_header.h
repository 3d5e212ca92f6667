// The header band of a single timetable view: the navigator over the frame's own cursor, with
// its search through the data module's list table, and the bold blue labels of the row shown.
#pragma once

#include "model/records.h"
#include "platform/host/host.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"

class QWidget;

namespace zuriplan {

namespace dbf {
class Table;
}
class DataNavigator;

struct EntityHeaderContext {
  Host& UserHost;
  const DialogTexts& Texts;
  ExecDialogFunction Exec;
};

// Adds the band at the top of the page's layout; returns its navigator.
DataNavigator* AddEntityHeader(QWidget& page, ResourceKind kind, dbf::Table& cursor,
                               dbf::Table& list, const EntityHeaderContext& context);

}  // namespace zuriplan
