// The preference summary tab: four abbreviation patterns, a button per kind of count, and the
// day-by-hour grid of usable and forbidden half-hours.
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dataentry/data_entry_frame.h"
#include "dataentry/data_entry_window.h"
#include "frames/side_panels.h"
#include "platform/report/qt_font.h"
#include "platform/ui/leave_by_ctrl_tab.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/tag.h"

namespace zuriplan {
namespace {

// List is a pointer to member, so one descriptor picks its table out of whichever TDataMod the
// frame holds.
struct PatternBox {
  const char* Name;
  dbf::Table TDataMod::*List;
  bool WithNames;  // the list has a NOMBRE to show beside the key
};

// The order counts: BResPrefClick reads boxes 0 to 3 as subject, group, teacher and room.
constexpr PatternBox kPatternBoxes[] = {
    {"wwDBLookupComboDlgNomAsg1", &TDataMod::TablaNomAsgList, true},
    {"wwDBLookupComboDlgGrupos1", &TDataMod::TablaGrupList, false},
    {"wwDBLookupComboDlgProfes1", &TDataMod::TablaProfList, true},
    {"wwDBLookupComboDlgAulas1", &TDataMod::TablaAulaList, true},
};

struct KindButton {
  const char* Name;
  const char* Caption;
  int Tag;
};

// Each Tag goes unchanged to BuildPrefSummary, which clamps it to 1..4.
constexpr KindButton kKindButtons[] = {{"BPrefAsig", "Asignaturas", 1},
                                       {"BPrefGrup", "Grupos", 2},
                                       {"BPrefProf", "Profesores", 3},
                                       {"BPrefAula", "Aulas", 4}};

const QColor kHeadingColour(0xC0, 0xC0, 0xC0);

}  // namespace

// patternBoxes_ is filled in the order of kPatternBoxes. The page must already have a QVBoxLayout,
// because the cast does not check its type.
void TMarcoDatos::BuildResPrefPage(QWidget* page) {
  auto* controls = new QHBoxLayout;
  for (std::size_t i = 0; i < std::size(kPatternBoxes); ++i) {
    const PatternBox& box = kPatternBoxes[i];
    LookupSettings settings;
    // The group list has no names, so its box shows only ABREV, 4 wide.
    if (!box.WithNames) settings.Columns = {{"ABREV", 4}};
    auto* lookup = new LookupCombo(dataMod_.*box.List, settings, widgetTexts_, exec_, page);
    lookup->setObjectName(box.Name);
    patternBoxes_[i] = lookup;
    controls->addWidget(lookup);
  }
  for (const KindButton& kind : kKindButtons) {
    auto* button = new QRadioButton(QString::fromUtf8(kind.Caption), page);
    button->setObjectName(kind.Name);
    SetTag(*button, kind.Tag);
    // The tag is captured by value, so each button keeps its own kind after the loop ends.
    connect(button, &QRadioButton::clicked, this, [this, tag = kind.Tag] { BResPrefClick(tag); });
    controls->addWidget(button);
  }
  controls->addStretch();
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  layout->addLayout(controls);
  SGResPref = new QTableWidget(page);
  SGResPref->setObjectName("SGResPref");
  SGResPref->horizontalHeader()->hide();
  SGResPref->verticalHeader()->hide();
  SGResPref->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Until a button is pressed, only the empty heading rows show.
  SGResPref->setRowCount(kPrefSummaryHeadingRows);
  LeaveByCtrlTab(*SGResPref);
  layout->addWidget(SGResPref, 1);
}

void TMarcoDatos::TabResPrefShow() {
  // The summary shows no grid: without a current one the line commands and the find window
  // cannot act on the grid of a tab left hidden.
  currentGrid_ = DataEntryGrid::None;
  currentTable_ = nullptr;
  masterTable_ = nullptr;
  WritePendingPrefEdits();
  HideSidePanels(window_);
  // Each list is opened before its box is set, and every showing of the tab puts "*" back into all
  // four boxes.
  for (std::size_t i = 0; i < std::size(kPatternBoxes); ++i) {
    dbf::Table& list = dataMod_.*kPatternBoxes[i].List;
    if (!list.Active()) list.Open();
    patternBoxes_[i]->SetText(QStringLiteral("*"));
  }
}

void TMarcoDatos::BResPrefClick(int tag) {
  // toStdString yields UTF-8, the encoding that SummaryPattern converts from.
  auto pattern = [this](int box) { return patternBoxes_[box]->Text().toStdString(); };
  prefSummary_ = BuildPrefSummary(model_, host_, messages_, settings_,
                                  {pattern(0), pattern(1), pattern(2), pattern(3)}, tag);
  ShowPrefSummary();
}

void TMarcoDatos::ShowPrefSummary() {
  const QFont font = ToQFont(settings_.GridFont);
  SGResPref->setFont(font);
  SGResPref->setRowCount(prefSummary_.Rows);
  SGResPref->setColumnCount(prefSummary_.Columns);
  // Every column gets the same width, measured from one sample text in the grid font.
  const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("O0000000"));
  for (int column = 0; column < prefSummary_.Columns; ++column) {
    // Columns 2, 4, … are second halves; for example, column 4 is day 1's second half. Column 0 is
    // the hour column and is never hidden.
    const bool secondHalf = column > 0 && column % 2 == 0;
    SGResPref->setColumnHidden(column, secondHalf && !prefSummary_.SecondHalvesShown);
    SGResPref->setColumnWidth(column, width);
  }
  for (int row = 0; row < prefSummary_.Rows; ++row)
    for (int column = 0; column < prefSummary_.Columns; ++column) {
      // Items are made anew on each show; setItem hands each one to the table, which deletes the
      // item it replaces.
      auto* item = new QTableWidgetItem(QString::fromStdString(prefSummary_.Cell(row, column)));
      // The three heading rows and the hour column get the grey background.
      if (row < kPrefSummaryHeadingRows || column == 0) item->setBackground(kHeadingColour);
      SGResPref->setItem(row, column, item);
    }
}

}  // namespace zuriplan
