#include "platform/ui/maximised_window.h"

#include <QScreen>
#include <QWidget>

namespace zuriplan {

void OpenMaximised(QWidget& window) {
  if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

}  // namespace zuriplan
