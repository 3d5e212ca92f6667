#include "platform/ui/stored_choice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace zuriplan {
namespace {

constexpr char kPickGuardName[] = "zuriplanPickOnlyHighlighted";

// The toolkit's popup, opened on no item, makes its first row current without highlighting it:
// Return would take that row as the user's choice, and an arrow would pass over it to the next.
class HighlightedItemGuard : public QObject {
 public:
  explicit HighlightedItemGuard(QComboBox& list) : QObject(list.view()), list_(list) {
    setObjectName(kPickGuardName);
    // Installed after the popup's own filter, so it sees the key first.
    list.view()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The popup takes Return as its shortcut, before the key press itself.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
      return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QItemSelectionModel& selection = *list_.view()->selectionModel();
    const QModelIndex current = selection.currentIndex();
    if (selection.isSelected(current)) return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      list_.hidePopup();
      key->accept();
      return true;
    }
    // The first arrow highlights the row the list stands on, as in a list with no choice yet.
    if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
        event->type() == QEvent::KeyPress && current.isValid()) {
      selection.select(current, QItemSelectionModel::ClearAndSelect);
      return true;
    }
    return false;
  }

 private:
  QComboBox& list_;
};

}  // namespace

void TakeOnlyHighlightedItem(QComboBox& list) {
  if (list.view()->findChild<QObject*>(kPickGuardName, Qt::FindDirectChildrenOnly) == nullptr)
    new HighlightedItemGuard(list);
}

void ShowStoredChoice(QComboBox& list, const QString& value) {
  TakeOnlyHighlightedItem(list);
  list.setPlaceholderText(value);
  list.setCurrentIndex(list.findText(value.isEmpty() ? QStringLiteral(" ") : value));
}

QString ShownChoice(const QComboBox& list) {
  return list.currentIndex() < 0 ? list.placeholderText() : list.currentText().trimmed();
}

}  // namespace zuriplan
