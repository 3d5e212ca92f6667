// The cell editor of the language dialogs: it takes only text that a language file or a printed
// field can hold, so that a refused character never reaches the file.
#pragma once

#include <QStyledItemDelegate>

#include "platform/ui/text_limit.h"

namespace zuriplan {

// A text of the language file has no width of its own: room for a translation several times as
// long as the longest built-in text.
inline constexpr int kLanguageTextWidth = 1024;

// Edits a table cell in a line edit that takes at most limit's width of Windows-1252 text with
// no line break or other control character, as a language file line holds it.
class LanguageTextDelegate : public QStyledItemDelegate {
 public:
  explicit LanguageTextDelegate(TextLimit limit, QObject* parent = nullptr);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;

 private:
  TextLimit limit_;
};

}  // namespace zuriplan
