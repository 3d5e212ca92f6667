/*
 * Binds edit, spin, list and label widgets to a field through a FieldBinding, which calls each
 * widget's show callback with the field's text and takes what the user enters through Write. Each
 * writing widget raises writing_ around its own Write, so the text the binding shows back during
 * that write cannot overwrite what the user has in the widget. FieldEdit writes once, when editing
 * finishes or the binding's UpdateRecord link asks. The spin box writes on each change while
 * focused and when editing finishes. The list writes on a pick, on each typed key and when its
 * edit is left.
 */
#include "platform/ui/field_widgets.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

#include "platform/ui/picture_mask_validator.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

FieldEdit::FieldEdit(QWidget* parent)
    : QLineEdit(parent), binding_([this](const QString& text) {
        if (!writing_) setText(text);
      }) {
  // Before the binding updates the record, the text still pending in the edit is written.
  binding_.SetLink({.StateChanged = {}, .UpdateRecord = [this] { EndPendingEdit(); }});
  connect(this, &QLineEdit::textEdited, this, [this] {
    // The first typed key only starts the row's edit; the text is written later.
    if (!isReadOnly()) binding_.BeginEdit();
  });
  connect(this, &QLineEdit::editingFinished, this, [this] { EndPendingEdit(); });
}

FieldEdit::FieldEdit(dbf::Table& table, const std::string& field, QWidget* parent)
    : FieldEdit(parent) {
  Bind(table, field);
}

void FieldEdit::Bind(dbf::Table& table, const std::string& field) {
  binding_.Bind(table, field);
  DeclareFieldLimit();
}

// A text the field refuses is taken back: the edit shows the field as it stands.
void FieldEdit::EndPendingEdit() {
  // The flag is cleared before the write, so a second call during or after it finds nothing
  // pending.
  if (!isModified() || isReadOnly()) return;
  setModified(false);
  bool written = false;
  {
    const QScopedValueRollback guard(writing_, true);
    written = binding_.Write(text());
  }
  if (!written) binding_.Show();
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && isModified()) {
    binding_.Show();
    setModified(false);
    selectAll();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// A closed table tells no width: the width declared before stays.
void FieldEdit::DeclareFieldLimit() {
  TextLimit limit = binding_.Limit();
  // A capacity of 0 means the table gave no width; the earlier declared capacity is kept, or 0
  // when none was declared.
  if (limit.Capacity == 0) limit.Capacity = DeclaredTextLimit(*this).value_or(TextLimit{}).Capacity;
  DeclareTextLimit(*this, limit);
}

void FieldEdit::SetEditMask(const std::string& utf8Mask) {
  // The old validator is deleted first, so only the current mask's validator remains on the edit.
  delete validator();
  setValidator(PictureMaskValidator::ForMask(utf8Mask, this));
  DeclareFieldLimit();
}

FieldSpinBox::FieldSpinBox(dbf::Table& table, const std::string& field, QWidget* parent)
    : QSpinBox(parent), binding_(table, field, [this](const QString& text) { Show(text); }) {
  // Shows block the signal; a value set by code elsewhere is no user's change.
  connect(this, &QSpinBox::valueChanged, this, [this](int value) {
    if (hasFocus()) WriteValue(value);
  });
  connect(this, &QSpinBox::editingFinished, this, [this] { WriteValue(value()); });
}

void FieldSpinBox::WriteValue(int value) {
  const QString text = QString::number(value);
  // shown_ holds the last text shown or written: after valueChanged has written 5, editingFinished
  // finds "5" and writes nothing again.
  if (text == shown_ || isReadOnly()) return;
  bool written = false;
  {
    const QScopedValueRollback guard(writing_, true);
    written = binding_.Write(text);
  }
  // The binding's show was skipped during the write, so shown_ is brought up to date here.
  if (written)
    shown_ = text;
  else
    binding_.Show();
}

void FieldSpinBox::Show(const QString& text) {
  if (writing_) return;
  shown_ = text;
  const QSignalBlocker quiet(this);
  // QString::toInt gives 0 for an empty or non-numeric text.
  setValue(text.toInt());
}

FieldComboBox::FieldComboBox(dbf::Table& table, const std::string& field, const QStringList& items,
                             bool editable, QWidget* parent)
    : QComboBox(parent), binding_(table, field, [this](const QString& text) { Show(text); }) {
  setEditable(editable);
  addItems(items);
  // Shown after the items are added, so that the stored value can be found among them.
  binding_.Show();
  // A pick from the list is the user's change; typed text counts when the box is left.
  connect(this, &QComboBox::activated, this, [this] { binding_.Write(currentText()); });
  if (editable) {
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { WriteTyped(text); });
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
      if (!lineEdit()->isModified()) return;
      lineEdit()->setModified(false);
      binding_.Write(currentText());
    });
  }
}

void FieldComboBox::WriteTyped(const QString& text) {
  // Written on every key; the guard keeps the echoed text from resetting the edit text and its
  // cursor.
  const QScopedValueRollback guard(writing_, true);
  binding_.Write(text);
}

void FieldComboBox::Show(const QString& text) {
  if (writing_) return;
  const QSignalBlocker quiet(this);
  // A blank field is looked up as the item " ".
  const int item = findText(text.isEmpty() ? QStringLiteral(" ") : text);
  if (item >= 0) {
    setCurrentIndex(item);
  } else if (isEditable()) {
    setEditText(text);
  } else {
    // A value that is not in a fixed list shows no item at all.
    setCurrentIndex(-1);
  }
}

FieldLabel::FieldLabel(dbf::Table& table, const std::string& field, QWidget* parent)
    : QLabel(parent), binding_(table, field, [this](const QString& text) { setText(text); }) {}

}  // namespace zuriplan
