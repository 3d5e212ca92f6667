// The print options of a cell layout that the cell-layout editor and the print selection both
// show as check boxes, under the same names.
#pragma once

#include <QCheckBox>

#include "model/settings.h"

namespace zuriplan {

struct PrintOptionBoxes {
  QCheckBox* CBLineas = nullptr;
  QCheckBox* CBBorrador = nullptr;
  QCheckBox* CBColor = nullptr;
  QCheckBox* CBComentarios = nullptr;
  QCheckBox* CBListaProf = nullptr;
  QCheckBox* CBUnoSolo = nullptr;

  void ShowPrintOptions(const CellLayout& layout) const {
    CBLineas->setChecked(layout.DrawLines != 0);
    CBBorrador->setChecked(layout.Draft != 0);
    CBColor->setChecked(layout.InColour != 0);
    CBComentarios->setChecked(layout.Comments != 0);
    CBListaProf->setChecked(layout.SubjectList != 0);
    CBUnoSolo->setChecked(layout.OnePerSheet != 0);
  }

  void TakePrintOptions(CellLayout& layout) const {
    layout.DrawLines = CBLineas->isChecked() ? 1 : 0;
    layout.Draft = CBBorrador->isChecked() ? 1 : 0;
    layout.InColour = CBColor->isChecked() ? 1 : 0;
    layout.Comments = CBComentarios->isChecked() ? 1 : 0;
    layout.SubjectList = CBListaProf->isChecked() ? 1 : 0;
    layout.OnePerSheet = CBUnoSolo->isChecked() ? 1 : 0;
  }
};

}  // namespace zuriplan
