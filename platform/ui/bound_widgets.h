// Forms that own the tables (or data sources) their child widgets are bound to.
#pragma once

class QWidget;

namespace zuriplan {

// Deletes the form's children while the form's members still live. Navigators, field bindings
// and grid models remove their handlers from their tables when they die, so a form that owns
// such tables calls this first in its destructor: the members, tables included, then die after
// the widgets bound to them. The children's signals, and the application's to the form, are
// cut first, so that no handler of the form runs while it is taken apart.
void DeleteChildrenBeforeMembers(QWidget& form);

}  // namespace zuriplan
