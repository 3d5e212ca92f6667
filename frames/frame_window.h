// What every frame asks of the main window it lives in: the caption, the placement commands of
// "Generar", the tool windows of the info panel and the list of typed work not yet taken. The
// data-entry frame and the solution frames each ask more through an interface of their own; the
// main window implements both.
#pragma once

#include <QWidget>

#include "frames/pending_work.h"
#include "frames/side_panels.h"

namespace zuriplan {

class FrameWindow {
 public:
  virtual ~FrameWindow() = default;

  virtual void UpdateCaption() = 0;
  // The placement items of "Generar" ("&Mover", the single-session runs, "&Reorganizar
  // sistema"); "&Todas las sesiones" is not one of them.
  virtual void EnablePlacementCommands(bool enabled) = 0;

  // The tool window of that objectName in the info panel; null until one was docked.
  virtual QWidget* ToolWindow(const char* name) = 0;
  // The tool windows of the info panel other than the session information panel are hidden.
  virtual void HideOtherToolWindows() {
    for (const char* name : kSidePanelNames)
      if (QWidget* window = ToolWindow(name)) window->hide();
  }
  // The session information panel of the solution views is hidden, when it exists.
  virtual void HideSessionInfoPanel() = 0;
  // The list of what is typed and not yet taken, where every holder of the frame registers.
  virtual PendingWorkList& Pending() = 0;
};

}  // namespace zuriplan
