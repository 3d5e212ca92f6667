// A value typed into a control and not yet in its field is ended, as Enter ends it, before
// anything else happens. A control left for another ends its edit as the focus leaves it, and
// its table asks it before the row is posted or left (dbf::ControlLink). What is left are the
// commands that leave the focus where it is: the buttons of the tool bars and navigators, the
// menus and the shortcuts. One filter of the application ends the focused control's edit before
// any of them runs.
#pragma once

class QApplication;
class QWidget;

namespace zuriplan {

// A control that may hold a typed value not yet in its field.
class PendingEdit {
 public:
  // Sets the typed value into its field, as Enter does; nothing when there is none.
  virtual void EndPendingEdit() = 0;

 protected:
  ~PendingEdit() = default;
};

// Ends the edits of the focus widget and of the controls it lies in, innermost first.
void EndFocusedEdit();

// A button that throws the row's edit away (a navigator's cancel) is pressed without ending it.
void MarkDiscardsPendingEdit(QWidget& button);

// Ends the focused edit before a shortcut, a menu, or a press on a control that takes no focus.
void EndEditsBeforeCommands(QApplication& application);

}  // namespace zuriplan
