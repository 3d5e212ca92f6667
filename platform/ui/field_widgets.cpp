#include "platform/ui/field_widgets.h"

#include "platform/ui/picture_mask_validator.h"

namespace zuriplan {

FieldEdit::FieldEdit(QWidget* parent)
    : QLineEdit(parent), binding_([this](const QString& text) { setText(text); }) {
  connect(this, &QLineEdit::editingFinished, this, [this] {
    if (!isModified() || isReadOnly()) return;
    setModified(false);
    binding_.Write(text());
  });
}

FieldEdit::FieldEdit(dbf::Table& table, const std::string& field, QWidget* parent) : FieldEdit(parent) {
  Bind(table, field);
}

void FieldEdit::Bind(dbf::Table& table, const std::string& field) {
  binding_.Bind(table, field);
  if (binding_.Width() > 0) setMaxLength(binding_.Width());
}

void FieldEdit::SetEditMask(const std::string& utf8Mask) {
  delete validator();
  setValidator(PictureMaskValidator::ForMask(utf8Mask, this));
}

FieldSpinBox::FieldSpinBox(dbf::Table& table, const std::string& field, QWidget* parent)
    : QSpinBox(parent), binding_(table, field, [this](const QString& text) { Show(text); }) {
  connect(this, &QSpinBox::editingFinished, this, [this] {
    const QString text = QString::number(value());
    if (text == shown_ || isReadOnly()) return;
    if (binding_.Write(text)) shown_ = text;
  });
}

void FieldSpinBox::Show(const QString& text) {
  shown_ = text;
  const QSignalBlocker quiet(this);
  setValue(text.toInt());
}

FieldComboBox::FieldComboBox(dbf::Table& table, const std::string& field, const QStringList& items, bool editable,
                             QWidget* parent)
    : QComboBox(parent), binding_(table, field, [this](const QString& text) { Show(text); }) {
  setEditable(editable);
  addItems(items);
  binding_.Show();
  // A pick from the list is the user's change; typed text counts when the box is left.
  connect(this, &QComboBox::activated, this, [this] { binding_.Write(currentText()); });
  if (editable) {
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
      if (!lineEdit()->isModified()) return;
      lineEdit()->setModified(false);
      binding_.Write(currentText());
    });
  }
}

void FieldComboBox::Show(const QString& text) {
  const QSignalBlocker quiet(this);
  const int item = findText(text.isEmpty() ? QStringLiteral(" ") : text);
  if (item >= 0) {
    setCurrentIndex(item);
  } else if (isEditable()) {
    setEditText(text);
  } else {
    setCurrentIndex(-1);
  }
}

FieldLabel::FieldLabel(dbf::Table& table, const std::string& field, QWidget* parent)
    : QLabel(parent), binding_(table, field, [this](const QString& text) { setText(text); }) {}

}  // namespace zuriplan
