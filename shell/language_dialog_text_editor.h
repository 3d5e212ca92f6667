// The cell editor of the language dialogs: it takes only text that a language file or a printed
// field can hold, so that a refused character never reaches the file.
#pragma once

#include <QStyledItemDelegate>
#include <QValidator>
#include <cstddef>

namespace zuriplan {

// Acceptable: Windows-1252 characters only, no line break or other control character, and at
// most maxBytes of them (0: no limit). Anything else is refused as it is typed or pasted.
class LanguageTextValidator : public QValidator {
 public:
  explicit LanguageTextValidator(std::size_t maxBytes, QObject* parent = nullptr);
  State validate(QString& input, int& position) const override;

 private:
  std::size_t maxBytes_;
};

// Edits a table cell in a line edit under a LanguageTextValidator.
class LanguageTextDelegate : public QStyledItemDelegate {
 public:
  explicit LanguageTextDelegate(std::size_t maxBytes, QObject* parent = nullptr);
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;

 private:
  std::size_t maxBytes_;
};

}  // namespace zuriplan
