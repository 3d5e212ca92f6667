// A look-up box: an editable box holding a key of a list table (a 4-character ABREV unless set
// otherwise), with a drop-down of the list's rows and a button to the search dialog. Bound to
// a field it sets what is typed when it is left, on Enter, when the row is posted or left, or
// when a command ends the edit first, and a key picked from the list or the search dialog at
// once; Escape takes back what was typed. Unbound it just holds its text.
// Typed text is kept as typed, whether the list has it or not (patterns such as "*",
// departments, phrases). The drop-down opens on the row of the key held, or on no row, and
// Return over no highlighted row just closes it.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "platform/dbf/table.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/lookup_search_dialog.h"
#include "platform/ui/pending_edit.h"

class QComboBox;
class QToolButton;

namespace zuriplan {

class LookupCombo : public QWidget, public PendingEdit {
  Q_OBJECT
  // The box's text, as an in-grid editor hands it over.
  Q_PROPERTY(QString text READ Text WRITE SetText USER true)

 public:
  LookupCombo(dbf::Table& list, LookupSettings settings, const DialogTexts& texts,
              ExecDialogFunction exec, QWidget* parent = nullptr);
  ~LookupCombo() override;

  // Binds the box to a field of a table: it shows the current row's value and writes changes.
  void Bind(dbf::Table& table, const std::string& field);
  // The table the box writes; null when it is bound to none.
  dbf::Table* BoundTable() const;

  QString Text() const;
  void SetText(const QString& text);
  // The user changed the text since it was last set or written.
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  void SetCaption(const std::string& caption) { settings_.Caption = caption; }

  // Opens the search dialog on the list; OK puts the chosen key into the box.
  void OpenSearchDialog();
  // The search dialog the button opens, on the box's key.
  std::unique_ptr<LookupSearchDialog> SearchDialog();
  void EndPendingEdit() override { Leave(); }

  QComboBox* Box() const { return box_; }
  QToolButton* SearchButton() const { return searchButton_; }

 signals:
  void Changed();
  void DroppedDown();
  void Exited();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillList();
  void UserChanged(const QString& text);
  void Leave();

  dbf::Table& list_;
  LookupSettings settings_;
  const DialogTexts& texts_;
  ExecDialogFunction exec_;
  QComboBox* box_;
  QToolButton* searchButton_;
  std::unique_ptr<FieldBinding> binding_;
  bool modified_ = false;
  bool writing_ = false;  // the row shows back what is being set
};

}  // namespace zuriplan
