// "DGConex": the distribution of a session's line or connection as coloured cells, one bar per
// multi-unit session (a cell that goes on is drawn over the grid line to its right).
#pragma once

#include <QWidget>
#include <functional>

#include "solution/session_distribution.h"

namespace zuriplan {

class DistributionGrid : public QWidget {
  Q_OBJECT

 public:
  explicit DistributionGrid(QWidget* parent = nullptr);

  // Cells of width x height pixels, grid lines 2 pixels; the strip row's own height.
  void SetCellSize(int width, int height) {
    cellWidth_ = width;
    cellHeight_ = height;
  }
  void SetDistribution(SessionDistribution distribution, int firstRowHeight);
  const SessionDistribution& Distribution() const { return distribution_; }
  // Draws the first two letters of each line's subject in the cells.
  void SetShowSubjects(bool on) { showSubjects_ = on; }
  int FirstRowHeight() const { return firstRowHeight_; }

  std::function<void(int row, int column)> OnSelectCell;
  std::function<void()> OnDoubleClick;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool CellAt(QPoint position, int& row, int& column) const;
  int RowTop(int row) const;
  int RowHeight(int row) const { return row == 0 ? firstRowHeight_ : cellHeight_; }

  SessionDistribution distribution_;
  int cellWidth_ = 9;
  int cellHeight_ = 9;
  int firstRowHeight_ = 9;
  bool showSubjects_ = false;
};

}  // namespace zuriplan
