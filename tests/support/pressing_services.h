// The program's services with the generation dialog's "&Generar" pressed once instead of
// waiting for a user; every other dialog is closed at once. What was shown is recorded.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "generation/generation_form.h"
#include "shell/program_services.h"

namespace zuriplan::testing {

class PressingServices : public ProgramServices {
 public:
  using ProgramServices::ProgramServices;
  int ExecDialog(QDialog& dialog) override {
    Shown.push_back(dialog.objectName().toStdString());
    if (auto* generar = dynamic_cast<TFormGenerar*>(&dialog)) {
      Buttons = generar->findChild<QPushButton*>("BGenerar")->text().toStdString();
      generar->BGenerarClick();
      ClosedByRun = generar->isHidden();
      Banner = generar->findChild<QLabel*>("labTextoGen")->text().toStdString();
    }
    return 0;
  }

  std::vector<std::string> Shown;
  std::string Buttons;
  std::string Banner;  // as the run left it
  bool ClosedByRun = false;
};

}  // namespace zuriplan::testing
