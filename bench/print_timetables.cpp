// The two timetable prints of the sample school laid out and run into their page models: the
// single print of every teacher and the all-groups print, each timed as the preview runs it.
// With --pdf FOLDER it also writes a teacher's, a group's, the all-teachers and the all-rooms
// print as PDF files, to be rendered and looked at.
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "database/data_module.h"
#include "database/recreate_work_tables.h"
#include "generation/headless_school.h"
#include "platform/host/scripted_host.h"
#include "platform/report/pdf_export.h"
#include "platform/report/qt_text_measure.h"
#include "platform/report/report_run.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "printing/all_timetables_report.h"
#include "printing/single_timetable_report.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace {

// Each print is timed seven times. When the times are sorted, the median is the one at index 7 / 2
// = 3, the fourth fastest.
constexpr int kRuns = 7;

// The kind's work table filled from the model, as the data-entry frame keeps it.
void FillTable(dbf::Table& table, const ResourceTable& resources) {
  table.Open();
  for (int i = 0; i < resources.Count; ++i) {
    const Resource& record = resources[i];
    // Slots whose Id is kNone hold no record and get no row, so the table can end up with fewer
    // rows than resources.Count.
    if (record.Id == kNone) continue;
    // Every row is appended, its fields set, and then posted, in that order, with each step passed
    // to RequireAccepted along with the table.
    dbf::RequireAccepted(table.Append(), table);
    table.FieldByName("ABREV").SetString(std::string(FieldText(record.Abbrev)));
    // Groups get the ABREV, TURNO, NIVEL, CURSO and GRUPO fields instead of NOMBRE, each cut to
    // its own size constant. Teachers and rooms get NOMBRE, and only teachers also get DEPART.
    if (resources.Kind == ResourceKind::Group) {
      table.FieldByName("TURNO").SetString(
          std::string(FieldText(record.Shift(), Resource::kShiftSize)));
      table.FieldByName("NIVEL").SetString(
          std::string(FieldText(record.Level(), Resource::kLevelSize)));
      table.FieldByName("CURSO").SetString(
          std::string(FieldText(record.Course(), Resource::kCourseSize)));
      table.FieldByName("GRUPO").SetString(
          std::string(FieldText(record.GroupLetter(), Resource::kGroupLetterSize)));
    } else {
      table.FieldByName("NOMBRE").SetString(std::string(FieldText(record.Name)));
    }
    if (resources.Kind == ResourceKind::Teacher)
      table.FieldByName("DEPART").SetString(std::string(FieldText(record.Department)));
    dbf::RequireAccepted(table.Post(), table);
  }
}

// Best and Median are in seconds over kRuns runs; Pages is the page count of the last run.
struct Timing {
  double Best = 0, Median = 0;
  std::size_t Pages = 0;
};

// Each call of run is timed in full, including building its page model. The durations are then
// sorted, so the first is the best and the one at size / 2 is the median.
Timing Time(const std::function<PageModel()>& run) {
  std::vector<double> seconds;
  std::size_t pages = 0;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    // Each run's page count overwrites the one before, so only the last run's count is reported.
    pages = run().Pages.size();
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  return {seconds.front(), seconds[seconds.size() / 2], pages};
}

void WritePdf(const PageModel& pages, const fs::path& path) {
  // A failed export is printed to standard error with its path and the text of its error number.
  // The remaining files are still written, and the exit status stays the same.
  if (const FileResult written = ExportPdf(pages, path); !written)
    std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(written.Failure().ErrorNumber));
}

}  // namespace

