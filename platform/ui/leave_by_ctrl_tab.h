// A widget that keeps Tab for itself (a grid goes along its cells with it) is left with Ctrl+Tab
// and Ctrl+Shift+Tab for the next and previous control, the toolkit's convention for such widgets.
#pragma once

#include <functional>

class QWidget;

namespace zuriplan {

// From now on, Ctrl+Tab and Ctrl+Shift+Tab typed in widget or a child of it (an open cell
// editor) call beforeLeaving, if any, then move the focus on as Tab and Shift+Tab do elsewhere in
// its window.
void LeaveByCtrlTab(QWidget& widget, std::function<void()> beforeLeaving = {});

}  // namespace zuriplan
