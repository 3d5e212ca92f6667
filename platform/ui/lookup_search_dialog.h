// The search dialog of a look-up: the rows of a list table in the columns chosen, ordered by
// the column that "Buscar por" names (through its index), an incremental search in that column
// ignoring letter case, and OK giving the chosen row's key. A column is headed, and named in
// "Buscar por", by the label its field has in the list (the list's display title), else by
// the field's name.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "platform/dbf/table.h"
#include "platform/ui/dialog_texts.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace zuriplan {

struct LookupColumn {
  std::string Field;
  int Width = 0;  // characters; 0: the field's width
};

// What a look-up offers from its list table. The defaults are those of the subject names,
// teachers and rooms; groups show ABREV, TURNO, NIVEL, CURSO and GRUPO.
struct LookupSettings {
  std::string KeyField = "ABREV";
  int KeyLength = 4;
  std::vector<LookupColumn> Columns = {{"ABREV", 4}, {"NOMBRE", 40}};
  std::string Caption{};  // UTF-8, such as the text of "SListaProf"
  std::string Name{};     // the dialog's component name, such as "wwSearchDialogProf"
};

// What a look-up of the group list offers.
LookupSettings GroupLookupSettings();

class LookupSearchDialog : public QDialog {
  Q_OBJECT

 public:
  LookupSearchDialog(dbf::Table& list, const LookupSettings& settings, const DialogTexts& texts,
                     QWidget* parent = nullptr);

  // Orders the rows by a column (a field of the settings' columns) and searches in it.
  void SetSearchField(const std::string& field);
  // The field of the column the rows are ordered by.
  std::string SearchField() const;
  void SetSearchText(const QString& text);
  // Puts the current row on the row whose key is key, when there is one.
  void SelectKey(const QString& key);
  // The key of the current row; empty when there is none.
  QString ChosenKey() const;

  // The list table it shows.
  const dbf::Table& List() const { return list_; }
  QComboBox* SearchBy() const { return searchBy_; }
  QLineEdit* SearchText() const { return searchText_; }
  QTableWidget* Rows() const { return rows_; }

 private:
  void SetColumns();
  void FillRows();
  int ColumnCharacters(const LookupColumn& column) const;
  void DeclareSearchWidth();
  void Search();

  dbf::Table& list_;
  LookupSettings settings_;
  QLabel* searchByLabel_;
  QComboBox* searchBy_;
  QLabel* searchTextLabel_;
  QLineEdit* searchText_;
  QTableWidget* rows_;
};

}  // namespace zuriplan
