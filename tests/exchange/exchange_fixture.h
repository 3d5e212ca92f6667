// An exchange over a fresh program folder: rebuilt work tables, an allocated model, a scripted
// host and a recording main-window side whose data-entry frame reads the work tables into the
// model as the real frame does after an import. Partner tables are written by python-dbf.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "database/data_module.h"
#include "database/program_folders.h"
#include "database/recreate_work_tables.h"
#include "database/table_transfer.h"
#include "exchange/exchange_commands.h"
#include "exchange/exchange_shell.h"
#include "model/data_file_context.h"
#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/host/scripted_host.h"
#include "platform/text/windows_path.h"
#include "tests/database/table_transfer_fixture.h"
#include "tests/dbf/script_runner.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {

class RecordingExchangeShell : public ExchangeShell {
 public:
  RecordingExchangeShell(TDataMod& dataMod, TimetableModel& model, ScriptedHost& host)
      : dataMod_(dataMod), model_(model), host_(host) {}

  std::vector<std::string> Calls;
  bool SaveSucceeds = true;
  // What the general-parameters dialog changes when it is confirmed.
  std::function<void()> OnGeneralParameters;

  Done OfferToSave() override { return Record("OfferToSave"), SaveSucceeds; }
  void SetAnonymousDataPath() override { Record("SetAnonymousDataPath"); }
  bool ReplaceDataSet(const std::string&, const std::function<bool()>& bringIn) override {
    Record("ReplaceDataSet");
    return RecreateWorkTables(dataMod_, host_, Messages{}) && bringIn();
  }
  void ShowGeneralParameters() override {
    Record("ShowGeneralParameters");
    if (OnGeneralParameters) OnGeneralParameters();
  }
  void UpdateCaption() override { Record("UpdateCaption"); }
  void CloseAllFrames() override { Record("CloseAllFrames"); }
  // As the data-entry frame created after an import: the work tables into the model.
  void ShowDataFrame(int fromTables) override {
    Record("ShowDataFrame " + std::to_string(fromTables));
    if (fromTables != 1) return;
    LoadImportedTablesAsTheFrameDoes(model_, dataMod_, host_, Messages{});
  }
  void OpenSolutionFrame() override { Record("OpenSolutionFrame"); }
  void ApplyDataAndSolutionLayout() override { Record("ApplyDataAndSolutionLayout"); }
  void FocusDataFrame() override { Record("FocusDataFrame"); }

 private:
  void Record(std::string call) { Calls.push_back(std::move(call)); }
  TDataMod& dataMod_;
  TimetableModel& model_;
  ScriptedHost& host_;
};

class ExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!dbf::testing::HasPythonModule("dbf")) GTEST_SKIP() << "python3-dbf is not installed";
    ASSERT_EQ(AllocateModel(model), 1);
    ASSERT_TRUE(RecreateWorkTables(dataMod, host, Messages{}));
  }

  std::filesystem::path Exchange() const { return ExchangeFolder(dir.Path()); }

  // A partner's table in the folder, replacing one of that name in any letter case; rows as JSON.
  void WritePartner(const std::filesystem::path& folder, const std::string& file,
                    const std::string& fields, const std::string& rows,
                    const std::string& codepage = "cp1252") {
    std::filesystem::create_directories(folder);
    while (const auto existing = ResolveNoCase(folder, file)) std::filesystem::remove(*existing);
    dbf::testing::RunScriptWith(dbf::testing::kPython, "../exchange/write_partner_table.py",
                                {(folder / file).string(), fields, codepage, rows});
  }

  // The texts of a table's field, in file order: a work table, or one in the folder given.
  std::vector<std::string> Column(const std::string& table, const std::string& field,
                                  const std::string& database = "Vemora") {
    dbf::Table cursor(dataMod.Session());
    cursor.SetDatabaseName(database);
    cursor.SetTableName(table);
    cursor.Open();
    std::vector<std::string> texts;
    for (cursor.First(); !cursor.Eof(); cursor.Next())
      texts.push_back(cursor.FieldByName(field).AsString());
    return texts;
  }

  // The texts of a field of the table at path as dbfread reads them (in the code page its
  // header names), in file order; numbers without a fraction as whole numbers.
  static std::vector<std::string> ColumnByDbfread(const std::filesystem::path& path,
                                                  const std::string& field) {
    std::istringstream lines(dbf::testing::RunScriptWith(dbf::testing::kPython,
                                                         "read_with_dbfread.py", {path.string()}));
    std::string line;
    std::getline(lines, line);
    const std::vector<std::string> names = Split(line);
    std::size_t column = 0;
    while (column < names.size() && names[column].substr(0, names[column].find(' ')) != field)
      ++column;
    std::vector<std::string> texts;
    while (std::getline(lines, line)) {
      const std::vector<std::string> values = Split(line);
      std::string value = column < values.size() ? values[column] : "?";
      if (value.size() > 2 && value.ends_with(".0")) value.resize(value.size() - 2);
      texts.push_back(value == "null" ? "" : value);
    }
    return texts;
  }

  static std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
      parts.push_back(line.substr(start, bar - start));
    parts.push_back(line.substr(start));
    return parts;
  }

  // Root may write any file, so a refusal of a file the user may not write is tried by the user
  // nobody: run as root, the test runs itself again as nobody and passes when that run passes.
  // True when the caller is done: it ran the test as nobody, or had to skip it.
  static bool RanAsNobody() {
    if (::geteuid() != 0) return false;
    if (!CommandSucceeds("setpriv --version")) {
      [] { GTEST_SKIP() << "setpriv is not installed: a refusal needs a user who is not root"; }();
      return true;
    }
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    EXPECT_GT(length, 0);
    if (length <= 0) return true;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        "--gtest_filter=" + std::string(test->test_suite_name()) + "." + std::string(test->name());
    const std::string output = CommandOutput(
        "setpriv --reuid=65534 --regid=65534 --clear-groups " +
        ShellQuoted(std::string(self, static_cast<std::size_t>(length))) + " " + filter + " 2>&1");
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return true;
  }

  // The last line of a message: the confirmations name the real folder there.
  static std::string LastLine(const std::string& text) { return text.substr(text.rfind('\n') + 1); }

  // Answers the next questions of the host.
  void Answer(std::initializer_list<MessageResult> answers) {
    for (MessageResult answer : answers) host.Answers.push_back(answer);
  }

  TempDir dir;
  TDataMod dataMod{dir.Path()};
  TimetableModel model;
  Settings settings;
  DataFileState fileState;
  ScriptedHost host;
  Messages messages;
  RecordingExchangeShell shell{dataMod, model, host};
  DataExchange exchange{
      ExchangeContext{model, settings, fileState, dataMod, host, messages, shell}};
};

}  // namespace zuriplan::testing
