// The dialogs of "Perm&utar" (mark, permute, clear) and "&Intercambiar" (the band swap and the
// teacher swap), and the frame's way of asking them.
#pragma once

#include <QDialog>
#include <functional>

#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"
#include "solution/editing_seams.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace zuriplan {

class LookupCombo;
class TDataMod;
class TimetableModel;
class Messages;

class TFormPermutar : public QDialog {
  Q_OBJECT

 public:
  explicit TFormPermutar(QWidget* parent = nullptr);

  QPushButton* BMarcar = nullptr;
  QPushButton* BPermutar = nullptr;
  QPushButton* BLimpiar = nullptr;
  QPushButton* BCerrar = nullptr;
};

class TFormIntercambiar : public QDialog {
  Q_OBJECT

 public:
  TFormIntercambiar(TDataMod& dataMod, const TimetableModel& model, const Messages& texts,
                    const DialogTexts& dialogTexts, ExecDialogFunction exec,
                    QWidget* parent = nullptr);

  // The view's table and the current cell's entity, set before the form is shown.
  void SetEntity(ResourceKind table, int entity);
  // Days' maximum, "*" in the band swap's boxes, the entity's abbreviation in its kind's box.
  void FormActivate();
  void TranslateLookupCaptions();
  void TabDiasHorasEnter() { TranslateLookupCaptions(); }
  void TabTextoLibreEnter() { TranslateLookupCaptions(); }
  // The request as the dialog holds it: spin values less one, the nine texts.
  void FillRequest(SwapRequest& request) const;

  QTabWidget* PageControl = nullptr;
  QWidget* TabDiasHoras = nullptr;
  QWidget* TabTextoLibre = nullptr;
  QSpinBox* EdDia1 = nullptr;
  QSpinBox* EdHora1 = nullptr;
  QSpinBox* EdDia2 = nullptr;
  QSpinBox* EdHora2 = nullptr;
  QLabel* LTexto = nullptr;
  LookupCombo* wwDBLookupComboDlgProfes = nullptr;
  LookupCombo* wwDBLookupComboDlgGrupos = nullptr;
  LookupCombo* wwDBLookupComboDlgAulas = nullptr;
  LookupCombo* wwDBLookupComboDlgNomAsg1 = nullptr;
  LookupCombo* wwDBLookupComboDlgGrupos1 = nullptr;
  LookupCombo* wwDBLookupComboDlgProfes1 = nullptr;
  LookupCombo* wwDBLookupComboDlgNomAsg2 = nullptr;
  LookupCombo* wwDBLookupComboDlgGrupos2 = nullptr;
  LookupCombo* wwDBLookupComboDlgProfes2 = nullptr;
  QPushButton* BOKdh = nullptr;
  QPushButton* BCancelardh = nullptr;
  QPushButton* BOKProfes = nullptr;
  QPushButton* BCancelarProfes = nullptr;

 private:
  void BuildBandPage(const DialogTexts& dialogTexts, const ExecDialogFunction& exec);
  void BuildTeacherPage(const DialogTexts& dialogTexts, const ExecDialogFunction& exec);

  TDataMod& dataMod_;
  const TimetableModel& model_;
  const Messages& texts_;
  ResourceKind table_ = ResourceKind::Teacher;
  int entity_ = -1;
};

// Asks each dialog fresh, translated, for the frame.
class RearrangeDialogWindows : public RearrangeDialogs {
 public:
  // The swap dialog's look-ups search with the texts of the main window's language.
  RearrangeDialogWindows(TDataMod& dataMod, const TimetableModel& model, const Messages& texts,
                         const DialogTexts& dialogTexts, QWidget* owner,
                         std::function<void(QWidget&)> translate, ExecDialogFunction exec)
      : dataMod_(dataMod),
        model_(model),
        texts_(texts),
        dialogTexts_(dialogTexts),
        owner_(owner),
        translate_(std::move(translate)),
        exec_(std::move(exec)) {}
  int AskPermutation() override;
  int AskSwap(ResourceKind table, int entity, SwapRequest& request) override;

 private:
  TDataMod& dataMod_;
  const TimetableModel& model_;
  const Messages& texts_;
  const DialogTexts& dialogTexts_;
  QWidget* owner_;
  std::function<void(QWidget&)> translate_;
  ExecDialogFunction exec_;
};

}  // namespace zuriplan
