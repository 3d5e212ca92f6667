// The connection-distribution panel of the info panel: how the sessions of the current
// connection (the current row of conex.dbf) lie in its grid, its further arrangements when it is
// flexible, and its colours.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "dataentry/row_colour_edit.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace zuriplan {

class Host;
class TDataMod;
class TimetableModel;

// What the panel works over and asks of the data-entry frame; every member must outlive it.
struct ConnectionPanelContext {
  TimetableModel& Model;
  TDataMod& DataMod;
  Host& UserHost;
  const ColourDialogServices& Colours;
  // The frame's label LFlex.
  std::function<void(const std::string& text)> SetFlexLabel;
  std::function<void()> AdjustPanels;
  // What shows the connections' colours: the frame's grid DBGridConex and the timetables.
  std::function<void()> RepaintConnectionColours;
};

// DGConex: cells of 14 x 14 pixels between lines of 2, a block strip of 3 pixels on top.
class TDistributionGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCell = 14;
  static constexpr int kLine = 2;
  static constexpr int kStrip = 3;

  TDistributionGrid(const TimetableModel& model, std::function<std::optional<int>()> connection,
                    QWidget* parent = nullptr);
  void SetSize(int rows, int columns);
  int RowCount() const { return rows_; }
  int ColumnCount() const { return columns_; }
  // The rectangle of a cell as drawn, a widened cell over the line to its right.
  QRect CellRect(int row, int column, bool widened) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TimetableModel& model_;
  std::function<std::optional<int>()> connection_;
  int rows_ = 0;
  int columns_ = 0;
};

class TFormDistriConex : public QWidget {
  Q_OBJECT

 public:
  TFormDistriConex(const ConnectionPanelContext& context, QWidget* parent = nullptr);

  // The current connection row shown: buttons, flexible label, samples and the grid's size.
  void ShowConnection();
  // The connection number the current conex.dbf row's ABREV holds; none when empty or not 1..999.
  std::optional<int> CurrentConnection() const;

  void BActDistribSesClick();
  void BOtraClick();
  void BColorConexClick();

  QLabel* LabelDistrib = nullptr;
  QPushButton* BActDistribSes = nullptr;
  QPushButton* BOtra = nullptr;
  QPushButton* BColorConex = nullptr;
  ColourSample Sample;
  QScrollArea* Draw3D8 = nullptr;
  TDistributionGrid* DGConex = nullptr;

 private:
  // The grid sized for connection k, shown unless it is empty, and repainted.
  void SizeGrid(int k);
  void ShowFlexibleLabel(int k);

  const ConnectionPanelContext context_;
};

}  // namespace zuriplan
