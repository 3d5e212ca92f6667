// One guard over the whole application, installed where the QApplication is made, so that no
// text box can be made without its limit: every line edit (the boxes of forms, of editable
// combo boxes and the grids' cell editors alike) and every memo is held, before the user first
// reaches it, to the limit declared for it (text_limit.h), or, with none declared, at least to
// what a stored text keeps. A box of a spin box is left to it, and so are the boxes of the
// system's file, font and colour choosers, which store no text of ours.
//
// Every refusal of a box comes here: it beeps and, for a paste that does not fit or brings a
// character no stored text keeps, tells the user what the field holds.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "platform/ui/text_limit.h"

class QApplication;
class QWidget;

namespace zuriplan {

class TextInputGuard : public QObject {
  Q_OBJECT

 public:
  // tell shows a refusal's message over box; it may be empty (tests watch Refused).
  using TellFunction = std::function<void(QWidget& box, const QString& message)>;

  // The application owns the guard.
  static TextInputGuard& Install(QApplication& application, TellFunction tell);
  // The guard of the application; null before Install.
  static TextInputGuard* Of(const QObject& application);

  // Holds box to its limit now, as the guard does before the first event that can change it.
  static void Govern(QWidget& box);

  void Refuse(QWidget& box, const QString& message);

  // Whether a key that brings text, or an input method's commit, is being handled now, so that
  // what changes a box meanwhile was typed, not pasted or dropped. Ctrl+V brings a character
  // too, but a key held with Ctrl is a command. False where there is no guard.
  static bool IsTyping();

 signals:
  // message is empty for a refusal told by the beep alone.
  void Refused(QWidget* box, const QString& message);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TextInputGuard(QApplication& application, TellFunction tell);

  TellFunction tell_;
  bool typing_ = false;  // from a key's press to the user's next action
};

// The program's way to tell a refusal: a warning over the box's window, shown once the refused
// change is undone.
void TellInMessageBox(QWidget& box, const QString& message);

// Refuses what was typed, pasted or dropped into box: through the application's guard, or with
// the beep alone where there is none.
void RefuseInput(QWidget& box, const QString& message = {});

// The message of a paste or a replacement the field cannot hold whole.
QString TooLongMessage(const TextLimit& limit);

// The message of a paste or a drop bringing a character that no stored text keeps.
QString UnstorableMessage(const TextLimit& limit, char32_t character);

}  // namespace zuriplan
