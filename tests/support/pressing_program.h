// The running program on a fresh folder, with the pressing services: the data module, a
// scripted host and the main window, as the tests of the program's own services stand on them.
#pragma once

#include <gtest/gtest.h>

#include "database/data_module.h"
#include "platform/host/scripted_host.h"
#include "shell/main_form.h"
#include "tests/support/pressing_services.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {

class PressingProgramTest : public ::testing::Test {
 protected:
  TempDir folder;
  TDataMod dataMod{folder.Path()};
  PressingServices services{dataMod};
  ScriptedHost host;
  TMainForm form{services, folder.Path(), &host};
};

}  // namespace zuriplan::testing
