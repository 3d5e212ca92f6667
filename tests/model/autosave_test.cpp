/*
 * Drives autosave from a fixture that writes ESCUELA.DAT into a temporary data folder beside an
 * empty program folder, while FakeDataFiles records the path of every backup written. AutosaveTick
 * takes an AutosaveClock, the current second, the AutosaveConditions and a BackupContext built
 * anew for each call; ResetAutosaveClock must be called first to set where idle time starts. The
 * tests cover the write cadence, the conditions that stop a write, that WriteBackup keeps the
 * model's modified flags and will not target the open data file, where BackupPath places the
 * backup, and which dialog entries are accepted.
 */
#include "model/autosave.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fake_data_files.h"
#include "model/messages.h"
#include "platform/host/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

// A saved data file ESCUELA.DAT in its own folder, beside a program folder.
class AutosaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dataFolder);
    fs::create_directories(programFolder);
    std::ofstream(dataFolder / "ESCUELA.DAT") << "data";
  }

  // Built on each call, so a change a test makes to dataPath or backupName takes effect at the
  // next write.
  BackupContext Backup() { return {model, files, backupName, dataPath, programFolder}; }

  // Idles twice a second from `from` up to, not including, `to`; the seconds at which it wrote.
  std::vector<int64_t> IdleFrom(int64_t from, int64_t to) {
    std::vector<int64_t> written;
    // Two calls in the same second check that a second tick writes nothing more; a double write
    // would show up as a repeated second in the result.
    for (int64_t now = from; now < to; ++now)
      for (int again = 0; again < 2; ++again)
        if (AutosaveTick(clock, now, conditions, Backup())) written.push_back(now);
    return written;
  }

  testing::TempDir dir;
  fs::path dataFolder = dir / "datos";
  fs::path programFolder = dir / "programa";
  std::string dataPath = (dataFolder / "ESCUELA.DAT").string();
  std::string backupName = "RESPALDO";
  TimetableModel model;
  testing::FakeDataFiles files{model};
  AutosaveClock clock;
  // A ten-minute interval, 600 seconds, with data loaded and no run in progress: the state in
  // which ticks may write.
  AutosaveConditions conditions{.DataLoaded = true, .RunInProgress = false, .IntervalMinutes = 10};
};

TEST_F(AutosaveTest, WritesOnceEveryIntervalOfContinuousIdle) {
  ResetAutosaveClock(clock, 1000);
  // After a reset at 1000 the writes fall at 1601, 2202 and 2803, each 601 seconds after the one
  // before; 3000 comes before a fourth, and the first backup goes beside the data file.
  EXPECT_EQ(IdleFrom(1000, 3000), (std::vector<int64_t>{1601, 2202, 2803}));
  ASSERT_EQ(files.Writes.size(), 3u);
  EXPECT_EQ(files.Writes[0], dataFolder / "RESPALDO.DAT");
}

TEST_F(AutosaveTest, NothingIsWrittenBeforeADataSetIsLoaded) {
  conditions.DataLoaded = false;
  ResetAutosaveClock(clock, 0);
  EXPECT_TRUE(IdleFrom(0, 5000).empty());
  EXPECT_TRUE(files.Writes.empty());
}

TEST_F(AutosaveTest, NothingIsWrittenDuringAGenerationRun) {
  ResetAutosaveClock(clock, 0);
  // The clock was reset at 0 and 1000 idle seconds pass during the run, so the interval has
  // already run out when the run stops and the first tick at 1000 writes.
  conditions.RunInProgress = true;
  EXPECT_TRUE(IdleFrom(0, 1000).empty());
  conditions.RunInProgress = false;
  EXPECT_EQ(IdleFrom(1000, 1002), (std::vector<int64_t>{1000})) << "the first idle after the run";
}

TEST_F(AutosaveTest, TheBackupKeepsTheModifiedFlags) {
  // Both flags are set so the checks show that writing a backup does not mark the data or the
  // solution as saved.
  model.Flags.DataModified = 1;
  model.Flags.SolutionModified = 1;
  EXPECT_TRUE(WriteBackup(Backup()));
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_EQ(model.Flags.SolutionModified, 1);
}

