// The view "Cambios" of one combination's moves: a small timetable for every teacher, group and
// room the moves touch, its cells coloured by origin and destination. Opened from the chooser
// (browsing the combinations) or by the placement report for the move log of a manual change.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "generation/combination_chooser_form.h"
#include "model/records.h"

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

// What one half-hour cell of a resource's grid in the view shows: the availability code for the
// strip, the text beside it, the session shown (-1 for none) and its move colouring.
struct ViewCell {
  char Code = '.';
  QString Text;
  int Session = -1;
  CellMove Move;
};
ViewCell ViewCellAt(const TimetableModel& model, const Combination& combination, ResourceKind kind,
                    int resource, int cell);

// Whether the lower half-hour of a grid cell draws its own content rather than continuing the
// upper one: another ring (not the same assignment lines) or a cell text.
bool LowerHalfOwnContent(const TimetableModel& model, const ViewCell& upper, const ViewCell& lower,
                         int upperCell);

// Grids that fit on one line of a page of pageWidth pixels; never less than one.
int GridsPerLine(int pageWidth, int gridWidth);

// Item roles the view's cell painter reads besides the text and background of the upper half.
inline constexpr int kRoleCode = Qt::UserRole;
inline constexpr int kRoleLowerShown =
    Qt::UserRole + 1;  // bool: the lower half has its own content
inline constexpr int kRoleLowerText = Qt::UserRole + 2;
inline constexpr int kRoleLowerCode = Qt::UserRole + 3;
inline constexpr int kRoleLowerColour = Qt::UserRole + 4;
inline constexpr int kRoleLowerSession = Qt::UserRole + 5;  // bool: draws the line across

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
  // Places the grids of each page, as many per line as the page's width takes.
  void FormResize();

 private:
  void BuildComponents();
  void Browse(int row);
  void AddGrid(ResourceKind kind, int resource);
  QTableWidget* NewGrid(QWidget* page) const;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

  CombinationReview review_;
  int& current_;
  int tag_;
  int gridWidth_ = 0;
  int gridHeight_ = 0;
  int rowHeight_ = 12;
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

// Shows the changes of the combinations from currentCombination, translated and modal, for the
// opener that tag names; its result once closed. currentCombination follows the rows browsed.
int ShowCombinationChanges(const CombinationReview& review, int& currentCombination, int tag,
                           QWidget* parent);

}  // namespace zuriplan
