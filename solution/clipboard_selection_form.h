// The selection dialog "Selección" of the clipboard copy: which timetables, with which headings
// and markers. Its caption and the department box follow the frame's page.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/numbered_kinds.h"
#include "solution/clipboard_text.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zuriplan {

class TFormSelecClip : public QDialog {
  Q_OBJECT

 public:
  // departments: the department box's choices (UTF-8), shown on the teacher pages only.
  TFormSelecClip(SolutionView view, const std::vector<std::string>& departments,
                 QWidget* parent = nullptr);

  // The values as the copy reads them; texts in Windows-1252.
  ClipboardSelection Selection() const;

  // Checking the markers unchecks the identifier and both headings.
  void CBMarcasClick();

  // The caption without the page's suffix, as the language file holds it.
  static QString BaseCaption();
  // After translation: the translated caption followed by the page's suffix.
  void KeepPageSuffix();

  QCheckBox* CBHorActual = nullptr;
  QLabel* LDesde = nullptr;
  QLineEdit* EdDesde = nullptr;
  QLabel* Lhasta = nullptr;
  QLineEdit* EdHasta = nullptr;
  QLabel* LAbrev = nullptr;
  QLineEdit* EdAbrevHorarios = nullptr;
  QLabel* LDepart = nullptr;
  QComboBox* EdDepart = nullptr;
  QCheckBox* CBMarcas = nullptr;
  QCheckBox* CBIdent = nullptr;
  QCheckBox* CBDias = nullptr;
  QCheckBox* CBHoras = nullptr;
  QLabel* LTexto = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

 private:
  SolutionView view_;
};

// Asks the selection in a fresh translated TFormSelecClip; nothing when it was cancelled.
class ClipboardSelectionDialogs {
 public:
  ClipboardSelectionDialogs(QWidget* owner, std::function<void(QWidget&)> translate,
                            std::function<int(QDialog&)> exec)
      : owner_(owner), translate_(std::move(translate)), exec_(std::move(exec)) {}
  std::optional<ClipboardSelection> Ask(SolutionView view,
                                        const std::vector<std::string>& departments);

 private:
  QWidget* owner_;
  std::function<void(QWidget&)> translate_;
  std::function<int(QDialog&)> exec_;
};

}  // namespace zuriplan
