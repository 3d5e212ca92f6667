/*
 * Checks how saved states are numbered, listed, written, deleted and recovered. A saved state is a
 * copy named after the data file with an extension V plus two digits, kept in the data file's
 * folder. SavedStateNumber reads the number from a file name and SavedStateNumberOfLine reads it
 * from a list line. The fixture builds a SavedStateContext from a model, the data path,
 * FakeDataFiles, ScriptedHost and Messages, so the functions act on a temporary folder while the
 * fakes record writes, reads, saves and dialogs. The recovery tests add RecoveryFrames whose
 * callbacks log their calls, so the order can be checked: replace first, with the read run inside
 * it, then show.
 */
#include "model/saved_states.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "fake_data_files.h"
#include "model/messages.h"
#include "platform/host/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

// A number counts only when the stem equals the data name in any case and the extension is V in
// any case followed by exactly two digits. The result 0 means "no state", so V00, one digit, three
// digits, a letter among the digits, another stem and the doubled stem ESCUELA.B all give 0.
TEST(SavedStateNumber, OnlyTheDataNameWithVAndTwoDigits) {
  const struct {
    const char* file;
    int number;
  } cases[] = {
      {"ESCUELA.V01", 1}, {"escuela.v99", 99}, {"Escuela.V07", 7},  {"ESCUELA.V00", 0},
      {"ESCUELA.VOM", 0}, {"ESCUELA.V1", 0},   {"ESCUELA.V100", 0}, {"ESCUELA.V0A", 0},
      {"ESCUELA.DAT", 0}, {"ESCUELA.X01", 0},  {"OTRA.V01", 0},     {"ESCUELA.B.V01", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SavedStateNumber(c.file, "ESCUELA"), c.number) << c.file;
}

// The number is the first two characters of the line, so "07 ..." reads 7; a single digit or an
// empty line reads 0.
TEST(SavedStateNumberOfLine, ReadsTheLeadingTwoDigits) {
  EXPECT_EQ(SavedStateNumberOfLine("07   2024-01-02  10:11:12"), 7);
  EXPECT_EQ(SavedStateNumberOfLine("99"), 99);
  EXPECT_EQ(SavedStateNumberOfLine("7"), 0);
  EXPECT_EQ(SavedStateNumberOfLine(""), 0);
}

// A data file ESCUELA.DAT with states beside it; the model's flags say what is unsaved.
class SavedStatesTest : public ::testing::Test {
 protected:
  void Touch(const std::string& name) { dir.Write(name, "x"); }
  bool Exists(const std::string& name) const { return fs::exists(dir / name); }
  // The context is built at the time of the call, so it uses whatever dataPath holds then.
  int SaveState() { return SaveNextState(Context()); }

  // value() is taken without a check, so use this only where the folder can be listed.
  std::vector<int> ListedNumbers() const {
    const auto states = ListSavedStates(dataPath);
    std::vector<int> numbers;
    for (const SavedState& state : states.value()) numbers.push_back(state.Number);
    return numbers;
  }

  // The braced list must follow the field order of SavedStateContext.
  SavedStateContext Context() { return {model, dataPath, files, host, messages}; }

  testing::TempDir dir;
  // This is initialised after dir because members are built in declaration order. It only names
  // the data file: the file itself exists only once Touch creates it.
  std::string dataPath = (dir / "ESCUELA.DAT").string();
  TimetableModel model;
  // The fake is built on model, so model has to be declared before it.
  testing::FakeDataFiles files{model};
  ScriptedHost host;
  Messages messages;
};

// Numbers 1, 2 and 4 are taken (the lower-case v04 counts), while VOM and OTRA.V03 do not, so the
// lowest free number is 3.
TEST_F(SavedStatesTest, NextStateTakesTheLowestFreeNumberAndKeepsTheFlags) {
  for (const char* name :
       {"ESCUELA.DAT", "ESCUELA.V01", "ESCUELA.V02", "escuela.v04", "ESCUELA.VOM", "OTRA.V03"})
    Touch(name);
  // Both modified flags are set so the test can show that saving a state leaves them as they were.
  model.Flags.DataModified = 1;
  model.Flags.SolutionModified = 1;

  EXPECT_EQ(SaveState(), 3);
  ASSERT_EQ(files.Writes.size(), 1u);
  EXPECT_EQ(files.Writes[0], dir / "ESCUELA.V03");
  EXPECT_EQ(model.Flags.DataModified, 1) << "a state is no save of the data file";
  EXPECT_EQ(model.Flags.SolutionModified, 1);

  // Deleting state 1 frees the lowest number, so the next save reuses 1; after that 1 to 4 are
  // taken and the save after that picks 5.
  DeleteSavedStates(dataPath, 1);
  EXPECT_FALSE(Exists("ESCUELA.V01"));
  EXPECT_EQ(SaveState(), 1);
  EXPECT_EQ(SaveState(), 5) << "v04 in another case is taken";
  EXPECT_TRUE(host.Messages.empty());
}

// Only V12 and v03 are states. The list is sorted by number, so v03 comes first although it has a
// lower-case name.
TEST_F(SavedStatesTest, TheListShowsTheStatesByNumberWithTheirTimes) {
  for (const char* name : {"ESCUELA.V12", "escuela.v03", "ESCUELA.VOM", "ESCUELA.DAT"}) Touch(name);
  const auto states = ListSavedStates(dataPath);
  ASSERT_TRUE(states);
  ASSERT_EQ(states->size(), 2u);
  EXPECT_EQ((*states)[0].File, dir / "escuela.v03") << "the name keeps its case";
  // A line is the two-digit number, three spaces, the file's date, two spaces and its time.
  // Reading the line back must give the same number.
  const std::string line = SavedStateLine((*states)[1]);
  EXPECT_TRUE(std::regex_match(line, std::regex(R"(12   \d{4}-\d\d-\d\d  \d\d:\d\d:\d\d)")))
      << line;
  EXPECT_EQ(SavedStateNumberOfLine(line), 12);
}

// Creates every number from 1 to kMaxSavedStates, zero-padded below 10, so no free number is left.
TEST_F(SavedStatesTest, AllNumbersTakenIsReportedAndWritesNothing) {
  for (int n = 1; n <= kMaxSavedStates; ++n)
    Touch("ESCUELA.V" + std::string(n < 10 ? "0" : "") + std::to_string(n));
  // A save returns 0 when it writes nothing.
  EXPECT_EQ(SaveState(), 0);
  EXPECT_TRUE(files.Writes.empty());
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text,
            "Se ha alcanzado el limite de estados \nDeben ser borrados algunos de los existentes");
}

