/*
 * Shows how the sessions of the connection named by the current conex.dbf row lie in its grid, and
 * lets the user reassign connections, step through further arrangements and edit the row's
 * colours. TDistributionGrid keeps no data of its own: on each paint it asks the panel's callback
 * for the connection number and draws every cell from the model through DistributionCellAt.
 * TFormDistriConex builds the widgets, wires its three buttons, and after a change sizes the grid
 * through SizeGrid, so the grid's fixed size follows the model's rows and columns. Each optional
 * callback in the context is checked before it is called.
 */
#include "dataentry/connection_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "database/connection_rows.h"
#include "database/data_module.h"
#include "database/error_table.h"
#include "database/transfer_fields.h"
#include "frames/connection_distribution.h"
#include "frames/distribution_cell_painter.h"
#include "model/connection_grid.h"
#include "model/connections.h"
#include "model/flexible_arrangement.h"
#include "model/messages.h"
#include "platform/ui/named_component.h"

namespace zuriplan {

TDistributionGrid::TDistributionGrid(const TimetableModel& model,
                                     std::function<std::optional<int>()> connection,
                                     QWidget* parent)
    : QWidget(parent), model_(model), connection_(std::move(connection)) {
  setObjectName("DGConex");
  QFont small = font();
  small.setPixelSize(9);
  setFont(small);
  // Starts at one row and one column until a connection sizes it.
  SetSize(1, 1);
}

void TDistributionGrid::SetSize(int rows, int columns) {
  rows_ = std::max(rows, 0);
  columns_ = std::max(columns, 0);
  // Row 0 is the thin block strip and every other row a full cell. Three rows give 2 + 3 + 2 + 2 *
  // (14 + 2) = 39 pixels of height, and four columns give 2 + 4 * 16 = 66 of width; with no rows
  // only one line remains.
  const int height = rows_ == 0 ? kLine : kLine + kStrip + kLine + (rows_ - 1) * (kCell + kLine);
  setFixedSize(kLine + columns_ * (kCell + kLine), height);
  update();
}

QRect TDistributionGrid::CellRect(int row, int column, bool widened) const {
  const int left = kLine + column * (kCell + kLine);
  // Matches the sums in SetSize: row 0 starts under the top line, and row r from 1 starts 2 + 3 +
  // 2 + (r - 1) * 16 down, so row 1 is at 7 and row 2 at 23.
  const int top = row == 0 ? kLine : kLine + kStrip + kLine + (row - 1) * (kCell + kLine);
  return {left, top, kCell + (widened ? kLine : 0), row == 0 ? kStrip : kCell};
}

void TDistributionGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The grey ground shows through as the lines between cells, and it is all that shows when there
  // is no current connection.
  painter.fillRect(rect(), QColor(128, 128, 128));
  // An empty callback is treated the same as having no connection.
  const std::optional<int> k = connection_ ? connection_() : std::nullopt;
  if (!k) return;
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const DistributionCell cell = DistributionCellAt(model_, *k, row, column);
      PaintDistributionCell(painter, CellRect(row, column, cell.Widened), cell, true);
    }
  }
}

TFormDistriConex::TFormDistriConex(const ConnectionPanelContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
  setObjectName("FormDistriConex");
  auto* layout = new QVBoxLayout(this);
  LabelDistrib =
      NamedComponent<QLabel>(this, "LabelDistrib", QStringLiteral("Distribución de las sesiones "));
  layout->addWidget(LabelDistrib);
  auto* buttons = new QHBoxLayout;
  BActDistribSes =
      NamedComponent<QPushButton>(this, "BActDistribSes", QStringLiteral("Actualizar/Primera"));
  BOtra = NamedComponent<QPushButton>(this, "BOtra", QStringLiteral("Otra combinación"));
  buttons->addWidget(BActDistribSes);
  buttons->addWidget(BOtra);
  layout->addLayout(buttons);
  auto* colour = new QHBoxLayout;
  BColorConex = NamedComponent<QPushButton>(this, "BColorConex", QStringLiteral("Color"));
  Sample.Styled = new ColourShape("ShapeMuestraConex", "LMuestraConex", this);
  Sample.Solid = new ColourShape("ShapeMuestraSolidoConex", "LMuestraSolidoConex", this);
  colour->addWidget(BColorConex);
  colour->addWidget(Sample.Styled);
  colour->addWidget(Sample.Solid);
  layout->addLayout(colour);
  Draw3D8 = NamedComponent<QScrollArea>(this, "Draw3D8");
  Draw3D8->setFrameShape(QFrame::Panel);
  Draw3D8->setFrameShadow(QFrame::Sunken);
  // The grid takes no parent here; setWidget puts it into the scroll area. The lambda lets each
  // paint read whichever row is current at that moment.
  DGConex = new TDistributionGrid(context_.Model, [this] { return CurrentConnection(); });
  Draw3D8->setWidget(DGConex);
  layout->addWidget(Draw3D8, 1);
  connect(BActDistribSes, &QPushButton::clicked, this, [this] { BActDistribSesClick(); });
  connect(BOtra, &QPushButton::clicked, this, [this] { BOtraClick(); });
  connect(BColorConex, &QPushButton::clicked, this, [this] { BColorConexClick(); });
}

