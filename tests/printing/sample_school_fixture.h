// The sample school solved, its tables and report lists in the work tables, its reports measured
// with the real font metrics, and the exports read back by the independent readers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "database/recreate_work_tables.h"
#include "database/table_transfer.h"
#include "dataentry/cross_table.h"
#include "generation/headless_school.h"
#include "platform/host/scripted_host.h"
#include "platform/report/qt_text_measure.h"
#include "platform/report/report_run.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "printing/connections_report.h"
#include "printing/cross_table_report.h"
#include "printing/preference_summary_report.h"
#include "printing/solution_list_reports.h"
#include "printing/structure_report.h"
#include "printing/table_listing_report.h"
#include "solution/report_tables.h"
#include "tests/report/report_test_support.h"
#include "tests/support/command_output.h"
#include "tests/support/quiet_transfer.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {

namespace fs = std::filesystem;

// The sample school solved, its tables and report lists in the work tables, measured with the
// real font metrics.
class SampleSchoolListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip comes before any setup, so a machine without poppler-utils reports the test as
    // skipped, not failed. A derived SetUp must check IsSkipped before doing its own work.
    if (!CommandSucceeds("command -v pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
    fs::create_directories(ZURIPLAN_SCREENSHOTS);
    const fs::path copy = dir / "school" / "EJEMPLO.DAT";
    // The school is loaded from a copy in the school folder that school's initializer created. The
    // data file under the source tree is only read.
    fs::copy_file(fs::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT", copy);
    ASSERT_TRUE(school.Load(copy.string()));
    // Sessions are placed before anything is stored, so the work tables and report lists hold the
    // solved timetable.
    school.Generate(GenerationMode::PonerTodas, GenerationParameters{}, 1);
    // The work tables must exist before the transfer writes the model's tables into them.
    ASSERT_TRUE(RecreateWorkTables(dataMod, host, Messages{}));
    QuietTransfer quiet;
    TableTransfer transfer(school.Model, dataMod, host, school.Texts, quiet, quiet);
    transfer.StoreSubjectNames();
    transfer.StoreTeachers();
    transfer.StoreGroups();
    transfer.StoreRooms();
    transfer.StoreAssignments();
    transfer.StoreConnections();
    // Fills the table of each ReportList value from 0 through ProfDisp, taken from the solved
    // model and options.
    for (int list = 0; list <= static_cast<int>(ReportList::ProfDisp); ++list)
      FillReportTable(dataMod, static_cast<ReportList>(list), {school.Model, school.Options});
    landscape.Orientation = PageOrientation::Landscape;
  }

  ListReportContext Context() const {
    return {school.Texts, measure, school.Options.GridFont, "IES Ejemplo"};
  }

  // Every list report of the school laid out and run, by name, with the kind of band its data
  // rows print in.
  struct RunList {
    std::string Name;
    PageModel Pages;
    BandKind DataBand = BandKind::Detail;
  };
  // Each report runs as soon as it is built, so only its pages outlive the form that made them.
  std::vector<RunList> EveryList() {
    std::vector<RunList> lists;
    const auto add = [&](std::string name, Report& report, BandKind data = BandKind::Detail) {
      lists.push_back({std::move(name), RunReport(report), data});
    };
    for (const ListedTable table : {ListedTable::NomAsg, ListedTable::Asig, ListedTable::Prof,
                                    ListedTable::Grup, ListedTable::Aula}) {
      TFormListas form(Context(), landscape, 1, dataMod, table);
      add("listing " + std::to_string(static_cast<int>(table)), form.QR);
      TFormEstructPr structure(school.Texts, measure, "IES Ejemplo", {}, 1, dataMod, table);
      // Every table gets a listing, but only Prof, Grup and Aula have their structure report run.
      if (table == ListedTable::Prof || table == ListedTable::Grup || table == ListedTable::Aula)
        add("structure " + std::to_string(static_cast<int>(table)), structure.QR,
            BandKind::SubDetail);
    }
    for (int list = 0; list < static_cast<int>(ReportList::InfoProf); ++list) {
      const char* name = ReportListName(static_cast<ReportList>(list));
      TFormListasd form(Context(), landscape, 1, dataMod, name);
      add(name, form.QR);
    }
    for (const char* page : {"TabInfHorProf", "TabProfDisp"}) {
      TFormListasE form(Context(), landscape, 1, dataMod, school.Model.Parameters, page);
      add(page, form.QR);
    }
    TFormConexPrint connections(school.Model, school.Texts, measure, "IES Ejemplo", {}, 1, dataMod);
    connections.OpenTables();
    add("connections", connections.QR, BandKind::SubDetail);
    // A fixed set of cells, not one computed from the school: a heading row and one row for LEN1.
    PreferenceSummaryCells cells{{12, 1, 3, 3},
                                 {{"Prof", "Des", "Pro", "Pref"}, {"LEN1", "", "2", "4"}}};
    TFormListasb summary(Context(), {}, 1, std::move(cells));
    add("preference summary", summary.QR);
    TFormListasc cross(Context(), landscape, 1, school.Model, CrossTableOfTheSample());
    add("cross table", cross.QR);
    return lists;
  }

  // The day names, hours and timetable headings the prints show.
  void NamePrintedWords() {
    // The fields hold CP1252, hence the conversion. Exactly five names are set.
    const char* days[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes"};
    for (int d = 0; d < 5; ++d) SetFieldText(school.Options.DayNames[d], Utf8ToCp1252(days[d]));
    // Resetting every hour row makes the printed hour headings independent of what the data file
    // held.
    for (int r = 0; r < kHourRows; ++r) school.Options.HourTable[r] = DefaultHourRow(r);
    const char* headings[] = {"Horario", "Profesor", "Grupo", "Aula"};
    for (int h = 0; h < kHeadingCount; ++h)
      SetFieldText(school.Options.TimetableHeadings[h], headings[h]);
  }

  // The cross table as the data-entry frame shows it: teachers by groups, every line in its cell.
  CrossTableInput CrossTableOfTheSample() {
    // Held by a shared pointer because the cell function returned at the end captures it and is
    // called after this function returns.
    auto table = std::make_shared<CrossTable>(school.Model);
    const auto ids = [](int count) {
      std::vector<int32_t> list(count);
      std::iota(list.begin(), list.end(), 0);
      return list;
    };
    // Lists every subject name, teacher and group by the ids from 0 up to its count less one.
    table->SetLists(ids(school.Model.SubjectNameCount), ids(school.Model.Teachers.Count),
                    ids(school.Model.Groups.Count));
    table->FillMatrix();
    // Teachers ('P') head the rows and groups ('G') head the columns.
    return {'P',
            'G',
            table->List('P'),
            table->List('G'),
            table->List('A'),
            [table](int row, int column) { return table->PGACellAssignment(row, column); }};
  }

  // Declared before school and dataMod, which are initialised in declaration order and use its
  // path.
  TempDir dir;
  HeadlessSchool school{[this] {
    fs::create_directories(dir / "school");
    return dir / "school";
  }()};
  TDataMod dataMod{dir.Path()};
  ScriptedHost host;
  // Every report built in this fixture is laid out with these real font metrics.
  const QtTextMeasure measure;
  PageSetup landscape;
};

}  // namespace zuriplan::testing