int main(int argc, char** argv) {
  // An offscreen platform is set only when the environment names none, so the bench can run
  // without a display. The application is created before any Qt text measuring below.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication application(argc, argv);
  // PDFs are written only when there are exactly two arguments and the first is --pdf; any other
  // command line just times the prints.
  const fs::path pdfFolder =
      argc == 3 && std::string(argv[1]) == "--pdf" ? fs::path(argv[2]) : fs::path();
  // A random number in the folder name keeps separate runs apart in the temporary folder. The
  // school and the work tables each get a subfolder of their own.
  const fs::path folder = fs::temp_directory_path() /
                          ("zuriplan-print-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder / "school");
  fs::create_directories(folder / "tables");
  int status = 0;
  {
    HeadlessSchool school(folder / "school");
    const fs::path copy = folder / "EJEMPLO.DAT";
    // The sample is copied into the scratch folder, so Load works on the copy and not on the file
    // under ZURIPLAN_DATA_DIR.
    fs::copy_file(fs::path(ZURIPLAN_DATA_DIR) / "EJEMPLO.DAT", copy);
    if (!school.Load(copy.string())) return 1;
    GenerationParameters parameters;
    // Generating with PonerTodas first gives the timetables placed sessions to print.
    school.Generate(GenerationMode::PonerTodas, parameters, 1);
    const TimetableModel& model = school.Model;
    Settings& options = school.Options;
    // The prints take hour rows, day names and headings from the options, so they are set here.
    // The day names are converted from UTF-8 to CP1252 for their fields, while the headings go in
    // as they are written.
    for (int r = 0; r < kHourRows; ++r) options.HourTable[r] = DefaultHourRow(r);
    const char* days[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};
    for (int d = 0; d < kDayNameCount; ++d)
      SetFieldText(options.DayNames[d], Utf8ToCp1252(days[d]));
    const char* headings[] = {"Horario", "Profesor", "Grupo", "Aula"};
    for (int h = 0; h < kHeadingCount; ++h) SetFieldText(options.TimetableHeadings[h], headings[h]);
    // Every subject of the sample has a colour of its own under black text: the prints show them.
    for (int v = 0; v < kCellLayoutCount; ++v) {
      // Each view's cell layout is reset to its default for the school's hours per day before
      // colour is switched on.
      DefaultViewCellLayout(options.CellLayouts[v], static_cast<CellLayoutView>(v),
                            model.Parameters.HoursPerDay);
      options.CellLayouts[v].InColour = 1;
    }

    // The work tables are made in folder/tables and filled from the model, and the single prints
    // open them through OpenTable.
    TDataMod dataMod(folder / "tables");
    ScriptedHost host;
    if (!RecreateWorkTables(dataMod, host, Messages{})) return 1;
    FillTable(dataMod.TablaProf, model.Teachers);
    FillTable(dataMod.TablaGrup, model.Groups);
    FillTable(dataMod.TablaAula, model.Rooms);
    QtTextMeasure measure;
    // The context holds the model, options, texts and measure, and the two lambdas below capture
    // it.
    const TimetableReportContext context{model, options, school.Texts, measure};

    // A single print: the form opens the kind's table with the view's layout, lays out the page
    // and runs its report into a page model. The timing passes an empty selection, and the PDFs
    // pass From = To = 1.
    auto single = [&](ResourceKind kind, CellLayoutView view, dbf::Table& table,
                      PrintSelection selection) {
      TFormHorario form(context, dataMod.Session(), selection);
      form.OpenTable(kind, table, options.Layout(view), "");
      form.LayoutTimetablePage();
      return RunReport(form.QR);
    };
    // The all-timetables print is given every index from 0 to Count - 1 of the kind's resources as
    // a span over the vector, which lives until RunReport returns.
    auto all = [&](ResourceKind kind, CellLayoutView view) {
      std::vector<int32_t> entities;
      for (int e = 0; e < model.Resources(kind).Count; ++e) entities.push_back(e);
      TFormHorarios form(context, {}, kind, options.Layout(view),
                         {entities.data(), static_cast<int>(entities.size())});
      form.LayoutAllTimetables();
      return RunReport(form.QR);
    };
    // Only these two prints are timed; each PDF below is written once and is not timed.
    const Timing teachers = Time([&] {
      return single(ResourceKind::Teacher, CellLayoutView::OneTeacher, dataMod.TablaProf, {});
    });
    const Timing groups = Time([&] { return all(ResourceKind::Group, CellLayoutView::AllGroups); });
    std::printf(
        "single print of every teacher: teachers=%d pages=%zu best_seconds=%.3f "
        "median_seconds=%.3f\n",
        model.Teachers.Count, teachers.Pages, teachers.Best, teachers.Median);
    std::printf("all-groups print: groups=%d pages=%zu best_seconds=%.3f median_seconds=%.3f\n",
                model.Groups.Count, groups.Pages, groups.Best, groups.Median);
    if (!pdfFolder.empty()) {
      fs::create_directories(pdfFolder);
      PrintSelection first;
      // A selection with From and To both set to 1 replaces the empty one that the timing used.
      first.From = first.To = 1;
      // SubjectList is switched on only after the timing, so it shows in teacher.pdf but not in
      // the timed runs.
      options.Layout(CellLayoutView::OneTeacher).SubjectList = 1;
      WritePdf(single(ResourceKind::Teacher, CellLayoutView::OneTeacher, dataMod.TablaProf, first),
               pdfFolder / "teacher.pdf");
      WritePdf(single(ResourceKind::Group, CellLayoutView::OneGroup, dataMod.TablaGrup, first),
               pdfFolder / "group.pdf");
      WritePdf(all(ResourceKind::Teacher, CellLayoutView::AllTeachers),
               pdfFolder / "all_teachers.pdf");
      WritePdf(all(ResourceKind::Room, CellLayoutView::AllRooms), pdfFolder / "all_rooms.pdf");
    }
  }
  // The scratch folder is removed only after the school, the data module and the forms have gone
  // at the end of the block.
  fs::remove_all(folder);
  return status;
}
