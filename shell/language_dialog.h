// The language dialog "Cambio de idioma": switches the interface language and edits any section
// of the current language file line by line. Edits reach the file only through SaveAndApply: on
// a change of section, on a change of language and on "&Salir"; closing the window otherwise
// writes nothing.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zuriplan {

class LanguageDialogOwner;

class TFormCambioIdioma2 : public QDialog {
  Q_OBJECT

 public:
  explicit TFormCambioIdioma2(LanguageDialogOwner& owner, QWidget* parent = nullptr);

  // Writes the edited lines into CurrentSection of the current language file, then shows this
  // dialog, every open screen, the message-box captions, the day names and the timetable
  // headings in the language as the file now says. False when the write failed (shown).
  [[nodiscard]] bool SaveAndApply();
  // TranslateForm of the dialog itself, then the editor's column titles and the name of the
  // current language, which come from the settings and the messages, not from the dialog's own
  // section. Run right after creation and by every SaveAndApply.
  void ApplyLanguage();

  void ComboBoxSeccionesChange();
  void ComboBoxIdiomasChange();
  void BRecuperarClick();
  void BSalirClick();

  const QString& CurrentSection() const { return currentSection_; }

 private:
  void BuildComponents();
  void ShowLanguageTexts();
  void ShowSections();
  void ClearEditor();

  LanguageDialogOwner& owner_;
  QString currentSection_;  // shown in the editor; empty until a section is chosen

  // Components.
  QLabel* LabIdiomaActual = nullptr;
  QLabel* labIdioma = nullptr;
  QComboBox* ComboBoxIdiomas = nullptr;
  QComboBox* ComboBoxSecciones = nullptr;
  QPushButton* BRecuperar = nullptr;
  QPushButton* BSalir = nullptr;
  QTableWidget* ValueListEditor1 = nullptr;
};

// Creates the dialog with the main window as parent, translates it and shows it modally.
void ShowLanguageDialog(LanguageDialogOwner& owner, QWidget* mainWindow);

}  // namespace zuriplan
