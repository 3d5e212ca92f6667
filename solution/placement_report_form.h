// The placement report "Informe": the lines of a pending manual change and the choice to carry it
// out, refuse it, look at the touched timetables, place the displaced sessions by generation, or
// save a state first. A blocked report offers only "&No poner" and "Salvar &estado actual".
#pragma once

#include <QDialog>

#include "generation/combination_chooser_form.h"
#include "solution/editing_seams.h"
#include "solution/placement_report.h"

class QListWidget;
class QPushButton;

namespace zuriplan {

class TFormInforme : public QDialog {
  Q_OBJECT

 public:
  // review gives the model, the touched-timetables view's services and the state saving.
  TFormInforme(const CombinationReview& review, const PlacementReport& report,
               QWidget* parent = nullptr);

  // Fills the list; disables what a blocked report or an empty displaced list cannot do.
  void FormActivate();
  // Opens the touched timetables and closes the report with their result.
  void BVerCambiosClick();
  void BSalvarEstadoClick();
  // Escape and the close box refuse the change.
  void reject() override;

 private:
  void BuildComponents();

  CombinationReview review_;
  const PlacementReport& report_;
  int currentCombination_ = kScratchCombinationRow;

  // Components.
  QListWidget* ListBox = nullptr;
  QPushButton* BPoner = nullptr;
  QPushButton* BNoPoner = nullptr;
  QPushButton* BVerCambios = nullptr;
  QPushButton* BPonerDesplazadas = nullptr;
  QPushButton* BSalvarEstado = nullptr;
};

// Shows each report in a fresh TFormInforme, translated, owned by review's owner.
class PlacementReportDialogs : public ReportPresenter {
 public:
  explicit PlacementReportDialogs(CombinationReview review) : review_(std::move(review)) {}
  int ShowReport(const PlacementReport& report) override;

 private:
  CombinationReview review_;
};

}  // namespace zuriplan
