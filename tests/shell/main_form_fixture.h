// A main window over a fresh program folder, recording services and a scripted host.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/host/scripted_host.h"
#include "platform/text/fixed_field.h"
#include "shell/main_form.h"
#include "tests/shell/recording_shell_services.h"
#include "tests/support/temp_dir.h"

// Shows a QString as text when an expectation fails.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace zuriplan::testing {

// The calls the recording services were asked for, in order.
using Calls = std::vector<std::string>;

class MainFormTest : public ::testing::Test {
 protected:
  TMainForm& Open() {
    form = std::make_unique<TMainForm>(services, folder.Path(), &host);
    return *form;
  }

  TimetableModel& Model() { return form->Model(); }
  // The abbreviation of subject name 0.
  std::string Subject() { return std::string(FieldText(Model().SubjectNames[0].Abbrev)); }

  template <class T = QWidget>
  T* Component(const char* name) {
    T* component = form->findChild<T*>(name);
    EXPECT_NE(component, nullptr) << name;
    return component;
  }

  // Runs the deletions that closing windows asked for.
  static void FreeClosedWindows() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Declared in the order they must outlive one another: the window saves its settings into
  // the folder and reaches the services and the host until it is gone.
  TempDir folder;
  RecordingShellServices services;
  ScriptedHost host;
  std::unique_ptr<TMainForm> form;
};

}  // namespace zuriplan::testing
