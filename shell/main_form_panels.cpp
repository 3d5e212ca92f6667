// The docking panels and their sizes, the ready layouts, and the grid font.
#include <QComboBox>
#include <QFontComboBox>
#include <QHeaderView>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/report/qt_font.h"
#include "platform/ui/splitter_panes.h"
#include "platform/ui/status_line.h"
#include "shell/main_form.h"

namespace zuriplan {
namespace {

constexpr int kSplitterWidth = 6;
// The data panel keeps this much of the window's width beside the info panel.
constexpr int kDataPanelWidth = 700;
// The error list of the data-entry frame counts as closed within this much of the frame's
// bottom, and opens this high.
constexpr int kClosedErrorListMargin = 50;
constexpr int kOpenErrorListHeight = 150;
// "Ver solo Solución" leaves the data panel this high.
constexpr int kSolutionOnlyMargin = 80;

// The grids of the data-entry frame and of a solution frame that show the grid font.
constexpr const char* kDataFrameGrids[] = {"DBGridNomAsg",   "DBGridAsigProf", "DBGridAsigGrup",
                                           "DBGridAsigAula", "DBGridAsig",     "DBGridAsigDeProf",
                                           "DBGridConex"};
constexpr const char* kSolutionFrameGrids[] = {
    "DBGridSinColocar", "DBGridColocadas", "DBGridFijas",   "DBGridMarcadas", "DBGridReasig",
    "DBGridNoProhib",   "DBGridNoPref",    "DBGridNoAlter", "DBGridInfoProf", "DBGridProfDisp"};

QWidget* NewPanel(const char* name, QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  return panel;
}

QSplitter* NewSplitter(const char* name, Qt::Orientation orientation, QWidget* parent) {
  auto* splitter = new QSplitter(orientation, parent);
  splitter->setObjectName(name);
  splitter->setHandleWidth(kSplitterWidth);
  return splitter;
}

// The font of a grid's cells and of its titles.
void SetGridFont(QWidget* frame, const char* grid, const QFont& font) {
  auto* widget = frame->findChild<QWidget*>(grid);
  if (widget == nullptr) return;
  widget->setFont(font);
  if (auto* table = qobject_cast<QTableView*>(widget)) table->horizontalHeader()->setFont(font);
}

}  // namespace

void TMainForm::BuildPanels() {
  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setCentralWidget(client);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(126, 148, 172));
  setPalette(colours);

  SpeedBarInicio = new QWidget(client);
  SpeedBarInicio->setObjectName("SpeedBarInicio");
  layout->addWidget(SpeedBarInicio);

  SplitVert = NewSplitter("SplitVert", Qt::Horizontal, client);
  Panel1 = NewPanel("Panel1", SplitVert);
  SplitHor = NewSplitter("SplitHor", Qt::Vertical, Panel1);
  Panel1->layout()->addWidget(SplitHor);
  PanelDat = NewPanel("PanelDat", SplitHor);
  PanelSol = NewPanel("PanelSol", SplitHor);
  PanelInfo = NewPanel("PanelInfo", SplitVert);
  SplitHor->addWidget(PanelDat);
  SplitHor->addWidget(PanelSol);
  SplitVert->addWidget(Panel1);
  SplitVert->addWidget(PanelInfo);
  // The frames give their room to the info panel and to one another, down to nothing: what they
  // cannot show is cut, and the window never grows past the screen nor keeps a layout from
  // giving the sizes it asks for.
  for (QWidget* frames : {Panel1, PanelDat, PanelSol}) frames->setMinimumSize(1, 1);
  // The data panel takes whatever the window gains or loses; the others keep their sizes.
  SplitHor->setStretchFactor(0, 1);
  SplitHor->setStretchFactor(1, 0);
  SplitVert->setStretchFactor(0, 1);
  SplitVert->setStretchFactor(1, 0);
  layout->addWidget(SplitVert, 1);
  connect(SplitHor, &QSplitter::splitterMoved, this, &TMainForm::SplitHorMoved);
  connect(SplitVert, &QSplitter::splitterMoved, this, &TMainForm::SplitVertMoved);

  statusLine_ = new StatusLine(this);
  setStatusBar(statusLine_);
}

int TMainForm::SolutionPanelSize() const { return LastPaneSize(SplitHor); }

int TMainForm::InfoPanelSize() const { return LastPaneSize(SplitVert); }

void TMainForm::SetSolutionPanelSize(int height) { SetLastPaneSize(SplitHor, height); }

void TMainForm::SetInfoPanelSize(int width) { SetLastPaneSize(SplitVert, width); }

