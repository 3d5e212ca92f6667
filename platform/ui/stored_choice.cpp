#include "platform/ui/stored_choice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace zuriplan {
namespace {

constexpr char kPickGuardName[] = "zuriplanPickOnlyHighlighted";

// The toolkit's popup, opened on no item, makes its first row current without highlighting it,
// and Return would take that row as the user's choice.
class PickOnlyHighlighted : public QObject {
 public:
  explicit PickOnlyHighlighted(QComboBox& list) : QObject(list.view()), list_(list) {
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
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    const QAbstractItemView& view = *list_.view();
    if (view.selectionModel()->isSelected(view.currentIndex())) return false;
    list_.hidePopup();
    key->accept();
    return true;
  }

 private:
  QComboBox& list_;
};

}  // namespace

void ShowStoredChoice(QComboBox& list, const QString& value) {
  if (list.view()->findChild<QObject*>(kPickGuardName, Qt::FindDirectChildrenOnly) == nullptr)
    new PickOnlyHighlighted(list);
  list.setPlaceholderText(value);
  list.setCurrentIndex(list.findText(value.isEmpty() ? QStringLiteral(" ") : value));
}

QString ShownChoice(const QComboBox& list) {
  return list.currentIndex() < 0 ? list.placeholderText() : list.currentText().trimmed();
}

}  // namespace zuriplan
