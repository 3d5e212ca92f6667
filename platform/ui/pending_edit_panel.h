// A panel of plain edits whose owner takes their values as each is left: before a command, the
// panel asks its owner to take the value of the one that has the focus, as leaving it would.
#pragma once

#include <QWidget>
#include <functional>
#include <utility>

#include "platform/ui/pending_edit.h"

namespace zuriplan {

class PendingEditPanel : public QWidget, public PendingEdit {
 public:
  PendingEditPanel(std::function<void()> endEdit, QWidget* parent)
      : QWidget(parent), endEdit_(std::move(endEdit)) {}

  void EndPendingEdit() override { endEdit_(); }

 private:
  std::function<void()> endEdit_;
};

}  // namespace zuriplan
