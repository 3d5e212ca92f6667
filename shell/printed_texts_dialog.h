// The printed-texts dialog: the words and day names printed on timetables and the rows of the
// hour table. It edits copies; OK writes the words and day names into the language file and puts
// every text into the settings, closing the window any other way changes nothing.
#pragma once

#include <QDialog>

#include "shell/printed_texts_dialog_fields.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zuriplan {

class LanguageDialogOwner;

class TFormCambioIdioma : public QDialog {
  Q_OBJECT

 public:
  // With halfHourMode off only the first half of each hour is shown.
  TFormCambioIdioma(LanguageDialogOwner& owner, bool halfHourMode, QWidget* parent = nullptr);

  // Applies the edits (printed_texts_dialog_fields.h) and closes as accepted; a failure is shown
  // and the dialog stays open.
  void BOKClick();

 private:
  void BuildComponents();
  QLineEdit* AddWordEdit(QFormLayout* layout, const char* name, const char* labelName,
                         const char* caption, QLabel*& label);
  QTableWidget* AddTable(const char* name, int rows, const QStringList& titles);
  void ShowTexts(const PrintedTexts& texts, bool halfHourMode);
  PrintedTexts EditedTexts() const;

  LanguageDialogOwner& owner_;

  // Components.
  QLabel* LabHorario = nullptr;
  QLabel* LabProf = nullptr;
  QLabel* LabGrup = nullptr;
  QLabel* LabAula = nullptr;
  QLineEdit* EdHorario = nullptr;
  QLineEdit* EdProf = nullptr;
  QLineEdit* EdGrup = nullptr;
  QLineEdit* EdAula = nullptr;
  QLabel* LabDias = nullptr;
  QLabel* LabHoras = nullptr;
  QTableWidget* OvcTableDias = nullptr;
  QTableWidget* OvcTableHoras = nullptr;
  QPushButton* BOK = nullptr;
};

// Creates the dialog with the main window as parent, translates it and shows it modally.
void ShowPrintedTextsDialog(LanguageDialogOwner& owner, bool halfHourMode, QWidget* mainWindow);

}  // namespace zuriplan
