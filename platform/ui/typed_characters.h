// A form's look at the characters typed into one of its boxes before the box sees them, as a
// form-wide key preview has it: the form may change a character, which is then typed in its
// place, or swallow it.
#pragma once

#include <functional>

class QChar;
class QWidget;

namespace zuriplan {

// handler gets each printable character typed into widget; false swallows it. The filter lives
// as long as the widget.
void FilterTypedCharacters(QWidget& widget, std::function<bool(QChar& character)> handler);

}  // namespace zuriplan
