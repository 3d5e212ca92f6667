// The data-entry benchmarks' ground: the sample school with its lines sized to a count, loaded
// into a school of its own, and what a data-entry frame over work tables of a folder needs.
#pragma once

#include <QApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "bench/sized_lines.h"
#include "database/check_data.h"
#include "database/data_module.h"
#include "database/recreate_work_tables.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/idle_data_entry_window.h"
#include "generation/headless_school.h"
#include "platform/host/scripted_host.h"
#include "platform/ui/dialog_texts.h"

namespace zuriplan {

class SampleDataEntry {
 public:
  // The school's own work tables go to folder/school, the frame's to folder.
  SampleDataEntry(const std::filesystem::path& folder, int lines)
      : school((std::filesystem::create_directories(folder / "school"), folder / "school")),
        dataMod(folder) {
    const std::filesystem::path copy = folder / "EJEMPLO.DAT";
    std::filesystem::copy_file(std::filesystem::path(ZURIPLAN_DATA_DIR) / "EJEMPLO.DAT", copy);
    if (!school.Load(copy.string())) throw std::runtime_error("cannot read the sample school");
    SizeLines(school.Model, lines);
    if (!RecreateWorkTables(dataMod, host, school.Texts))
      throw std::runtime_error("cannot make the work tables");
  }

  DataEntryContext Context() {
    return {school.Model,   dataMod,     host,  school.Texts,
            checks,         window,      texts, [](QDialog&) { return 0; },
            school.Options, lineCommands};
  }

  HeadlessSchool school;
  TDataMod dataMod;
  ScriptedHost host;
  IdleDataEntryWindow window;
  DialogTexts texts;
  DataChecks checks{CheckContext{school.Model, dataMod, school.Texts}, host, window,
                    school.Options};
  LineCommands lineCommands;
};

// A data-entry benchmark's main: measure runs under an offscreen application (unless the
// environment names a platform) in a scratch folder, removed afterwards. The exit status is 1,
// with the error on standard error, when measure threw.
inline int RunDataEntryBench(int argc, char** argv, const char* name,
                             const std::function<void(const std::filesystem::path&)>& measure) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (std::string("zuriplan-") + name + "-" + std::to_string(std::random_device{}()));
  int result = 0;
  try {
    measure(folder);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    result = 1;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return result;
}

}  // namespace zuriplan
