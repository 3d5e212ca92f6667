// The cross-table tab and the two colour tool windows of the data-entry frame.
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dataentry/connection_panel.h"
#include "dataentry/cross_table_page.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/data_entry_window.h"
#include "dataentry/show_side_panel.h"
#include "dataentry/subject_colour_panel.h"
#include "platform/text/cp1252.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/draw_grid.h"

namespace zuriplan {

// Made on first need: the tables' first data changes, while the frame is still being created,
// already show the subject-colour panel.
ColourDialogServices& TMarcoDatos::ColourServices() {
  // Later calls return the same object, so the chooser that SetColourChooser puts in it serves
  // every panel built on these services.
  if (!colourServices_)
    colourServices_ = std::make_unique<ColourDialogServices>(
        ColourDialogServices{messages_, [this](QWidget& form) { window_.TranslateFrame(form); },
                             exec_, StandardColourChooser(exec_)});
  return *colourServices_;
}

// Deleting a null pointer does nothing, so a panel that was never shown needs no check here.
void TMarcoDatos::FreeSidePanels() {
  delete subjectColourPanel_.data();
  delete connectionPanel_.data();
}

void TMarcoDatos::BuildCrossTableAndPanels() {
  // The connections page must already have a QVBoxLayout, because the cast below does no check.
  QWidget* connections = pages_[static_cast<int>(DataEntryPage::TabConex)];
  LFlex = new QLabel(connections);
  LFlex->setObjectName("LFlex");
  // Index 0 puts the label above every other widget of the page.
  static_cast<QVBoxLayout*>(connections->layout())->insertWidget(0, LFlex);

  QWidget* crossTable = pages_[static_cast<int>(DataEntryPage::TabPGA)];
  PageControl->setTabToolTip(static_cast<int>(DataEntryPage::TabPGA),
                             QStringLiteral("Cuadro de Profesores frente a grupos"));
  // The first callback checks pga_ because pga_ is set only once the constructor has returned.
  pga_ = new TCrossTablePage(
      CrossTableContext{
          model_, dataMod_, host_, widgetTexts_, exec_, settings_.GridFont, window_.Pending(),
          [this] { SetPGAPrefLine(pga_ != nullptr ? pga_->CurrentLine() : kNone); },
          [this] { SetStructureChanged(); },
          [this](bool lineInCell, bool clipboardFull) {
            // Cut, copy and delete follow whether the cell holds a line, and paste follows whether
            // the clipboard holds one.
            for (EditCommand command : {EditCommand::Cut, EditCommand::Copy, EditCommand::Delete})
              EnableEditCommand(command, lineInCell);
            EnableEditCommand(EditCommand::Paste, clipboardFull);
          }},
      *crossTable);
}

TFormColorNomAsg* TMarcoDatos::SubjectColourPanel() const { return subjectColourPanel_; }

TFormDistriConex* TMarcoDatos::ConnectionPanel() const { return connectionPanel_; }

void TMarcoDatos::SetColourChooser(ColourChooser chooser) {
  ColourServices().Chooser = std::move(chooser);
}

// Returns true when the cross table took the command, and the grid commands then stop, since that
// page has no grid selection.
bool TMarcoDatos::CrossTableLineCommand(PGACommand command) {
  if (page_ != DataEntryPage::TabPGA || pga_ == nullptr) return false;
  pga_->RunCommand(command);
  return true;
}

void TMarcoDatos::ShowSubjectColourPanel() {
  // On any other tab, a panel shown before is hidden but kept, ready for the next visit.
  if (page_ != DataEntryPage::TabNomAsg) {
    if (subjectColourPanel_) subjectColourPanel_->hide();
    return;
  }
  subjectColourPanel_ =
      static_cast<TFormColorNomAsg*>(&ShowSidePanel(window_, "FormColorNomAsg", [this] {
        return new TFormColorNomAsg(
            ColourServices(), [this] { return currentTable_; }, nullptr);
      }));
  // Each show refreshes the sample from the current row of the subject-names table.
  subjectColourPanel_->Sample.ShowRow(dataMod_.TablaNomAsg);
}

void TMarcoDatos::ShowConnectionPanel() {
  if (page_ != DataEntryPage::TabConex) {
    if (connectionPanel_) connectionPanel_->hide();
    return;
  }
  connectionPanel_ =
      static_cast<TFormDistriConex*>(&ShowSidePanel(window_, "FormDistriConex", [this] {
        return new TFormDistriConex(
            ConnectionPanelContext{
                model_, dataMod_, host_, ColourServices(),
                [this](const std::string& text) {
                  if (LFlex != nullptr) LFlex->setText(QString::fromStdString(text));
                },
                [this] { window_.AdjustPanels(); },
                // The timetables beside the frame paint their sessions' connections too.
                [this] {
                  // This repaints the connections grid and every DrawGrid under the top-level
                  // window, so a colour change shows everywhere at once.
                  Grid(DataEntryGrid::DBGridConex)->viewport()->update();
                  for (DrawGrid* timetable : window()->findChildren<DrawGrid*>())
                    timetable->viewport()->update();
                }},
            nullptr);
      }));
  // The label is cleared before ShowConnection, so whatever text it shows next comes through the
  // callback above.
  if (LFlex != nullptr) LFlex->clear();
  connectionPanel_->ShowConnection();
}

}  // namespace zuriplan