TEST_F(SavedStatesTest, AFolderThatCannotBeListedDoesNothingSilently) {
  // The data path now points into a folder that does not exist. Listing gives an empty result,
  // saving returns 0 and delete-all just returns, with no write and no message.
  dataPath = (dir / "missing" / "ESCUELA.DAT").string();
  EXPECT_FALSE(ListSavedStates(dataPath));
  EXPECT_EQ(SaveState(), 0);
  DeleteSavedStates(dataPath, -1);
  EXPECT_TRUE(files.Writes.empty());
  EXPECT_TRUE(host.Messages.empty());
}

// Deleting numbers 0 and 100 removes nothing. -1 then removes only the names that parse as states
// of ESCUELA, including the one with a lower-case stem and an upper-case V.
TEST_F(SavedStatesTest, DeleteAllTakesOnlyTheNumberedStates) {
  for (const char* name : {"ESCUELA.DAT", "ESCUELA.V01", "escuela.V02", "ESCUELA.V99",
                           "ESCUELA.VOM", "OTRA.V01", "ESCUELA.V100"})
    Touch(name);
  DeleteSavedStates(dataPath, 0);
  DeleteSavedStates(dataPath, 100);
  EXPECT_EQ(ListedNumbers(), (std::vector<int>{1, 2, 99}))
      << "numbers outside 1..99 delete nothing";

  DeleteSavedStates(dataPath, -1);
  EXPECT_TRUE(ListedNumbers().empty());
  for (const char* kept : {"ESCUELA.DAT", "ESCUELA.VOM", "OTRA.V01", "ESCUELA.V100"})
    EXPECT_TRUE(Exists(kept)) << kept;
}

// Here the data path itself has the shape of state 2, and neither deleting all states nor deleting
// number 2 may remove it.
TEST_F(SavedStatesTest, TheOpenDataFileIsNeverDeletedAsAState) {
  Touch("ESCUELA.V02");
  dataPath = (dir / "ESCUELA.V02").string();  // a state opened as the data file
  DeleteSavedStates(dataPath, -1);
  DeleteSavedStates(dataPath, 2);
  EXPECT_TRUE(Exists("ESCUELA.V02"));
}

// Recovery, with frames that record what the main window was asked.
class StateRecoveryTest : public SavedStatesTest {
 protected:
  // Every recovery test starts with the data file and state 3, whose name is in lower case.
  void SetUp() override {
    Touch("ESCUELA.DAT");
    Touch("escuela.v03");
  }

