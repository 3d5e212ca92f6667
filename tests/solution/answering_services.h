// The program's services with each dialog answered by the test's steps, shown as exec shows it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "shell/program_services.h"

namespace zuriplan::testing {

class AnsweringServices : public ProgramServices {
 public:
  using ProgramServices::ProgramServices;
  int ExecDialog(QDialog& dialog) override {
    Shown.push_back(dialog.objectName().toStdString());
    dialog.show();
    QApplication::processEvents();
    if (Answer) Answer(dialog);
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
  }
  std::function<void(QDialog&)> Answer;
  std::vector<std::string> Shown;
};

}  // namespace zuriplan::testing
