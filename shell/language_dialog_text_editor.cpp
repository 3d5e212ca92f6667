#include "shell/language_dialog_text_editor.h"

#include <QLineEdit>

#include "platform/text/cp1252.h"
#include "shell/language_file_lines.h"

namespace zuriplan {

LanguageTextValidator::LanguageTextValidator(std::size_t maxBytes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State LanguageTextValidator::validate(QString& input, int&) const {
  const std::string text = input.toStdString();
  if (!IsLanguageFileText(text)) return Invalid;
  if (maxBytes_ != 0 && Cp1252Length(text) > maxBytes_) return Invalid;
  return Acceptable;
}

LanguageTextDelegate::LanguageTextDelegate(std::size_t maxBytes, QObject* parent)
    : QStyledItemDelegate(parent), maxBytes_(maxBytes) {}

QWidget* LanguageTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex&) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  editor->setValidator(new LanguageTextValidator(maxBytes_, editor));
  return editor;
}

}  // namespace zuriplan
