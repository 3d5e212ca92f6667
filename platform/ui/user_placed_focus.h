// Widgets that hold the keyboard only when the user put it there. Qt moves the focus by itself
// along the tab chain when the widget that had it is hidden, disabled or freed, and a window
// activated again gives it to the widget that last had it: a command that closes the frames or
// disables the button just clicked would leave the keys in such a widget, where the next arrow
// meant for the timetable changes a setting instead.
#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

namespace zuriplan {

// From now on, the focus reaches widgets only by a click on them, by Tab or Backtab, by a
// shortcut, or by their window becoming active again while the user had put it there. Any other
// arrival hands it on, once the command running is done, to the widget home() names (none: it
// stays).
void TakeFocusOnlyFromTheUser(std::initializer_list<QWidget*> widgets,
                              std::function<QWidget*()> home);

}  // namespace zuriplan