  // The replace frame logs the file name, then runs bringIn, which does the read, and returns its
  // result, so a failed read makes the replacement fail. The show frame only logs.
  StateRecovery Recover(int number) {
    const RecoveryFrames frames{
        [this](const std::string& source, const std::function<bool()>& bringIn) {
          calls.push_back("Replace " + fs::path(source).filename().string());
          return bringIn();
        },
        [this] { calls.push_back("ShowRecovered"); }};
    return RecoverSavedState(Context(), number, frames);
  }

  std::vector<std::string> calls;
};

TEST_F(StateRecoveryTest, TheStateIsReadAsTheDataFile) {
  model.Flags.ChecksEnabled = 1;
  EXPECT_EQ(Recover(3), StateRecovery::Recovered);
  ASSERT_EQ(files.Reads.size(), 1u);
  EXPECT_EQ(files.Reads[0].first, dir / "escuela.v03");
  // The state is read with the data path as its name, so a later save writes ESCUELA.DAT and not
  // the state file.
  EXPECT_EQ(files.Reads[0].second, dataPath) << "the next save writes ESCUELA.DAT";
  EXPECT_EQ(calls, (std::vector<std::string>{"Replace escuela.v03", "ShowRecovered"}));
  EXPECT_EQ(model.Flags.SolutionPresent, 1);
  EXPECT_TRUE(host.Messages.empty()) << "nothing unsaved, nothing asked";
}

// Each case answers the save question once. Yes saves and recovers. No recovers without saving.
// Cancel stops. Yes with failing writes stops after one save attempt.
TEST_F(StateRecoveryTest, UnsavedDataIsOfferedForSaving) {
  const struct {
    MessageResult answer;
    bool saveFails;
    StateRecovery result;
    size_t saves;
  } cases[] = {
      {MessageResult::Yes, false, StateRecovery::Recovered, 1},
      {MessageResult::No, false, StateRecovery::Recovered, 0},
      {MessageResult::Cancel, false, StateRecovery::Stopped, 0},
      {MessageResult::Yes, true, StateRecovery::Stopped, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // The fakes and logs are shared by every pass of the loop, so each case resets them first.
    files.Saves.clear();
    files.Reads.clear();
    files.FailWrites = c.saveFails;
    calls.clear();
    host.Messages.clear();
    // Setting only the solution flag is enough to make the save question appear.
    model.Flags.SolutionModified = 1;
    host.Answers = {c.answer};

    EXPECT_EQ(Recover(3), c.result);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "Archivo actual (ESCUELA) ha sido modificado. ¿Salvar?");
    EXPECT_EQ(host.Messages[0].Buttons, MessageButtons::YesNoCancel);
    // The user's save, which first posts what is being edited.
    EXPECT_EQ(files.Saves, std::vector<fs::path>(c.saves, dataPath));
    // A stopped recovery reads nothing and calls no frame.
    EXPECT_EQ(files.Reads.size(), c.result == StateRecovery::Recovered ? 1u : 0u);
    EXPECT_EQ(calls.empty(), c.result == StateRecovery::Stopped) << "frames stay when stopped";
  }
}

// State 4 has no file and 0 is no state, so neither is checked. With checks refused, state 3 is
// checked once and stops there. No save question is asked even though DataModified is set, so the
// question comes only after a state passes its check.
TEST_F(StateRecoveryTest, AMissingOrRefusedStateChangesNothing) {
  model.Flags.DataModified = 1;
  EXPECT_EQ(Recover(4), StateRecovery::Stopped);
  EXPECT_EQ(Recover(0), StateRecovery::Stopped);
  files.RefuseChecks = true;
  EXPECT_EQ(Recover(3), StateRecovery::Stopped);
  EXPECT_EQ(files.Checks, (std::vector<fs::path>{dir / "escuela.v03"}));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(host.Messages.empty()) << "no save offered for a state that cannot be read";
  EXPECT_TRUE(files.Reads.empty());
}

// The replacement puts the previous data set back.
TEST_F(StateRecoveryTest, AFailedReadFailsTheReplacement) {
  // The read fails inside the replace frame, so ShowRecovered is never called and no solution is
  // marked as present.
  files.FailReads = true;
  EXPECT_EQ(Recover(3), StateRecovery::ReadFailed);
  EXPECT_EQ(calls, (std::vector<std::string>{"Replace escuela.v03"}));
  EXPECT_EQ(model.Flags.SolutionPresent, 0);
}

}  // namespace
}  // namespace zuriplan
