// A fixed list (a combo box that takes no typing) showing a stored value: a blank value stands
// for the blank item (" "), and a value that is none of the items shows as it is, with no item
// chosen, so that the list neither hides nor replaces what the record holds.
#pragma once

#include <QString>

class QComboBox;

namespace zuriplan {

// Makes the list's popup, closed with Return or Enter, take only an item the user highlighted,
// by the mouse or the keys: over none it just closes and the list keeps what it shows.
void TakeOnlyHighlightedItem(QComboBox& list);

// Shows the value on the list, whose popup then takes only a highlighted item.
void ShowStoredChoice(QComboBox& list, const QString& value);

// The value the list stands for: its item, trimmed (the blank item is no value), or, with no
// item chosen, the stored value it shows.
QString ShownChoice(const QComboBox& list);

}  // namespace zuriplan
