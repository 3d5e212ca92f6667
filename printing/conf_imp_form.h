// The page dialog of the list reports, "Imprimir en ": orientation and paper only. It stays on
// top of the report's preparation and keeps nothing.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "platform/report/report.h"

class QPushButton;

namespace zuriplan {

class RadioGroup;

class TFormConfImp : public QDialog {
  Q_OBJECT

 public:
  explicit TFormConfImp(QWidget* parent = nullptr);
  void FormCreate() {}

  RadioGroup* RGPapel = nullptr;
  RadioGroup* RGOrienta = nullptr;
  QPushButton* BOK = nullptr;
  QPushButton* BitBtn1 = nullptr;
};

// A list report's page set-up: shows the dialog, translated by translate, through exec; sets
// the page codes whatever the button and gives the form's Tag: 1 on OK, else 0.
int AskListPageSetup(QWidget* owner, PageSetup& page,
                     const std::function<void(QDialog&)>& translate,
                     const std::function<int(QDialog&)>& exec);

}  // namespace zuriplan
