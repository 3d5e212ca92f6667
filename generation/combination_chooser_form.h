// The chooser "Cambios" of advanced generation with "Mostrar Cambios" on: the recorded
// combinations of a ring, best score first, one at a time with its figures and the blocks it
// moves; the user applies one, goes on without any, or stops the run.
#pragma once

#include <QDialog>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include "model/combination.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zuriplan {

class Host;
class Messages;
class TimetableModel;
struct Settings;

// What the review of combinations works with. The functions must be set.
struct CombinationReview {
  TimetableModel& Model;
  const Settings& ProgramSettings;  // the day names
  Host& UserHost;
  const Messages& Texts;
  std::function<void()> SaveCurrentState;   // the main window's "Salvar &estado actual"
  std::function<void(QWidget&)> Translate;  // with the open language file
  std::function<int(QDialog&)> Exec;        // shows a dialog modally, returns its result
  QWidget* Owner = nullptr;
};

// The modal results of the chooser and of the view of its moves.
enum CombinationResult : int {
  kResultApply = 1,      // "&Poner"
  kResultClosed = 2,     // "&No poner" in the view
  kResultStop = 3,       // "&Parar", "&Alto"
  kResultSkip = 7,       // "&No Poner"
  kResultStateSaved = 8  // "Salvar &estado actual"
};

// Shows the chooser for the model's combinations. Returns the row to apply, -1 to apply none and
// go on (also after a saved state: the user chose nothing), -2 to stop the run.
int ChooseCombinationDialog(const CombinationReview& review);

// A Windows-1252 field of a record as shown on screen.
QString Cp1252FieldText(const char* field, std::size_t size);

// Calls visit(move) for each move of a ring in combination, in order: a cell-text move is passed
// over and a session of -1 ends the log.
template <class Visit>
void ForEachRingMove(const Combination& combination, Visit&& visit) {
  constexpr int kLogEnd = -1;
  constexpr int kCellTextMove = 20000;
  const int moves = std::clamp(combination.MoveCount, 0, kCombinationMoves);
  for (int m = 0; m < moves; ++m) {
    const CombinationMove& move = combination.Moves[m];
    if (move.Session == kLogEnd) return;
    if (move.Session != kCellTextMove) visit(move);
  }
}

// The text of a cell in the chooser's origin and destination columns: the day's name and, in
// parentheses, the hour "%1.1f", so that the first half-hour of a day shows 1.0. Empty for a
// negative cell.
QString MoveCellText(const TimetableModel& model, const Settings& settings, int cell);

class TFormCambios : public QDialog {
  Q_OBJECT

 public:
  TFormCambios(const CombinationReview& review, QWidget* parent = nullptr);

  // After translation: keeps the counters' captions, writes the header row and shows row 0.
  void FormCreate();
  // Fills the figures and the grid for the current row.
  void ShowCombination();
  int CurrentCombination() const { return current_; }

  void BAnteriorClick();
  void BSiguienteClick();
  void BPrimeraClick();
  void BUltimaClick();
  // Opens the view of the current combination's moves; its "&Poner" and "&Alto" close the
  // chooser with their results, its "&No poner" returns here.
  void BVerCambiosClick();
  void BSalvarEstadoClick();

 private:
  void BuildComponents();
  void ShowRow(int k);
  // The columns at their laid-out widths, wider where a text needs it; the grid as wide as
  // they are, so that no column needs scrolling sideways.
  void FitColumns();
  void FillMoveRows();
  void AddBlockRow(int member, int origin, int destination);

  CombinationReview review_;
  int current_ = 0;
  int nextRow_ = 1;
  QString combinationsCaption_;
  QString currentCaption_;

  // Components.
  QLabel* LCombinaciones = nullptr;
  QLabel* LActual = nullptr;
  QLabel* labValor = nullptr;
  QLabel* labHuecosp = nullptr;
  QLabel* labHuecospm = nullptr;
  QLabel* labxp = nullptr;
  QLabel* labpp = nullptr;
  QLabel* labAlter = nullptr;
  QLabel* labPonder = nullptr;
  QTableWidget* StringGridCambios = nullptr;
  QPushButton* BAnterior = nullptr;
  QPushButton* BSiguiente = nullptr;
  QPushButton* BPrimera = nullptr;
  QPushButton* BUltima = nullptr;
  QPushButton* BVerCambios = nullptr;
  QPushButton* BPoner = nullptr;
  QPushButton* BNoPoner = nullptr;
  QPushButton* BParar = nullptr;
  QPushButton* BSalvarEstado = nullptr;
};

}  // namespace zuriplan
