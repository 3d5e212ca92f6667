// The view "Cambios" of one combination's moves: a small timetable for every teacher, group and
// room the moves touch, its cells coloured by origin and destination. Opened from the chooser
// (browsing the combinations) or by the placement report for the move log of a manual change.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "model/records.h"
#include "shell/combination_chooser_form.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;

namespace zuriplan {

struct Combination;

inline constexpr int kViewTagPlacementReport = 1;
inline constexpr int kViewTagChooser = 2;
inline constexpr int kMaxResourcesShown = 100;
inline constexpr int kOnlyOrigin = -2;

// What the moves of combination do to one cell of a resource: the session moved into it
// (CellMoveState), and whether the cell is an origin or a destination of those moves.
struct CellMove {
  int State = -1;  // the moved session, kOnlyOrigin, or -1
  bool Origin = false;
  bool Destination = false;
};
CellMove CellMoveAt(const TimetableModel& model, const Combination& combination, ResourceKind kind,
                    int resource, int cell);

// The resources of kind that the moves touch, in index order, at most kMaxResourcesShown.
std::vector<int> ResourcesTouched(const TimetableModel& model, const Combination& combination,
                                  ResourceKind kind);

class TFormVerCambios : public QDialog {
  Q_OBJECT

 public:
  // currentCombination is the row shown, shared with the opener; tag tells the opener.
  TFormVerCambios(const CombinationReview& review, int& currentCombination, int tag,
                  QWidget* parent = nullptr);

  void FormCreate();
  void FormActivate();
  // Rebuilds the grids for the current combination.
  void Actualiza();

  void BAnteriorClick();
  void BSiguienteClick();
  void BPrimeraClick();
  void BUltimaClick();

 private:
  void BuildComponents();
  void Browse(int row);
  void AddGrid(ResourceKind kind, int resource);
  QString CellText(ResourceKind kind, int resource, int session) const;
  QTableWidget* NewGrid(QWidget* page) const;

  CombinationReview review_;
  int& current_;
  int tag_;
  std::array<std::vector<QWidget*>, 3> shown_;  // per kind: caption and grid of each resource

  // Components.
  QLabel* LCombinaciones = nullptr;
  QLabel* LNCombinaciones = nullptr;
  QLabel* LActual = nullptr;
  QLabel* LNActual = nullptr;
  QTabWidget* PageControl = nullptr;
  std::array<QScrollArea*, 3> ScrollBoxes{};  // teachers, groups, rooms
  QPushButton* BPoner = nullptr;
  QPushButton* BNoPoner = nullptr;
  QPushButton* BAlto = nullptr;
  QPushButton* BPonerDesplazadas = nullptr;
  QPushButton* BAnterior = nullptr;
  QPushButton* BSiguiente = nullptr;
  QPushButton* BPrimera = nullptr;
  QPushButton* BUltima = nullptr;
};

}  // namespace zuriplan
