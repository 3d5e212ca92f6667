/*
 * Carries the two timetable print commands from the dialog to the preview. Each takes the layout
 * of its view, guards the layout's colour flag with ColourKept, asks the selection dialog through
 * AskSelection and stops when the dialog is not accepted. A single print then opens the entity
 * table in a TFormHorario; a read error there is shown as a message and ends the command. An
 * all-entity print builds a TFormHorarios over the given entities. Both lay their report out under
 * an hourglass and hand its QR to the preview. Departments feeds the dialog the department names
 * read from the table's DEP field.
 */
#include "printing/timetable_print_commands.h"

#include <algorithm>

#include "database/data_module.h"
#include "database/dbf_reason.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/cp1252.h"
#include "printing/all_timetables_report.h"
#include "printing/paper_choice.h"
#include "printing/selec_imprimir_form.h"
#include "printing/single_timetable_report.h"

namespace zuriplan {
namespace {

// Puts the layout's colour flag back on every way out of a print: the dialog clears it under a
// draft only for that print.
class ColourKept {
 public:
  // Records the flag when constructed and writes it back in the destructor, so an early return or
  // a thrown error still restores it.
  explicit ColourKept(CellLayout& layout) : layout_(layout), inColour_(layout.InColour) {}
  ~ColourKept() { layout_.InColour = inColour_; }
  ColourKept(const ColourKept&) = delete;
  ColourKept& operator=(const ColourKept&) = delete;

 private:
  CellLayout& layout_;
  uint8_t inColour_;
};

}  // namespace

// Any view other than the five named ones gives "TabAulas".
QString TimetablePageName(SolutionView view) {
  switch (view) {
    case SolutionView::Teacher:
      return "TabProfe";
    case SolutionView::Group:
      return "TabGrupo";
    case SolutionView::Room:
      return "TabAula";
    case SolutionView::AllTeachers:
      return "TabProfes";
    case SolutionView::AllGroups:
      return "TabGrupos";
    default:
      return "TabAulas";
  }
}

// Returns an empty list when the table is not active or has no field named DEP. Otherwise it gives
// one name per record, in record order, each converted from Windows-1252 to UTF-8.
std::vector<std::string> TimetablePrintCommands::Departments() {
  std::vector<std::string> names;
  dbf::Table& table = context_.DataMod.TablaDepart;
  if (!table.Active()) return names;
  const auto& fields = table.FieldDefs();
  const auto field = std::find_if(fields.begin(), fields.end(),
                                  [](const dbf::FieldDef& def) { return def.Name == "DEP"; });
  if (field == fields.end()) return names;
  const int count = table.RecordCount();
  // The field's position among the definitions is the column index that ValueAt reads.
  for (int row = 0; row < count; ++row)
    names.push_back(Cp1252ToUtf8(
        dbf::ValueToText(table.ValueAt(row, static_cast<int>(field - fields.begin())))));
  return names;
}

std::optional<PrintSelection> TimetablePrintCommands::AskSelection(CellLayout& layout,
                                                                   const QString& page,
                                                                   bool departmentPage) {
  std::optional<PrintSelection> selection;
  {
    // The block ends the dialog's life before PumpEvents runs, so the selection has to be taken
    // from its entries inside the block.
    TFormSelecImprimir dialog(layout, context_.Owner);
    context_.Translate(dialog);
    dialog.FormCreate(page, Departments());
    // The orientation and the paper choice both start at their first item on every call.
    dialog.RGOrienta->SetItemIndex(0);
    dialog.RGPapel->SetItemIndex(0);
    if (context_.ExecDialog(dialog) != QDialog::Accepted) return selection;
    selection = TakeSelection(dialog.Entries(), departmentPage);
  }
  context_.UserHost.PumpEvents();
  return selection;
}

void TimetablePrintCommands::PrintSingleTimetables(SolutionView view,
                                                   const std::string& currentAbbrev) {
  CellLayout& layout = context_.Options.Layout(LayoutOf(view));
  // The guard is made before the dialog runs, so a flag the dialog changes is restored whichever
  // way this function returns.
  const ColourKept colour(layout);
  const QString page = TimetablePageName(view);
  // Only the single-teacher page asks the dialog for departments here.
  const std::optional<PrintSelection> selection = AskSelection(layout, page, page == "TabProfe");
  if (!selection) return;
  const ResourceKind kind = KindOf(view);
  TFormHorario form({context_.Model, context_.Options, context_.Texts, context_.Measure},
                    context_.DataMod.Session(), *selection);
  try {
    // A DbfError while opening is reported with a Stop icon and returns, so nothing is previewed.
    form.OpenTable(kind, context_.DataMod.EntityTable(kind), layout, currentAbbrev);
  } catch (const dbf::DbfError& error) {
    context_.UserHost.ShowMessage(MessageCaption::Attention,
                                  DbfReasonText(context_.Texts, error, ""), MessageIcon::Stop,
                                  MessageButtons::Ok);
    return;
  }
  {
    // The hourglass shows only while the layout runs; it is gone before the preview opens.
    const HourglassScope hourglass(context_.UserHost);
    form.LayoutTimetablePage();
  }
  context_.Preview.Preview(form.QR);
  form.Tabla.Close();
}

void TimetablePrintCommands::PrintAllTimetables(SolutionView view,
                                                const std::vector<int32_t>& entities) {
  CellLayout& layout = context_.Options.Layout(LayoutOf(view));
  const ColourKept colour(layout);
  const QString page = TimetablePageName(view);
  // In the all-entity print, only the all-teachers page asks for departments.
  const std::optional<PrintSelection> selection = AskSelection(layout, page, page == "TabProfes");
  if (!selection) return;
  TFormHorarios form({context_.Model, context_.Options, context_.Texts, context_.Measure},
                     *selection, KindOf(view), layout,
                     {entities.data(), static_cast<int>(entities.size())});
  {
    const HourglassScope hourglass(context_.UserHost);
    form.LayoutAllTimetables();
  }
  context_.Preview.Preview(form.QR);
}

}  // namespace zuriplan
