#include "shell/language_dialog_text_editor.h"

#include <QApplication>
#include <QLineEdit>

#include "platform/text/cp1252.h"
#include "shell/language_file_lines.h"

namespace zuriplan {

LanguageTextValidator::LanguageTextValidator(std::size_t maxBytes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes) {}

// A refusal beeps, as a refused key does in every other box.
QValidator::State LanguageTextValidator::validate(QString& input, int&) const {
  const std::string text = input.toStdString();
  if (IsLanguageFileText(text) && (maxBytes_ == 0 || Cp1252Length(text) <= maxBytes_)) return Acceptable;
  QApplication::beep();
  return Invalid;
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
