// Edit boxes, spin boxes, lists and labels bound to a field of a table: each shows the field
// of the current row, and a change the user made goes into the row as it is typed, so that a
// navigator button (which takes no focus), a move of the row or a cancel acts on what is shown.
// A typed text the field cannot hold yet waits until the widget is left or Enter is pressed.
#pragma once

#include <string>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "platform/ui/field_binding.h"

namespace zuriplan {

// Takes at most the field's width; a picture mask (UTF-8) refuses what cannot fit.
class FieldEdit : public QLineEdit {
  Q_OBJECT

 public:
  // Unbound, it shows nothing until Bind.
  explicit FieldEdit(QWidget* parent = nullptr);
  FieldEdit(dbf::Table& table, const std::string& field, QWidget* parent = nullptr);
  void Bind(dbf::Table& table, const std::string& field);
  void SetEditMask(const std::string& utf8Mask);
  FieldBinding& Binding() { return binding_; }

 private:
  void WriteTyped(const QString& text);
  bool writing_ = false;  // the row shows back what is being typed: the edit keeps its own text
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
  FieldComboBox(dbf::Table& table, const std::string& field, const QStringList& items, bool editable,
                QWidget* parent = nullptr);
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
