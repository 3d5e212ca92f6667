/*
 * Item delegate whose editors are frameless line edits, each made fresh for the opened cell and
 * bound to the text limit given at construction.
 */
#include "shell/language_dialog_text_editor.h"

#include <QLineEdit>

namespace zuriplan {

LanguageTextDelegate::LanguageTextDelegate(TextLimit limit, QObject* parent)
    : QStyledItemDelegate(parent), limit_(std::move(limit)) {}

QWidget* LanguageTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex&) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  DeclareTextLimit(*editor, limit_);
  return editor;
}

}  // namespace zuriplan
