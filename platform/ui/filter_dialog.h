// The filter dialog of a grid: one criterion per field, by value (the text may join values
// with "or" and "and", "null" for a blank field, "%" for any run of characters; matched whole,
// at the start or anywhere, with or without letter case) or by range (from and to, each
// emptied by its "Vaciar" button). The field list shows all fields or those with criteria,
// alphabetically or in field order. OK hands the criteria back; the caller applies them.
#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "platform/dbf/row_filter.h"
#include "platform/dbf/table.h"
#include "platform/ui/dialog_texts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace zuriplan {

struct FilterDialogSettings {
  std::string Caption{};       // UTF-8, such as "Filtrar asignaturas"
  std::string DefaultField{};  // the field selected at first when no criterion is set
  dbf::TextMatch DefaultMatch = dbf::TextMatch::Start;
  bool Alphabetic = false;  // the fields in alphabetical order rather than field order
};

class FilterDialog : public QDialog {
  Q_OBJECT

 public:
  FilterDialog(const dbf::Table& table, std::vector<dbf::FilterCriterion> criteria,
               FilterDialogSettings settings, const DialogTexts& texts, QWidget* parent = nullptr);

  // The criteria that select something, in field order; empty when none is left.
  std::vector<dbf::FilterCriterion> Criteria() const;

  // --- What the user does, for the handlers and tests.
  void SelectField(const std::string& field);
  std::string SelectedField() const;
  void ShowSearchedFieldsOnly(bool searched);
  void SetAlphabetic(bool alphabetic);
  std::vector<std::string> ListedFields() const;
  void SetByRange(bool byRange);
  void SetMatch(dbf::TextMatch match);
  void ClearValue();  // "Limpiar": the selected field's criterion
  void NewSearch();   // "Otra búsqueda": every criterion
  QString SummaryText() const;

  QLineEdit* ValueEdit() const { return value_; }
  QLineEdit* FromEdit() const { return from_; }
  QLineEdit* ToEdit() const { return to_; }
  QCheckBox* CaseSensitiveBox() const { return caseSensitive_; }
  QPushButton* ClearFromButton() const { return clearFrom_; }
  QPushButton* ClearToButton() const { return clearTo_; }

 private:
  void BuildLayout(const DialogTexts& texts);
  void FillFieldList();
  void ShowCriterion();
  void StoreCriterion();
  dbf::FilterCriterion& Current();
  static bool Selects(const dbf::FilterCriterion& criterion);

  std::vector<std::string> fieldOrder_;
  std::map<std::string, int> widths_;                     // by field name
  std::map<std::string, dbf::FilterCriterion> criteria_;  // by field name
  FilterDialogSettings settings_;
  std::string selected_;
  bool loading_ = false;

  QListWidget* fields_ = nullptr;
  QRadioButton* allFields_ = nullptr;
  QRadioButton* searchedFields_ = nullptr;
  QRadioButton* alphabetic_ = nullptr;
  QRadioButton* logical_ = nullptr;
  QRadioButton* byValue_ = nullptr;
  QRadioButton* byRange_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QLineEdit* value_ = nullptr;
  QRadioButton* matchExact_ = nullptr;
  QRadioButton* matchStart_ = nullptr;
  QRadioButton* matchAny_ = nullptr;
  QCheckBox* caseSensitive_ = nullptr;
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  QPushButton* clearFrom_ = nullptr;
  QPushButton* clearTo_ = nullptr;
  QPlainTextEdit* summary_ = nullptr;
};

}  // namespace zuriplan
