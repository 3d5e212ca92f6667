// The generation menus' run through the program's shell services: the generation dialog comes up
// through ExecDialog, and a data set that cannot be organised closes it with its errors shown.
#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>
#include <string>

#include "database/data_module.h"
#include "platform/ui/scripted_host.h"
#include "shell/generation_form.h"
#include "shell/main_form.h"
#include "shell/program_services.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

// Presses "&Generar" once instead of waiting for a user.
class PressingServices : public ProgramServices {
 public:
  using ProgramServices::ProgramServices;
  int ExecDialog(QDialog& dialog) override {
    Shown.push_back(dialog.objectName().toStdString());
    if (auto* generar = dynamic_cast<TFormGenerar*>(&dialog)) {
      Buttons = generar->findChild<QPushButton*>("BGenerar")->text().toStdString();
      generar->BGenerarClick();
      ClosedByRun = generar->isHidden();
    }
    return 0;
  }

  std::vector<std::string> Shown;
  std::string Buttons;
  bool ClosedByRun = false;
};

TEST(ProgramServicesGenerationTest, AnEmptyDataSetClosesTheGenerationDialogWithItsError) {
  TempDir folder;
  TDataMod dataMod{folder.Path()};
  PressingServices services{dataMod};
  ScriptedHost host;
  TMainForm form(services, folder.Path(), &host);
  host.Messages.clear();

  services.RunGeneration(form, GenerationMode::PonerTodas);

  EXPECT_EQ(services.Shown, (std::vector<std::string>{"FormGenerar"}));
  EXPECT_EQ(services.Buttons, "&Generar");
  EXPECT_TRUE(services.ClosedByRun);
  EXPECT_NE(form.Model().Flags.ErrorsFound, 0);
}

TEST(ProgramServicesGenerationTest, ReorganisingWithoutASolutionIsRefused) {
  TempDir folder;
  TDataMod dataMod{folder.Path()};
  PressingServices services{dataMod};
  ScriptedHost host;
  TMainForm form(services, folder.Path(), &host);
  host.Messages.clear();

  services.PrepareRegeneration(form);

  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "No hay solución en memoria.");
  EXPECT_TRUE(services.Shown.empty());
}

}  // namespace
}  // namespace zuriplan::testing
