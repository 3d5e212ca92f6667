// A school worked on without any window, for the command-line programs (bench/generate and the
// sample-school tool): the model with its data file, the work tables in a folder of their own,
// the data checks before organising and generation runs whose dialog presses "&Generar" again
// whenever the run pauses, as its timer would.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "database/check_data.h"
#include "database/data_module.h"
#include "database/error_panels.h"
#include "generation/run_generation.h"
#include "generation/run_seams.h"
#include "model/data_file_context.h"
#include "model/organising_tables.h"
#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

// Shows every message on standard error with the answer it gives, so that a run never waits for
// a user and the log reads as answered: a notice is acknowledged (OK), a confirmation cancelled
// and every question answered No (no save of a modified solution, no data warnings). Standard
// output stays free for the program's own results.
class ConsoleHost : public Host {
 public:
  void SetStatusText(int, const std::string&) override {}
  void ShowProgress(int, int) override {}
  void HideProgress() override {}
  void SetHourglass(bool) override {}
  MessageResult ShowMessage(MessageCaption caption, const std::string& text, MessageIcon icon,
                            MessageButtons buttons) override;
  std::optional<std::string> ChooseOpenFile(const std::string&, const std::string&,
                                            const FileFilter&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&,
                                            const std::string&, const FileFilter&) override {
    return std::nullopt;
  }
  void Beep() override {}
  void PumpEvents() override {}
};

class HeadlessSchool : private DataFileServices, private ErrorPanels {
 public:
  // The work tables are rebuilt in folder, which also receives the backups of the runs. Throws
  // std::runtime_error when the model or the tables cannot be made.
  explicit HeadlessSchool(const std::filesystem::path& folder);
  ~HeadlessSchool() override;

  // Opens a data file; false when it was refused (the reason is on standard error).
  bool Load(const std::string& path);
  // Writes the data set and its solution; false when it could not.
  [[nodiscard]] bool Write(const std::string& path);
  // Numbers the assignment lines as organising does, after the data checks: true when the
  // checks found no error and organising may go on.
  bool Organises();
  // Organises as a new solution does: numbering, then the sessions of an empty timetable. True
  // when both went through.
  bool OrganisesSessions();
  // The texts of the errors table, as the last data checks left it (UTF-8).
  std::vector<std::string> ErrorTexts();
  // A generation run in mode; the parameters are read at every ring (power 1 in a review pass).
  // makeSearch builds the ring search of the run (a measuring program may wrap the engine's).
  RunSummary Generate(GenerationMode mode, const GenerationParameters& parameters, uint32_t seed,
                      RingSearchFactory makeSearch = MakeSearchingRingSearch);

  // The figures and score of the timetable as it stands, as advanced generation records them
  // for a combination.
  Combination Figures();

  TimetableModel Model;
  Settings Options;
  ConsoleHost Ui;
  Messages Texts;

 private:
  void AddDepartments(const std::vector<std::string>&) override {}
  void AddCellTextPhrases(const std::vector<std::string>&) override {}
  void RecentFilesChanged() override {}
  void DataFileOpened() override {}
  void AdjustPanels() override {}

  std::filesystem::path folder_;
  SettingsEnvironment where_;
  DataFileState state_;
  DataFileContext context_;
  std::unique_ptr<TDataMod> dataMod_;
  std::unique_ptr<DataChecks> checks_;
  OrganisingTables tables_;
};

}  // namespace zuriplan
