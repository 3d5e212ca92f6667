/*
 * Checks the group, teacher and room records of the model and lists each problem in the errors
 * table under the heading of the kind. CheckResources numbers the rows of the kind's table, begins
 * the findings, and walks the requested slots. For each used record, CheckResourceRecord trims the
 * abbreviation and reports a missing one, a group lacking a level, course or letter, and a
 * repeated abbreviation. It also reports each grid cell that is not a known code and resets that
 * cell to the free code, so the model is tidied as it is checked.
 */
#include "database/check_resources.h"

#include <algorithm>

#include "database/error_table.h"
#include "database/row_numbering.h"
#include "model/availability_grid.h"
#include "model/lookups.h"
#include "model/text_helpers.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

std::string Heading(const Messages& texts, ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Group:
      return texts.LoadMessage("SErrGrup", "EN GRUPOS:");
    case ResourceKind::Teacher:
      return texts.LoadMessage("SErrProf", "EN PROFESORES:");
    default:
      // Rooms, and any kind outside the two cases above, take the rooms heading.
      return texts.LoadMessage("SErrAula", "EN AULAS:");
  }
}

bool IsBlank(std::string_view text) { return WithoutTrailingBlanks(text).empty(); }

// The findings of one used record; true when there was any.
bool CheckResourceRecord(CheckContext& context, ResourceTable& table, int slot) {
  Resource& record = table[slot];
  // Zero-based row, taken from the line numbers that NumberRows has just stored.
  const int32_t line = context.Model.TableLineNumbers.Of(table.Kind)[slot] - 1;
  const Messages& texts = context.Texts;
  bool found = false;
  auto report = [&](const std::string& text) {
    AddError(context, text, TablaOf(table.Kind), line, -1);
    found = true;
  };

  TrimRight(record.Abbrev);
  const std::string_view abbrev = FieldText(record.Abbrev);
  if (abbrev.empty())
    report(texts.FormatMessage("SErrSinAbrev", "Nº %d sin abreviatura", line + 1));
  if (table.Kind == ResourceKind::Group) {
    if (IsBlank(FieldText(record.Level(), Resource::kLevelSize)))
      report(texts.FormatMessage("SErrGrupSinNivel", "Grupo nº %d sin nivel", line + 1));
    if (IsBlank(FieldText(record.Course(), Resource::kCourseSize)))
      report(texts.FormatMessage("SErrGrupSinCurso", "Grupo nº %d sin curso", line + 1));
    if (IsBlank(FieldText(record.GroupLetter(), Resource::kGroupLetterSize)))
      report(texts.FormatMessage("SErrGrupSinGrupo", "Grupo nº %d sin grupo", line + 1));
  }
  // A result below kOpen is taken as another record holding the same abbreviation.
  if (FindResourceByAbbrev(table, abbrev, slot) < kOpen)
    report(texts.FormatMessage("SErrAbrevRep", "Abreviatura repetida en nº %d", line + 1));
  // Only the cells the grid shape uses are checked; cells beyond them stay as they are.
  const int cells = ShapeOf(context.Model).CellsInUse();
  for (int cell = 0; cell < cells; ++cell) {
    if (IsGridCode(record.Availability[cell])) continue;
    // One row per bad cell: a grid with three unknown codes gives three identical rows.
    report(texts.FormatMessage("SErrCaracIncorr", "Caracter incorrecto en el cuadro horario Nº %d",
                               line + 1));
    record.Availability[cell] = kFreeCode;
  }
  return found;
}

}  // namespace

int CheckResources(CheckContext& context, ResourceKind kind, int slot) {
  TimetableModel& model = context.Model;
  if (model.Flags.ChecksEnabled == 0) return 0;
  CheckRunningScope running(context.DataMod);
  ResourceTable& table = model.Resources(kind);
  dbf::Table& rows = context.DataMod.EntityTable(kind);
  const int count = std::clamp(table.Count, 0, table.Capacity());
  ControlsHold hold(context.DataMod.TablaErrores);
  const std::string heading = Heading(context.Texts, kind) + " ";
  // An open table decides emptiness by its rows; a closed one by the model's count.
  if (rows.Active() ? rows.IsEmpty() : count == 0) {
    // No row is left to report on: what an earlier run listed goes.
    DropFindings(context, heading, TablaOf(kind));
    return 0;
  }
  auto used = [&](int i) { return i < count && table[i].Id != kNone; };
  NumberRows(rows, model.TableLineNumbers.Of(kind), used);

  BeginFindings(context, heading, TablaOf(kind));
  // With slot -1 the whole range 0..count is checked. Slot 4 with count 10 gives [4, 5). Slot 12
  // gives an empty range, and slot -3 gives first 0 and end -2, so nothing is checked.
  const int first = slot == -1 ? 0 : std::max(slot, 0);
  const int end = slot == -1 ? count : std::min(slot + 1, count);
  bool found = false;
  for (int i = first; i < end; ++i)
    if (used(i) && CheckResourceRecord(context, table, i)) found = true;
  // Reflects only the slots this call checked, not findings listed earlier.
  return found ? 1 : 0;
}

}  // namespace zuriplan
