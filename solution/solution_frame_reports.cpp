// The report pages of the solution frame: ten grids over the data module's report tables, each
// list filled when its page is shown, sorted by a title click, and the current row's session
// handed to the session information panel.
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "database/data_module.h"
#include "database/dbf_reason.h"
#include "frames/side_panels.h"
#include "platform/dbf/dbf_error.h"
#include "platform/report/qt_font.h"
#include "platform/text/cp1252.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/draw_grid.h"
#include "solution/editing_commands.h"
#include "solution/page_show_watcher.h"
#include "solution/report_labels.h"
#include "solution/report_tables.h"
#include "solution/solution_frame.h"

namespace zuriplan {
namespace {

struct ReportPage {
  ReportList List;
  const char* Page;
  const char* Grid;
};

// The ten report pages. BuildReportPages looks each page up by this name, so every page named here
// must exist in the frame.
constexpr ReportPage kReportPages[] = {
    {ReportList::SinColocar, "TabSinColocar", "DBGridSinColocar"},
    {ReportList::Colocadas, "TabColocadas", "DBGridColocadas"},
    {ReportList::Fijas, "TabFijas", "DBGridFijas"},
    {ReportList::Marcadas, "TabMarcadas", "DBGridMarcadas"},
    {ReportList::Libres, "TabLibres", "DBGridReasig"},
    {ReportList::NoProhib, "TabNoProhib", "DBGridNoProhib"},
    {ReportList::NoPref, "TabNoPrefer", "DBGridNoPref"},
    {ReportList::NoAlter, "TabNoAlter", "DBGridNoAlter"},
    {ReportList::InfoProf, "TabInfHorProf", "DBGridInfoProf"},
    {ReportList::ProfDisp, "TabProfDisp", "DBGridProfDisp"}};

bool IsTeacherReport(ReportList list) {
  // The two teacher reports get teacher column widths and no session hooks.
  return list == ReportList::InfoProf || list == ReportList::ProfDisp;
}

// Column widths in characters of the grid font.
int SessionColumnWidth(ReportList list, const std::string& field) {
  // The day-and-hour column is 15 wide in every session list.
  if (field == "DIAHORA") return 15;
  if (list == ReportList::Colocadas) {
    static const std::pair<const char*, int> kPlaced[] = {
        {"NUM", 6},   {"ASIG", 4},    {"PROF", 4},    {"PROFR", 6},  {"GRUP", 5},
        {"GRUPR", 6}, {"AULA", 4},    {"AULAR", 6},   {"SESION", 6}, {"TIPO", 4},
        {"CON", 3},   {"CONFLEX", 8}, {"NIVELCON", 9}};
    for (const auto& [name, width] : kPlaced)
      if (field == name) return width;
    // A field not in the table gets 0 and is widened only by its title.
    return 0;
  }
  if (field == "NUM") return 5;
  // Example: in the unplaced list TIPO is 1, NIVELCON is 3, NUM is 5 and every other field is 5.
  if (list == ReportList::SinColocar) return field == "TIPO" ? 1 : field == "NIVELCON" ? 3 : 5;
  return field == "CON" || field == "CONFLEX" || field == "NIVELCON" ? 7 : 6;
}

int TeacherColumnWidth(ReportList list, const std::string& field) {
  if (list == ReportList::InfoProf) {
    static const std::pair<const char*, int> kFigures[] = {
        {"NUM", 5},    {"PROF", 6},      {"NOMPROF", 40},  {"PUESTAS", 8}, {"SINPONER", 9},
        {"HUECOS", 8}, {"PERMANEN", 13}, {"HDISPEXT", 10}, {"MAXMIN", 14}};
    for (const auto& [name, width] : kFigures)
      if (field == name) return width;
    return 0;
  }
  if (field == "NUM") return 4;
  if (field == "PROF") return 6;
  if (field == "NOMPROF") return 29;
  return field.size() > 2 ? 3 : 2;  // "L10".."D20" are wider than "L1".."D9"
}

// The list's widths, each widened to its title's longest line so that no title is cut.
void SetColumnWidths(dbf::Table& table, ReportList list) {
  std::vector<dbf::FieldDisplay> fields = table.DisplayFields();
  for (dbf::FieldDisplay& field : fields) {
    int width = IsTeacherReport(list) ? TeacherColumnWidth(list, field.Name)
                                      : SessionColumnWidth(list, field.Name);
    // Title lengths are counted in CP1252 characters, the unit of the widths.
    for (const std::string& line : dbf::TitleLines(field))
      width = std::max(width, static_cast<int>(Cp1252Length(line)));
    field.DisplayWidth = width;
  }
  table.SetDisplayFields(std::move(fields));
}

// Every report grid shares these options.
DataGridOptions ReportGridOptions() {
  DataGridOptions options;
  options.ReadOnly = true;  // a report shows the solution; the editing commands change it
  options.RowSelect = true;
  options.ColumnResize = true;
  options.AppendOnDown = false;
  options.TitleColour = QColor(170, 184, 251);
  options.CellColour = QColor(171, 210, 250);
  options.AlternateColour = QColor(253, 230, 134);
  return options;
}

}  // namespace

void TMarcoSoluc::BuildReportPages() {
  TDataMod& dataMod = context_.DataMod;
  const QFont gridFont = ToQFont(context_.Options.GridFont);
  for (const ReportPage& report : kReportPages) {
    // The page is used without a null check, so it must exist.
    auto* page = findChild<QWidget*>(report.Page);
    dbf::Table& table = ReportTable(dataMod, report.List);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new DataGrid(table, context_.UserHost, context_.WidgetTexts, page);
    grid->setObjectName(report.Grid);
    grid->SetOptions(ReportGridOptions());
    layout->addWidget(grid);
    reportGrids_[static_cast<std::size_t>(report.List)] = grid;
    const ReportList list = report.List;
    // Every grid sends its title clicks to the same handler, which sorts the list filled last,
    // reportList_.
    grid->OnTitleClick = [this](const std::string& field) {
      DBGridSinColocarTitleButtonClick(field);
    };
    grid->Model().TitleAttributes = [this,
                                     list](const std::string& field) -> std::optional<QColor> {
      // The title of the field the list is sorted by is drawn red.
      return IsSortedTitle(*sortKey_, list, field) ? QColor(Qt::red) : QColor(Qt::black);
    };
    new PageShowWatcher(page, [this, list] { ReportPageShow(list); });
    // The teacher reports keep the default font and get no double click, Enter or row-change
    // hooks, so moving in them shows no session.
    if (IsTeacherReport(list)) continue;
    grid->setFont(gridFont);
    grid->horizontalHeader()->setFont(gridFont);
    grid->OnDoubleClick = [this] { MEditar2Click(); };
    grid->OnEnter = [this] { SyncReportSelection(); };
    // Each session list gets its own data source, kept by the frame. Its data-change callback
    // keeps the session panel on the current row as the row moves.
    auto& source = reportSources_.emplace_back(std::make_unique<DataSource>(table));
    source->SetOnDataChange([this](DataSource&, const dbf::FieldDef*) { SyncReportSelection(); });
  }
}

// Fills the list's table from the model, then relabels it. reportList_ is set before the fill, so
// sorting and repainting work on this list even when the fill fails. The hourglass covers only the
// fill and the labels; the session panel is synced after it.
void TMarcoSoluc::ReportPageShow(ReportList list) {
  const bool teacherReport = IsTeacherReport(list);
  if (teacherReport) {
    HideSidePanels(context_.Window);
  }
  {
    const HourglassScope hourglass(context_.UserHost);
    reportList_ = list;
    const Messages& texts = context_.Texts;
    // The fill receives the localized yes and no words in CP1252, and whether advanced mode is on.
    // A missing set of run parameters counts as off.
    const ReportFillContext fill{
        context_.Model, context_.Options, Utf8ToCp1252(texts.LoadMessage("SSi", "Si")),
        Utf8ToCp1252(texts.LoadMessage("SNo", "No")),
        context_.RunParameters != nullptr && context_.RunParameters->AdvancedMode != 0};
    try {
      FillReportTable(context_.DataMod, list, fill);
    } catch (const dbf::DbfError& error) {
      // The list cannot be written: the page shows what the table holds, and the user is told.
      context_.UserHost.ShowMessage(MessageCaption::Attention,
                                    DbfReasonText(context_.Texts, error, ""),
                                    MessageIcon::Exclamation, MessageButtons::Ok);
    }
    ApplyLanguageLabels();
  }
  if (!teacherReport) SyncReportSelection();
}

// Relabels all ten report tables, not only the shown one. It then sets their column widths again
// and makes each grid reread its columns, because new titles can change the widths. The three
// navigators get their search captions in the current language.
void TMarcoSoluc::ApplyLanguageLabels() {
  ApplyReportLabels(context_.DataMod, context_.Texts, context_.Model.Parameters);
  for (const ReportPage& report : kReportPages) {
    SetColumnWidths(ReportTable(context_.DataMod, report.List), report.List);
    ReportGrid(report.List)->ReadColumns();
  }
  const std::pair<DataNavigator*, ResourceKind> navigators[] = {
      {wwDBNavigatorProf, ResourceKind::Teacher},
      {wwDBNavigatorGrup, ResourceKind::Group},
      {wwDBNavigatorAula, ResourceKind::Room}};
  for (const auto& [navigator, kind] : navigators)
    navigator->SetSearchCaption(SearchDialogCaption(context_.Texts, kind));
}

void TMarcoSoluc::DBGridSinColocarTitleButtonClick(const std::string& field) {
  // Nothing happens when no list has been filled yet or when SortReportTable reports no sort.
  if (!reportList_ || !SortReportTable(context_.DataMod, *reportList_, field, *sortKey_)) return;
  // Every grid's header is repainted so the red title follows the new sort field.
  for (DataGrid* grid : reportGrids_) grid->horizontalHeader()->viewport()->update();
}

void TMarcoSoluc::SyncReportSelection() {
  if (SessionInfoPanel* panel = context_.Window.SessionInfo()) panel->SetHoursText("");
  // The hours text is cleared first; then the session of the current row of the page shown, if
  // any, is shown with -1 as its cell text.
  if (const std::optional<int> s = ReportRowSession()) ShowSessionInfo(*s, -1);
}

// Repaints the timetable and fills every visible report page again. A hidden page is filled again
// when its watcher sees it shown.
void TMarcoSoluc::ShowChangedSolution() {
  if (viewGrid_ != nullptr) viewGrid_->viewport()->update();
  for (const ReportPage& report : kReportPages)
    if (const QWidget* page = findChild<QWidget*>(report.Page);
        page != nullptr && page->isVisible())
      ReportPageShow(report.List);
}

void TMarcoSoluc::RepaintReportGrid() {
  // The teacher reports are never repainted here.
  if (reportList_ && !IsTeacherReport(*reportList_)) ReportGrid(*reportList_)->viewport()->update();
}

}  // namespace zuriplan
