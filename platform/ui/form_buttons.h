// The two kinds of push button the forms make: one whose click runs a handler of the form, and
// one that closes its dialog with a result. Both are named components.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>

#include "platform/ui/named_component.h"

namespace zuriplan {

// A button in parent, captioned in UTF-8, whose click runs form's click.
template <class Form>
QPushButton* HandlerButton(Form* form, QWidget* parent, const char* name, const char* caption,
                           void (Form::*click)()) {
  auto* button = NamedComponent<QPushButton>(parent, name, QString::fromUtf8(caption));
  QObject::connect(button, &QPushButton::clicked, form, [form, click] { (form->*click)(); });
  return button;
}

// A button of dialog, captioned in UTF-8, that closes it with result.
inline QPushButton* ClosingButton(QDialog* dialog, const char* name, const char* caption,
                                  int result) {
  auto* button = NamedComponent<QPushButton>(dialog, name, QString::fromUtf8(caption));
  QObject::connect(button, &QPushButton::clicked, dialog,
                   [dialog, result] { dialog->done(result); });
  return button;
}

}  // namespace zuriplan
