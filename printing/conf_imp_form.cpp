/*
 * Builds the list reports' page dialog, with the paper group and the orientation group side by
 * side over a right-aligned OK and Cancel row. AskListPageSetup runs it once through the caller's
 * translate and exec functions and copies the two choices into a PageSetup.
 */
#include "printing/conf_imp_form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/button_row.h"
#include "printing/paper_choice.h"
#include "printing/print_selection.h"

namespace zuriplan {

TFormConfImp::TFormConfImp(QWidget* parent) : QDialog(parent) {
  setObjectName("FormConfImp");
  setWindowTitle("Imprimir en ");
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint |
                 Qt::WindowCloseButtonHint);
  RGPapel = CreatePaperGroup("Tamaño de hoja", this);
  RGOrienta = CreateOrientationGroup(this);
  BOK = new QPushButton("OK", this);
  BOK->setObjectName("BOK");
  BOK->setDefault(true);
  BitBtn1 = new QPushButton("Cancelar", this);
  BitBtn1->setObjectName("BitBtn1");
  auto* groups = new QHBoxLayout;
  groups->addWidget(RGPapel);
  groups->addWidget(RGOrienta);
  QHBoxLayout* buttons = RightAlignedButtons({BOK, BitBtn1});
  auto* all = new QVBoxLayout(this);
  all->addLayout(groups);
  all->addLayout(buttons);
  connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

int AskListPageSetup(QWidget* owner, PageSetup& page,
                     const std::function<void(QDialog&)>& translate,
                     const std::function<int(QDialog&)>& exec) {
  TFormConfImp dialog(owner);
  translate(dialog);
  // Both groups start at their first item on every call, so the dialog keeps no choice from an
  // earlier report.
  dialog.RGOrienta->SetItemIndex(0);
  dialog.RGPapel->SetItemIndex(0);
  const int tag = exec(dialog) == QDialog::Accepted ? 1 : 0;
  // The codes are written even when the dialog is cancelled. A negative item index becomes 0, the
  // first item, so SetPageCodes never gets a value below zero.
  SetPageCodes(page, std::max(0, dialog.RGOrienta->ItemIndex()),
               std::max(0, dialog.RGPapel->ItemIndex()));
  return tag;
}

}  // namespace zuriplan
