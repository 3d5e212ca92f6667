// Edit boxes, spin boxes, lists and labels bound to a field of a table: each shows the field
// of the current row. What is typed into an edit is set into the field once, when the edit is
// left, on Enter, when the row is posted or left, or when a command ends the edit first
// (pending_edit.h); the first key only starts the row's edit, so that post and cancel are
// offered. Escape takes back what was typed, showing the field as it stands.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <string>

#include "platform/ui/field_binding.h"
#include "platform/ui/pending_edit.h"

namespace zuriplan {

// Takes at most the field's width, and only a number in a number field; a picture mask (UTF-8)
// refuses what cannot fit.
class FieldEdit : public QLineEdit, public PendingEdit {
  Q_OBJECT

 public:
  // Unbound, it shows nothing until Bind.
  explicit FieldEdit(QWidget* parent = nullptr);
  FieldEdit(dbf::Table& table, const std::string& field, QWidget* parent = nullptr);
  void Bind(dbf::Table& table, const std::string& field);
  void SetEditMask(const std::string& utf8Mask);
  FieldBinding& Binding() { return binding_; }
  void EndPendingEdit() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DeclareFieldLimit();

  bool writing_ = false;  // the row shows back what is being set: the edit keeps its own text
  FieldBinding binding_;
};

class FieldSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  FieldSpinBox(dbf::Table& table, const std::string& field, QWidget* parent = nullptr);
  FieldBinding& Binding() { return binding_; }

 private:
  void Show(const QString& text);
  void WriteValue(int value);
  QString shown_;  // before the binding, which shows the first row as it is made
  bool writing_ = false;
  FieldBinding binding_;
};

// The items are the values as stored; an editable list also takes typed text.
class FieldComboBox : public QComboBox {
  Q_OBJECT

 public:
  FieldComboBox(dbf::Table& table, const std::string& field, const QStringList& items,
                bool editable, QWidget* parent = nullptr);
  FieldBinding& Binding() { return binding_; }

 private:
  void Show(const QString& text);
  void WriteTyped(const QString& text);
  bool writing_ = false;
  FieldBinding binding_;
};

class FieldLabel : public QLabel {
  Q_OBJECT

 public:
  FieldLabel(dbf::Table& table, const std::string& field, QWidget* parent = nullptr);
  FieldBinding& Binding() { return binding_; }

 private:
  FieldBinding binding_;
};

}  // namespace zuriplan
