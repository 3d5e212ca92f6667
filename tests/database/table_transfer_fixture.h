// Rebuilt work tables with the data-entry cursors open, an allocated model and a TableTransfer
// wired to fakes of the data checks and of the data-entry frame, which record what they are
// asked.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/data_module.h"
#include "database/recreate_work_tables.h"
#include "database/table_transfer.h"
#include "model/messages.h"
#include "model/timetable_model.h"
#include "platform/dbf/row_filter.h"
#include "platform/host/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {

class FakeTransferChecks : public TransferChecks {
 public:
  void CheckSubjectNames() override { Calls.emplace_back("CheckSubjectNames"); }
  void CheckResources(ResourceKind kind) override {
    Calls.emplace_back(kind == ResourceKind::Teacher ? "CheckResources Prof"
                       : kind == ResourceKind::Group ? "CheckResources Grup"
                                                     : "CheckResources Aula");
  }
  void CheckTeacherAssignments() override { Calls.emplace_back("CheckTeacherAssignments"); }
  void AddMissingTeacherAssignments() override {
    Calls.emplace_back("AddMissingTeacherAssignments");
  }
  std::vector<std::string> Calls;
};

// Applies the assignment filter to TablaAsig as the frame's filter dialog does.
class FakeTransferFrame : public TransferFrame {
 public:
  explicit FakeTransferFrame(TDataMod& dataMod) : dataMod_(dataMod) {}

  dbf::Table* CurrentTable() override { return current; }
  void SetCurrentTable(dbf::Table* table) override { current = table; }
  std::vector<dbf::FilterCriterion> AssignmentFilterCriteria() override { return criteria; }
  void ApplyAssignmentFilter(std::vector<dbf::FilterCriterion> given) override {
    criteria = std::move(given);
    dataMod_.TablaAsig.SetFilter(dbf::CriteriaFilter(criteria));
    dataMod_.TablaAsig.SetFiltered(!criteria.empty());
  }
  void BindAssignmentLookups() override { Calls.emplace_back("BindAssignmentLookups"); }
  void ShowConnectionGrid(bool visible) override { connectionGridVisible = visible; }
  std::optional<std::string> EditedCommentMemo() override { return memo; }
  void AdjustPanels() override { Calls.emplace_back("AdjustPanels"); }
  std::vector<SolutionFrameTables*> OpenSolutionFrames() override { return frames; }

  dbf::Table* current = nullptr;
  std::vector<dbf::FilterCriterion> criteria;
  bool connectionGridVisible = false;
  std::optional<std::string> memo;  // none: the memo was not edited
  std::vector<SolutionFrameTables*> frames;
  std::vector<std::string> Calls;

 private:
  TDataMod& dataMod_;
};

// What the data-entry frame does when it is made after an import: it opens its tables and reads
// them into the model.
inline void LoadImportedTablesAsTheFrameDoes(TimetableModel& model, TDataMod& dataMod, Host& host,
                                             const Messages& messages) {
  for (dbf::Table* table : {&dataMod.TablaNomAsg, &dataMod.TablaProf, &dataMod.TablaGrup,
                            &dataMod.TablaAula, &dataMod.TablaAsig, &dataMod.TablaNomAsgList,
                            &dataMod.TablaProfList, &dataMod.TablaGrupList, &dataMod.TablaAulaList,
                            &dataMod.TablaAsigEstruct, &dataMod.TablaAsigProf, &dataMod.TablaConex})
    table->Open();
  FakeTransferChecks checks;
  FakeTransferFrame frame(dataMod);
  TableTransfer(model, dataMod, host, messages, checks, frame).LoadImportedTables();
}

class TableTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AllocateModel(model), 1);
    ASSERT_TRUE(RecreateWorkTables(dataMod, host, Messages{}));
    for (dbf::Table* table :
         {&dataMod.TablaNomAsg, &dataMod.TablaNomAsgList, &dataMod.TablaProf,
          &dataMod.TablaProfList, &dataMod.TablaGrup, &dataMod.TablaGrupList, &dataMod.TablaAula,
          &dataMod.TablaAulaList, &dataMod.TablaAsig, &dataMod.TablaAsigEstruct,
          &dataMod.TablaAsigProf, &dataMod.TablaConex})
      table->Open();
  }

  // Appends a row with the given field texts.
  static void AddRow(dbf::Table& table,
                     const std::vector<std::pair<std::string, std::string>>& fields) {
    ASSERT_TRUE(table.Append());
    for (const auto& [name, text] : fields) table.FieldByName(name).SetString(text);
    ASSERT_TRUE(table.Post());
  }

  // The text of a field in the row at position (from 0) of the table's order.
  static std::string TextAt(dbf::Table& table, int position, const std::string& field) {
    EXPECT_TRUE(table.MoveTo(position));
    return table.FieldByName(field).AsString();
  }

  TempDir dir;
  TDataMod dataMod{dir.Path()};
  TimetableModel model;
  ScriptedHost host;
  Messages messages;
  FakeTransferChecks checks;
  FakeTransferFrame frame{dataMod};
  TableTransfer transfer{model, dataMod, host, messages, checks, frame};
};

}  // namespace zuriplan::testing
