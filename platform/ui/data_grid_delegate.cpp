#include "platform/ui/data_grid_delegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSpinBox>
#include <algorithm>

#include "platform/dbf/dbf_error.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/picture_mask_validator.h"
#include "platform/ui/stored_choice.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

DataGridDelegate::DataGridDelegate(DataGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

namespace {

// A text box under the field's mask, taking no more characters than the field holds.
QWidget* TextEditor(dbf::Table& table, const dbf::FieldDisplay& display, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  edit->setValidator(PictureMaskValidator::ForMask(display.EditMask, edit));
  try {
    const dbf::FieldDef& def = table.FieldByName(display.Name).Def();
    DeclareTextLimit(*edit,
                     {def.Width, dbf::IsNumeric(def.Type), def.Decimals > 0, display.Name, {}});
  } catch (const dbf::DbfError&) {
  }
  return edit;
}

// What an editor holds, by the property it hands its value over with; nothing when it has none.
QVariant EditorValue(const QWidget& editor) {
  const QMetaProperty value = editor.metaObject()->userProperty();
  return value.isValid() ? value.read(&editor) : QVariant();
}

// The value an editor showed as its edit began.
constexpr char kShownValue[] = "zuriplanShownValue";

}  // namespace

QWidget* DataGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
  const dbf::FieldDisplay& display = grid_.Model().ColumnField(index.column());
  const FieldEditor* editor = grid_.EditorOf(display.Name);
  QWidget* widget = nullptr;
  if (editor == nullptr) {
    widget = TextEditor(grid_.Table(), display, parent);
  } else if (editor->kind == FieldEditor::Kind::List) {
    auto* list = new QComboBox(parent);
    list->addItems(editor->Items);
    widget = list;
  } else if (editor->kind == FieldEditor::Kind::Spin) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(editor->Minimum, editor->Maximum);
    widget = spin;
  } else {
    widget = editor->Make(parent);
  }
  if (editor != nullptr && !editor->Name.empty())
    widget->setObjectName(QString::fromStdString(editor->Name));
  // The form's key handler sees typed characters before the editor does, and Enter in a part
  // of a composite editor ends the edit as in a plain one.
  widget->installEventFilter(&grid_);
  for (QWidget* part : widget->findChildren<QWidget*>()) part->installEventFilter(&grid_);
  grid_.editor_ = widget;
  return widget;
}

void DataGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  ShowCellValue(editor, index);
  editor->setProperty(kShownValue, EditorValue(*editor));
}

void DataGridDelegate::ShowCellValue(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  if (auto* list = qobject_cast<QComboBox*>(editor); list && !list->isEditable()) {
    ShowStoredChoice(*list, text);
    return;
  }
  if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
    bool number = false;
    const int value = text.toInt(&number);
    if (number && value >= spin->minimum() && value <= spin->maximum()) {
      spin->setValue(value);
    } else {
      // One step below the range stands for the stored value, shown as it is.
      spin->setMinimum(spin->minimum() - 1);
      spin->setSpecialValueText(text.isEmpty() ? QStringLiteral(" ") : text);
      spin->setValue(spin->minimum());
    }
    spin->selectAll();
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
  // What is typed replaces the cell's text, as in a plain cell, whose text box starts selected.
  if (auto* text = editor->findChild<QLineEdit*>()) text->selectAll();
}

void DataGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  const QVariant shown = editor->property(kShownValue);
  if (shown.isValid() && shown == EditorValue(*editor)) return;
  QStyledItemDelegate::setModelData(editor, model, index);
}

void DataGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
  QStyledItemDelegate::updateEditorGeometry(editor, option, index);
  QRect area = editor->geometry();
  area.setWidth(std::max(area.width(), editor->minimumSizeHint().width()));
  editor->setGeometry(area);
}

void DataGridDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const std::optional<CellColours> colours = grid_.ColoursAt(index.row(), index.column());
  if (!colours) return;
  if (colours->Background.isValid()) {
    option->backgroundBrush = colours->Background;
    // The form's colour stands for the selection too.
    option->palette.setColor(QPalette::Highlight, colours->Background);
  }
  if (colours->Text.isValid()) {
    option->palette.setColor(QPalette::Text, colours->Text);
    option->palette.setColor(QPalette::HighlightedText, colours->Text);
  }
}

}  // namespace zuriplan
