// The print command, which chooses a report by the active frame and its page, and the page a
// solution frame shows.
#include <QApplication>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/table.h"
#include "printing/print_commands.h"
#include "shell/main_form.h"
#include "solution/solution_frame_commands.h"

namespace zuriplan {
namespace {

// The tabs of the solution frame's "PageControl" that show timetables, matched by object name in
// SolutionFrameShowsTimetable.
constexpr std::array<const char*, 6> kTimetablePages = {"TabProfe",  "TabProfes", "TabGrupo",
                                                        "TabGrupos", "TabAula",   "TabAulas"};
// The report pages of "Otros informes" that list sessions, and those that list teachers.
constexpr std::array<const char*, 6> kSessionListPages = {
    "TabFijas", "TabMarcadas", "TabNoProhib", "TabNoPrefer", "TabNoAlter", "TabLibres"};
constexpr std::array<const char*, 2> kTeacherListPages = {"TabInfHorProf", "TabProfDisp"};

// True when the page's object name equals any entry, each compared as Latin-1 text; a page that
// matches no entry gives false.
template <std::size_t N>
bool IsOneOf(const QString& page, const std::array<const char*, N>& pages) {
  return std::any_of(pages.begin(), pages.end(),
                     [&page](const char* name) { return page == QLatin1String(name); });
}

// True when the frame's focus widget is the widget itself or lies inside it; false when the widget
// was not found (null) or nothing in the frame holds focus. The frame must not be null, since its
// focus is read first.
bool HoldsFocus(const QWidget* widget, const QWidget* frame) {
  const QWidget* focus = frame->focusWidget();
  return widget != nullptr && focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

// The abbreviation a single view's cursor is on, empty when none.
std::string CurrentAbbrev(SolutionFrameCommands& frame, ResourceKind kind) {
  dbf::Table* cursor = frame.EntityCursor(kind);
  // No cursor, a closed table or an empty one all give the empty abbreviation rather than reading
  // "ABREV".
  if (cursor == nullptr || !cursor->Active() || cursor->IsEmpty()) return {};
  return cursor->FieldByName("ABREV").AsString();
}

// The rows of an all-entity view, in the order shown.
std::vector<int32_t> ShownEntities(const ViewEntityList& list) {
  // Count can disagree with the entries held, so it is clamped to [0, size]: Count 5 over 3
  // entries gives all 3, and Count -1 gives none.
  const int32_t count = std::clamp(list.Count, 0, static_cast<int32_t>(list.Entries.size()));
  return {list.Entries.begin(), list.Entries.begin() + count};
}

// The table a data-entry tab lists.
ListedTable TableOfPage(DataEntryPage page) {
  // Only the tabs that list one table map to it; every other page gives ListedTable::None.
  switch (page) {
    case DataEntryPage::TabNomAsg:
      return ListedTable::NomAsg;
    case DataEntryPage::TabAsig:
      return ListedTable::Asig;
    case DataEntryPage::TabAsigProf:
      return ListedTable::AsigProf;
    case DataEntryPage::TabProfes:
      return ListedTable::Prof;
    case DataEntryPage::TabGrupos:
      return ListedTable::Grup;
    case DataEntryPage::TabAulas:
      return ListedTable::Aula;
    default:
      return ListedTable::None;
  }
}

}  // namespace

// The checks run in a fixed order: the incidents window first, then the data frame, then the
// solution frame. When both tool bar groups show, the data frame prints. Without a printing
// service nothing happens.
void TMainForm::FilePrint() {
  PrintCommands* printing = services_.Printing();
  if (printing == nullptr) return;
  const QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active->objectName() == QLatin1String("FormIncidencias")) {
    printing->PreviewListReport(ListReport::Listas, ListedTable::Incidents);
    // After the incidents list, the data frame shows its preferences panel, when a data frame
    // exists.
    if (DataEntryCommands* frame = MarcoDatos()) frame->ShowPrefPanel();
    return;
  }
  // The visible tool bar group decides which frame prints, and that frame must also exist.
  if (!PanelSBDatos->isHidden() && MarcoDatos() != nullptr)
    PrintDataFrame(*printing);
  else if (!PanelSBSoluc->isHidden() && MarcoSoluc() != nullptr)
    PrintSolutionFrame(*printing);
}

// Expects MarcoDatos() to be non-null, as FilePrint checks before calling.
void TMainForm::PrintDataFrame(PrintCommands& printing) {
  DataEntryCommands& frame = *MarcoDatos();
  // The error grid takes precedence over the active page whenever it or a child of it holds the
  // frame's focus.
  if (HoldsFocus(dataFrame_->findChild<QWidget*>("gridErrores"), dataFrame_)) {
    printing.PreviewListReport(ListReport::Listas, ListedTable::Errors);
    frame.ShowPrefPanel();
    return;
  }
  const DataEntryPage page = frame.ActivePage();
  switch (page) {
    case DataEntryPage::TabConex:
      printing.PreviewListReport(ListReport::ConexPrint, ListedTable::None);
      break;
    case DataEntryPage::TabNomAsg:
    case DataEntryPage::TabAsig:
    case DataEntryPage::TabAsigProf:
      printing.PreviewListReport(ListReport::Listas, TableOfPage(page));
      break;
    case DataEntryPage::TabProfes:
    case DataEntryPage::TabGrupos:
    case DataEntryPage::TabAulas: {
      // Yes prints the EstructPr report with the subject list; any other answer prints the plain
      // Listas report for the same table.
      const bool withSubjects =
          host_->ShowMessage(
              MessageCaption::Attention,
              messages_.LoadMessage("SIncluirListAsig", "¿Incluir lista de asignaturas?"),
              MessageIcon::Question, MessageButtons::YesNo) == MessageResult::Yes;
      printing.PreviewListReport(withSubjects ? ListReport::EstructPr : ListReport::Listas,
                                 TableOfPage(page));
      break;
    }
    case DataEntryPage::TabResPref:
      printing.PreviewListReport(ListReport::Listasb, ListedTable::None);
      break;
    case DataEntryPage::TabPGA:
      printing.PreviewListReport(ListReport::Listasc, ListedTable::None);
      break;
    // The comments tab has no report.
    case DataEntryPage::TabComent:
      break;
  }
}

// The object name of the current tab of the named tab widget in the current solution slot's frame.
// It is empty when the frame, the tab widget or its current page is missing.
QString TMainForm::SolutionFramePage(const char* pageControl) const {
  const QWidget* frame = SolutionFrameWidget(currentSolutionSlot_);
  const auto* pages = frame != nullptr ? frame->findChild<QTabWidget*>(pageControl) : nullptr;
  const QWidget* page = pages != nullptr ? pages->currentWidget() : nullptr;
  return page != nullptr ? page->objectName() : QString();
}

bool TMainForm::SolutionFrameShowsTimetable() const {
  return IsOneOf(SolutionFramePage("PageControl"), kTimetablePages);
}

// The comments page has nothing to print: the report of the hidden "Otros informes" page is no
// answer to printing what is shown.
void TMainForm::PrintSolutionFrame(PrintCommands& printing) {
  // Expects MarcoSoluc() to be non-null, as FilePrint checks before calling.
  SolutionFrameCommands& frame = *MarcoSoluc();
  // When the frame reports a view, a timetable is printed and the list pages below are not looked
  // at. ShowsAll picks between every shown entity and the single one under the cursor.
  if (const std::optional<SolutionView> view = frame.PageView()) {
    if (ShowsAll(*view))
      printing.PrintAllTimetables(*view, ShownEntities(frame.Entities()));
    else
      printing.PrintSingleTimetables(*view, CurrentAbbrev(frame, KindOf(*view)));
    return;
  }
  const QString page = SolutionFramePage("PageControl");
  if (page == "TabSinColocar" || page == "TabColocadas") {
    printing.PreviewSolutionList(ListReport::Listasd, frame.ReportListName());
  } else if (page == "TabOtros") {
    // "TabOtros" holds its own tab widget; its current page picks the report.
    const QString report = SolutionFramePage("PageControlOtros");
    // A page of "Otros informes" in neither list prints nothing.
    if (IsOneOf(report, kSessionListPages))
      printing.PreviewSolutionList(ListReport::Listasd, frame.ReportListName());
    else if (IsOneOf(report, kTeacherListPages))
      printing.PreviewSolutionList(ListReport::ListasE, frame.OtherReportPage());
  }
}

}  // namespace zuriplan
