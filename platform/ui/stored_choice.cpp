#include "platform/ui/stored_choice.h"

#include <QComboBox>

namespace zuriplan {

void ShowStoredChoice(QComboBox& list, const QString& value) {
  list.setPlaceholderText(value);
  list.setCurrentIndex(list.findText(value.isEmpty() ? QStringLiteral(" ") : value));
}

QString ShownChoice(const QComboBox& list) {
  return list.currentIndex() < 0 ? list.placeholderText() : list.currentText().trimmed();
}

}  // namespace zuriplan
