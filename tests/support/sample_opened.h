// The running program on the sample school: a copy opened through "Abrir datos" (the file chooser
// answered by the scripted host), the main window shown active at the size the screen tests use.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "dataentry/data_entry_frame.h"
#include "platform/host/scripted_host.h"
#include "shell/main_form.h"
#include "tests/support/screenshot.h"

namespace zuriplan::testing {

// Copies the shipped sample to copy, opens it and shows the window; the data-entry frame, or
// null (a failed expectation) when the file did not open.
inline TMarcoDatos* OpenSampleShown(TMainForm& form, ScriptedHost& host,
                                    const std::filesystem::path& copy) {
  std::filesystem::copy_file(std::filesystem::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT",
                             copy);
  host.FileChoices.push_back(copy.string());
  form.FileOpen();
  auto* frame = form.findChild<TMarcoDatos*>("MarcoDatos");
  EXPECT_NE(frame, nullptr) << "the sample did not open";
  form.resize(1280, 860);
  ShowAsOpened(form);
  form.activateWindow();
  return frame;
}

}  // namespace zuriplan::testing
