// The colour dialog "Color de la asignatura en el horario": a subject name's or a connection's
// background colour, text colour and fill style (the style only when printing). A caller sets
// BackColour, TextColour and FillStyle, runs the dialog modally and reads them back after OK.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

#include "dataentry/colour_choices.h"
#include "dataentry/colour_sample.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace zuriplan {

class Messages;

// The standard colour chooser opened on a colour: the colour confirmed, or nothing.
using ColourChooser = std::function<std::optional<int32_t>(int32_t initial)>;

class TFormColor : public QDialog {
  Q_OBJECT

 public:
  TFormColor(const Messages& texts, ColourChooser chooser, QWidget* parent = nullptr);

  // In and out.
  int32_t BackColour = 0xFFFFFF;
  int32_t TextColour = 0x000000;
  int32_t FillStyle = 0;

  // --- Handlers.
  // The sample, the lists and the style box take the fields' values; the style texts are
  // translated anew.
  void FormActivate();
  void fcColorListFondoDblClick();
  void fcColorListLetraDblClick();
  void ComboBoxEstiloChange();
  // The standard chooser on the background colour; a confirmed colour becomes the background.
  void BOtrosColoresClick();

  QListWidget* fcColorListFondo = nullptr;
  QListWidget* fcColorListLetra = nullptr;
  QComboBox* ComboBoxEstilo = nullptr;
  ColourSample Sample;
  QPushButton* BOtrosColores = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BCancelar = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const Messages& texts_;
  ColourChooser chooser_;
};

// The standard colour dialog, run through the given function so that no test waits on it.
ColourChooser StandardColourChooser(std::function<int(QDialog&)> exec);

}  // namespace zuriplan
