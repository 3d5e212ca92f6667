#include "generation/headless_school.h"

#include <chrono>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "database/check_context.h"
#include "database/error_table.h"
#include "database/recreate_work_tables.h"
#include "generation/combination_recording.h"
#include "generation/generation_context.h"
#include "generation/generation_run.h"
#include "generation/incidents.h"
#include "generation/run_seams.h"
#include "model/data_file_reader.h"
#include "model/data_file_writer.h"
#include "model/numbering.h"
#include "model/organising_checks.h"
#include "model/regeneration.h"
#include "model/stacking.h"
#include "platform/text/cp1252.h"

namespace zuriplan {

namespace {

// The answer that lets a run go on without a user, and its text for the log.
std::pair<MessageResult, const char*> ConsoleAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {MessageResult::Ok, "OK"};
    case MessageButtons::OkCancel:
      return {MessageResult::Cancel, "Cancel"};
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      break;
  }
  return {MessageResult::No, "No"};
}

}  // namespace

MessageResult ConsoleHost::ShowMessage(MessageCaption, const std::string& text, MessageIcon,
                                       MessageButtons buttons) {
  const auto [answer, answerText] = ConsoleAnswer(buttons);
  std::cerr << text << " -> " << answerText << '\n';
  return answer;
}

namespace {

// The generation dialog without a window: fixed parameters, power 1 in a review pass, a clock
// that the run only uses to stamp its pauses.
class HeadlessDialog : public RunDialog {
 public:
  explicit HeadlessDialog(const GenerationParameters& parameters) : parameters_(parameters) {}

  void ReadConditions(GenerationContext& run) override {
    run.Parameters = parameters_;
    if (run.Status.ReviewPassActive != 0) run.Parameters.Potencia = 1;
  }
  void ShowCounters(const RunCounters&) override {}
  void ShowMemory(int64_t) override {}
  void ShowBanner(const std::string&) override {}
  void ShowButtons(RunButtons) override {}
  void ShowSearchLabels(const SearchLabels&) override {}
  void ShowCombinationsFound(int32_t) override {}
  int ChooseCombination() override { return 0; }
  void StartRingClock() override {}
  void StopRingClock() override {}
  double TotalClock() override { return 1; }
  void Close() override { Closed = true; }

  bool Closed = false;

 private:
  GenerationParameters parameters_;
};

class HeadlessShell : public RunShell {
 public:
  HeadlessShell(TDataMod& dataMod, OrganisingChecks& checks, DataFileContext& files,
                const GenerationParameters& parameters, std::filesystem::path backup,
                std::function<int()> regenerate, RingSearchFactory makeSearch)
      : dataMod_(dataMod),
        checks_(checks),
        files_(files),
        dialog_(parameters),
        backup_(std::move(backup)),
        regenerate_(std::move(regenerate)),
        makeSearch_(std::move(makeSearch)) {}

  // The model is the only copy of the data: there are no data-entry tables to read or write.
  void LoadAllTables() override {}
  void StoreAssignments() override {}
  Done SaveDataFile() override { return false; }
  void UpdateCaption() override {}
  void ShowDataFrame() override {}
  void OpenSolutionFrameWhenNone() override {}
  OrganisingChecks& ChecksBeforeOrganising() override { return checks_; }
  int RegenerateSolution() override { return regenerate_(); }
  void SessionsOrganisedAfresh() override { RaiseLoadedFormatLetter(files_.State); }
  Done WriteBackup() override { return WriteDataFile(files_, backup_.string()) == 1; }
  void EmptyIncidents() override { zuriplan::EmptyIncidents(dataMod_); }
  void WriteIncidents(IncidentLog& incidents) override {
    zuriplan::WriteIncidents(incidents, dataMod_);
  }
  void ShowIncidentsWhenAny() override {}
  // Every pause continues at once, as the dialog's timer continues one the user did not ask
  // for. Each pause resumes below the ring that failed, so a press always moves the run on; a
  // press that changes nothing would change nothing the next time either, and ends the run.
  void ShowGenerationDialog(GenerationRun& run) override {
    run.AttachDialog(dialog_);
    const auto progress = [&run] {
      return std::tuple(run.Finished(), run.LastVisited(), run.LastTried(), run.RingsFailed());
    };
    while (!run.Finished() && !dialog_.Closed) {
      const auto before = progress();
      run.Generate();
      if (run.StopPressed()) break;  // the edited-session modes stop on a failure
      if (progress() == before) break;
    }
    run.DetachDialog();
  }
  std::unique_ptr<RingSearch> MakeRingSearch(GenerationContext& run,
                                             RingPlacementDriver& driver) override {
    return makeSearch_(run, driver);
  }

