// The subject-colour panel of the info panel: the colour sample of the current subject name and
// the "Color" button that opens the colour dialog on its row.
#pragma once

#include <QWidget>
#include <functional>

#include "dataentry/row_colour_edit.h"

class QPushButton;

namespace zuriplan {

class TFormColorNomAsg : public QWidget {
  Q_OBJECT

 public:
  // currentTable gives the data frame's current table (Nomasg.dbf on its tab); null: none.
  TFormColorNomAsg(const ColourDialogServices& services, std::function<dbf::Table*()> currentTable,
                   QWidget* parent = nullptr);

  void BColorAsigClick();

  ColourSample Sample;
  QPushButton* BColorAsig = nullptr;

 private:
  const ColourDialogServices& services_;
  std::function<dbf::Table*()> currentTable_;
};

}  // namespace zuriplan
