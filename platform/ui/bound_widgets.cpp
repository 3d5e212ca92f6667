#include "platform/ui/bound_widgets.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>

namespace zuriplan {

void DeleteChildrenBeforeMembers(QWidget& form) {
  // A child that dies with the focus moves it: the application's focus signal must no longer
  // reach the form, whose handlers look at children already gone.
  if (QCoreApplication* application = QCoreApplication::instance())
    QObject::disconnect(application, nullptr, &form, nullptr);
  for (QObject* descendant : form.findChildren<QObject*>()) descendant->blockSignals(true);
  // A child removes itself from the list as it dies; the last made goes first, as members do.
  while (!form.children().isEmpty()) delete form.children().constLast();
}

}  // namespace zuriplan
