// Zuriplan's entry: prepares the program folder, creates the main window and runs the event
// loop. The program takes no arguments.
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "database/data_module.h"
#include "platform/ui/maximised_window.h"
#include "platform/ui/text_input_guard.h"
#include "shell/main_form.h"
#include "shell/program_folder.h"
#include "shell/program_services.h"
#include "shell/widget_report.h"
#include "shell/zuriplan_application.h"

namespace zuriplan {
namespace {

// A start refused before the main window exists: told on the terminal and in a box.
int RefuseStart(const std::string& reason) {
  std::fprintf(stderr, "%s\n", reason.c_str());
  QMessageBox::warning(nullptr, QStringLiteral("Atención"), QString::fromStdString(reason));
  return EXIT_FAILURE;
}

int RunProgram() {
  const std::filesystem::path programFolder = ChooseProgramFolder(
      std::getenv("ZURIPLAN_HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const std::filesystem::path besideProgram =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "data";
  std::error_code ignored;
  std::filesystem::create_directories(programFolder, ignored);
  // Start-up rebuilds the work tables: a second program on the folder would rebuild those the
  // first one has open. The lock lasts as long as this function runs; on a file system without
  // locks the program runs all the same, and says so once its window shows.
  const FolderLock lock(programFolder);
  if (const std::string refusal = FolderLockRefusal(programFolder, lock); !refusal.empty())
    return RefuseStart(refusal);
  std::string error;
  if (!PrepareProgramFolder(programFolder, {ZURIPLAN_DATA_DIR, besideProgram}, error))
    return RefuseStart(error);
  // The data module outlives the main window, so that its tables close last.
  TDataMod dataMod(programFolder);
  ProgramServices services(dataMod);
  TMainForm mainForm(services, programFolder);
  if (!mainForm.ModelAllocated()) return EXIT_FAILURE;
  services.AttachPrinting(mainForm);
  OpenMaximised(mainForm);
  mainForm.show();
  StartWidgetReportWhenAsked(mainForm);
  TellFolderLockNotice(mainForm.UserHost(), programFolder, lock);
  return QApplication::exec();
}

}  // namespace
}  // namespace zuriplan

int main(int argc, char* argv[]) {
  zuriplan::ZuriplanApplication application(argc, argv);
  zuriplan::TextInputGuard::Install(application, zuriplan::TellInMessageBox);
  try {
    return zuriplan::RunProgram();
  } catch (const std::exception& failure) {
    zuriplan::ShowInternalError(failure.what());
  }
  return EXIT_FAILURE;
}
