// The generation menus' run through the program's shell services: the generation dialog comes up
// through ExecDialog, and a data set that cannot be organised closes it with its errors shown.
#include <gtest/gtest.h>

#include "database/data_module.h"
#include "platform/host/scripted_host.h"
#include "shell/main_form.h"
#include "tests/support/pressing_services.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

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