TEST_F(AutosaveTest, TheBackupNeverReplacesTheOpenDataFile) {
  // BackupPath resolves RESPALDO to this existing lower-case file, which is the open data file, so
  // WriteBackup returns false and nothing is written.
  std::ofstream(dataFolder / "respaldo.dat") << "data";
  dataPath = (dataFolder / "respaldo.dat").string();
  EXPECT_FALSE(WriteBackup(Backup()));
  EXPECT_TRUE(files.Writes.empty());
}

TEST_F(AutosaveTest, BackupPathUsesABareNameBesideTheSavedDataFile) {
  const fs::path besideData = dataFolder / "RESPALDO.DAT";
  const struct {
    const char* name;
    fs::path expected;
  } cases[] = {
      {"COPIA", dataFolder / "COPIA.DAT"},
      {"RESPALDO", besideData},
      {"", besideData},
      {"../fuera", besideData},
      {"sub/copia", besideData},
      {"a\\b", besideData},
      {"c:copia", besideData},
      {"..", besideData},
  };
  // Anything other than a bare name, whether empty, "..", a path with either separator or a drive
  // prefix, falls back to RESPALDO.DAT beside the data file.
  for (const auto& c : cases)
    EXPECT_EQ(BackupPath(c.name, dataPath, programFolder), c.expected) << c.name;

  // Once copia.dat exists, COPIA resolves to it instead of producing an upper-case twin.
  std::ofstream(dataFolder / "copia.dat") << "old";
  EXPECT_EQ(BackupPath("COPIA", dataPath, programFolder), dataFolder / "copia.dat")
      << "an existing file in another case is the one meant";
}

TEST_F(AutosaveTest, ANeverSavedDataSetBacksUpIntoTheProgramFolder) {
  const std::string anonymous = (dataFolder / "ANONIMO.DAT").string();
  // A data path naming a file that does not exist counts as never saved, as does an empty path;
  // both put the backup in the program folder.
  EXPECT_EQ(BackupPath("RESPALDO", anonymous, programFolder), programFolder / "RESPALDO.DAT");
  EXPECT_EQ(BackupPath("RESPALDO", "", programFolder), programFolder / "RESPALDO.DAT");
}

TEST(BackupEntries, TheDialogTakesOnlyABareNameAndAnIntervalOf1To100) {
  Settings settings;
  settings.BackupInterval = 250;
  // The interval is capped at 100, and 7.4 reads as 7.
  EXPECT_EQ(ReadBackupEntries(settings).Interval, 100);
  settings.BackupInterval = 7.4;
  EXPECT_EQ(ReadBackupEntries(settings).Interval, 7);

  ScriptedHost host;
  Messages messages;
  const BackupEntries refused[] = {
      {"sub/copia", 10},           {"..", 10},   {"", 10},
      {std::string(256, 'a'), 10}, {"COPIA", 0}, {"COPIA", 101},
  };
  // Each refused entry leaves the settings as they were: the name RESPALDO and the interval 7.4
  // set above.
  for (const BackupEntries& entries : refused) {
    EXPECT_FALSE(AcceptBackupEntries(entries, settings, host, messages)) << entries.Name;
    EXPECT_EQ(settings.BackupName, "RESPALDO");
    EXPECT_EQ(settings.BackupInterval, 7.4);
  }
  EXPECT_EQ(host.Messages.size(), std::size(refused)) << "every refusal says why";

  // A 255-character name and an interval of 100 are the largest values accepted; one past either
  // bound is refused above.
  EXPECT_TRUE(AcceptBackupEntries({std::string(255, 'a'), 100}, settings, host, messages));
  EXPECT_TRUE(AcceptBackupEntries({"COPIA", 15}, settings, host, messages));
  EXPECT_EQ(settings.BackupName, "COPIA");
  EXPECT_EQ(settings.BackupInterval, 15);
}

}  // namespace
}  // namespace zuriplan
