// A press anywhere in an area whose widgets hold no focus moves the focus into it, as a click on
// a widget that takes focus does: a frame that activates when the focus enters it then activates
// on a click on its tabs, its labels or its empty room too.
#pragma once

class QWidget;

namespace zuriplan {

// From now on, until area goes, a mouse press on area or a widget inside it while the focus lies
// outside area gives target the focus.
void FocusOnPress(QWidget& area, QWidget& target);

}  // namespace zuriplan
