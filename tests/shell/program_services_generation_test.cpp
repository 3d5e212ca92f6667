// The generation menus' run through the program's shell services: the generation dialog comes up
// through ExecDialog, and a data set that cannot be organised closes it with its errors shown.
#include <gtest/gtest.h>

#include "tests/support/pressing_program.h"

namespace zuriplan::testing {
namespace {

class ProgramServicesGenerationTest : public PressingProgramTest {
 protected:
  void SetUp() override { host.Messages.clear(); }
};

TEST_F(ProgramServicesGenerationTest, AnEmptyDataSetClosesTheGenerationDialogWithItsError) {
  services.RunGeneration(form, GenerationMode::PonerTodas);

  EXPECT_EQ(services.Shown, (std::vector<std::string>{"FormGenerar"}));
  EXPECT_EQ(services.Buttons, "&Generar");
  EXPECT_TRUE(services.ClosedByRun);
  EXPECT_NE(form.Model().Flags.ErrorsFound, 0);
}

TEST_F(ProgramServicesGenerationTest, ReorganisingWithoutASolutionIsRefused) {
  services.PrepareRegeneration(form);

  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "No hay solución en memoria.");
  EXPECT_TRUE(services.Shown.empty());
}

}  // namespace
}  // namespace zuriplan::testing