 private:
  TDataMod& dataMod_;
  OrganisingChecks& checks_;
  DataFileContext& files_;
  HeadlessDialog dialog_;
  std::filesystem::path backup_;
  std::function<int()> regenerate_;
  RingSearchFactory makeSearch_;
};

}  // namespace

HeadlessSchool::HeadlessSchool(const std::filesystem::path& folder)
    : folder_(folder), context_{Model, Options, where_, state_, Ui, Texts, *this, nullptr} {
  if (AllocateModel(Model) == 0) throw std::runtime_error("the model cannot be allocated");
  where_.ProgramFolder = folder;
  where_.StartFolder = folder.string();
  // Until a file is read, the per-file settings of a write belong to the scratch folder.
  where_.CurrentDataPath = (folder / "ANONIMO.DAT").string();
  dataMod_ = std::make_unique<TDataMod>(folder);
  if (!RecreateWorkTables(*dataMod_, Ui, Messages{}))
    throw std::runtime_error("the work tables cannot be made in " + folder.string());
  Model.Flags.ChecksEnabled = 1;
  ResetErrorTable(*dataMod_, Model);
  checks_ = std::make_unique<DataChecks>(CheckContext{Model, *dataMod_, Texts}, Ui,
                                         static_cast<ErrorPanels&>(*this), Options);
}

HeadlessSchool::~HeadlessSchool() = default;

bool HeadlessSchool::Load(const std::string& path) { return LoadDataFile(context_, path) == 1; }

bool HeadlessSchool::Write(const std::string& path) { return WriteDataFile(context_, path) == 1; }

bool HeadlessSchool::Organises() {
  Model.Flags.ConnectionsPending = 1;
  return NumberAssignments(Model, tables_, *checks_, Ui, Texts) == 1;
}

bool HeadlessSchool::OrganisesSessions() {
  if (!Organises() || StackSessions(Model, tables_, Ui, Texts) == 0) return false;
  Model.Flags.SolutionPresent = 1;
  Model.Flags.SessionsCurrent = 1;
  return true;
}

std::vector<std::string> HeadlessSchool::ErrorTexts() {
  std::vector<std::string> texts;
  dbf::Table& errors = dataMod_->TablaErrores;
  dbf::RequireAccepted(errors.CheckBrowseMode(), errors);
  for (errors.First(); !errors.Eof(); errors.Next())
    texts.push_back(Cp1252ToUtf8(errors.FieldByName("TEXTO").AsString()));
  return texts;
}

RunSummary HeadlessSchool::Generate(GenerationMode mode, const GenerationParameters& parameters,
                                    uint32_t seed, RingSearchFactory makeSearch) {
  HeadlessShell shell(
      *dataMod_, *checks_, context_, parameters, folder_ / (Options.BackupName + ".DAT"),
      [this] { return RegenerateSolution(Model, tables_, *checks_, state_, Ui, Texts); },
      std::move(makeSearch));
  return RunGeneration(mode, Model, tables_, parameters, shell, Ui, Texts, seed);
}

Combination HeadlessSchool::Figures() {
  GenerationContext run(Model, tables_);
  run.WeightsInUse = Options.WeightsInUse;
  run.Prepared();  // the ring index spares the figures their walks
  Combination figures;
  ScoreCombination(run, figures);
  return figures;
}

}  // namespace zuriplan