void TMainForm::AdjustPanels() {
  if (!dataFrame_) return;
  auto* errorList = dataFrame_->findChild<QSplitter*>("SplitErrores");
  const int frameHeight = dataFrame_->height();
  if (model_.Flags.ErrorsFound != 0) {
    settings_.SolutionPanelHeight = 0;
    SetSolutionPanelSize(0);
    if (errorList != nullptr && FirstPaneSize(errorList) > frameHeight - kClosedErrorListMargin)
      SetFirstPaneSize(errorList, frameHeight - kOpenErrorListHeight);
  } else {
    settings_.SolutionPanelHeight = settings_.SolutionPanelRestoreHeight;
    SetSolutionPanelSize(settings_.SolutionPanelHeight);
    if (errorList != nullptr) SetFirstPaneSize(errorList, frameHeight);
  }
}

void TMainForm::ApplyPanelLayout(int solutionPanelHeight) {
  settings_.InfoPanelWidth = std::max(0, width() - kDataPanelWidth);
  settings_.SolutionPanelHeight = std::max(0, solutionPanelHeight);
  settings_.SolutionPanelRestoreHeight = settings_.SolutionPanelHeight;
  SetInfoPanelSize(settings_.InfoPanelWidth);
  SetSolutionPanelSize(settings_.SolutionPanelHeight);
}

void TMainForm::ApplyDataAndSolutionLayout() {
  ApplyPanelLayout((height() - PanelSBAbrir->height()) / 2);
}

void TMainForm::ShowPanelLayout(PanelLayout layout) {
  if (layout == PanelLayout::DataAndSolution) ApplyDataAndSolutionLayout();
  if (layout == PanelLayout::DataOnly) ApplyPanelLayout(0);
  // The solution alone makes no sense while the data have errors.
  if (layout == PanelLayout::SolutionOnly && model_.Flags.ErrorsFound == 0)
    ApplyPanelLayout(height() - PanelSBAbrir->height() - kSolutionOnlyMargin);
}

void TMainForm::SplitHorMoved() {
  settings_.SolutionPanelHeight = SolutionPanelSize();
  if (model_.Flags.ErrorsFound == 0)
    settings_.SolutionPanelRestoreHeight = settings_.SolutionPanelHeight;
}

void TMainForm::SplitVertMoved() { settings_.InfoPanelWidth = InfoPanelSize(); }

void TMainForm::ApplyGridFont() {
  const QFont font = ToQFont(settings_.GridFont);
  if (dataFrame_) {
    for (const char* grid : kDataFrameGrids) SetGridFont(dataFrame_, grid, font);
    if (auto* memo = dataFrame_->findChild<QWidget*>("MemoComent")) memo->setFont(font);
  }
  if (MarcoSoluc() != nullptr)
    for (const char* grid : kSolutionFrameGrids)
      SetGridFont(SolutionFrameWidget(currentSolutionSlot_), grid, font);
}

void TMainForm::ShowGridFontInBoxes() {
  const QSignalBlocker nameBlocker(OvcFontComboBox);
  const QSignalBlocker sizeBlocker(OvcComboSizeFontBox);
  OvcFontComboBox->setCurrentFont(ToQFont(settings_.GridFont));
  OvcComboSizeFontBox->setEditText(QString::number(settings_.GridFont.Size));
  FitFontBoxToName();
}

void TMainForm::FitFontBoxToName() {
  QStyleOptionComboBox option;
  option.initFrom(OvcFontComboBox);
  option.editable = OvcFontComboBox->isEditable();
  const QFontMetrics metrics = OvcFontComboBox->fontMetrics();
  // The box's line edit keeps a margin of its own on each side of the text.
  constexpr int kEditMargins = 8;
  const QSize name(metrics.horizontalAdvance(OvcFontComboBox->currentText()) + kEditMargins,
                   metrics.height());
  OvcFontComboBox->setFixedWidth(
      OvcFontComboBox->style()
          ->sizeFromContents(QStyle::CT_ComboBox, &option, name, OvcFontComboBox)
          .width());
}

void TMainForm::OvcFontComboBoxChange() {
  settings_.GridFont.Name = OvcFontComboBox->currentFont().family().toStdString();
  FitFontBoxToName();
  ApplyGridFont();
}

void TMainForm::OvcComboSizeFontBoxChange() {
  bool isNumber = false;
  const int size = OvcComboSizeFontBox->currentText().trimmed().toInt(&isNumber);
  if (isNumber && size > 0) settings_.GridFont.Size = size;
  ApplyGridFont();
}

}  // namespace zuriplan