std::optional<int> TFormDistriConex::CurrentConnection() const {
  dbf::Table& conex = context_.DataMod.TablaConex;
  // A closed or empty conex table means there is no current connection.
  if (!conex.Active() || conex.IsEmpty()) return std::nullopt;
  return ConnectionNumberIn(conex.FieldByName("ABREV").AsString());
}

void TFormDistriConex::ShowFlexibleLabel(int k) {
  // The label is only set here and never cleared, and only for a flexible connection.
  if (context_.Model.Connections[k].Flexible != 0 && context_.SetFlexLabel)
    context_.SetFlexLabel(context_.Colours.Texts.LoadMessage("SFlexible", "Flexible"));
}

void TFormDistriConex::SizeGrid(int k) {
  const DistributionSize size = DistributionGridSize(context_.Model, k);
  DGConex->SetSize(size.Rows, size.Columns);
  Draw3D8->setVisible(size.Visible);
  DGConex->update();
}

void TFormDistriConex::ShowConnection() {
  const std::optional<int> k = CurrentConnection();
  if (!k) {
    // No connection in the row: no grid of another one stays in view.
    Draw3D8->hide();
    return;
  }
  // Only a flexible connection has further arrangements to step through, so only then is the
  // button shown.
  BOtra->setVisible(context_.Model.Connections[*k].Flexible != 0);
  ShowFlexibleLabel(*k);
  Sample.ShowRow(context_.DataMod.TablaConex);
  SizeGrid(*k);
}

void TFormDistriConex::BActDistribSesClick() {
  TimetableModel& model = context_.Model;
  // Zeroing the arrangement digits puts every connection back on its first arrangement before the
  // error table is reset and the connections are assigned again.
  model.ArrangementDigits.fill(0);
  ResetErrorTable(context_.DataMod, model);
  if (context_.AdjustPanels) context_.AdjustPanels();
  // The result of the assignment is discarded; the panel only redraws after it.
  static_cast<void>(AssignConnections(model, context_.UserHost, context_.Colours.Texts));
  if (const std::optional<int> k = CurrentConnection()) {
    ShowFlexibleLabel(*k);
    SizeGrid(*k);
  }
}

void TFormDistriConex::BOtraClick() {
  const std::optional<int> k = CurrentConnection();
  if (!k) return;
  TimetableModel& model = context_.Model;
  if (NextConnectionArrangement(model, *k) == 0) {
    // Every arrangement was shown, or there is but one: back to the first.
    model.ArrangementDigits.fill(0);
    static_cast<void>(AssignConnections(model, context_.UserHost, context_.Colours.Texts));
    // After the reassignment the grid of k is rebuilt, and that result is discarded too.
    static_cast<void>(BuildConnectionGrid(model, *k, context_.UserHost, context_.Colours.Texts));
  }
  // DGConex reads the model when it paints, so a repaint is enough to show the new arrangement;
  // its size stays as it was.
  DGConex->update();
}

void TFormDistriConex::BColorConexClick() {
  dbf::Table& conex = context_.DataMod.TablaConex;
  if (const std::optional<RowColours> chosen =
          EditRowColours(conex, kConnectionColourCaption, context_.Colours))
    Sample.Show(*chosen);
  // The connection takes the row's colours whatever the dialog's result.
  if (const std::optional<int> k = CurrentConnection()) {
    Connection& connection = context_.Model.Connections[*k];
    // Reads the fields directly rather than taking chosen, so a blank colour field goes through
    // ReadColour and does not keep a fallback the way ReadRowColours would.
    connection.BackgroundColour = ReadColour(conex.FieldByName("COLORFONDO"));
    connection.BackgroundStyle = static_cast<int32_t>(ReadWhole(conex.FieldByName("ESTILOFOND")));
    connection.FontColour = ReadColour(conex.FieldByName("COLORFUENT"));
  }
  // Runs whether or not a connection is current.
  if (context_.RepaintConnectionColours) context_.RepaintConnectionColours();
}

}  // namespace zuriplan
