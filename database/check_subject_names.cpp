/*
 * Checks the model's subject names and lists each problem in the errors table under the
 * subject-names heading, with the ITEM of the offending field. CheckSubjectNames numbers the rows
 * of TablaNomAsg first, because each finding names its row by the line number that this numbering
 * stores, and then checks every slot below the clamped count.
 */
#include "database/check_subject_names.h"

#include <algorithm>

#include "database/error_table.h"
#include "database/row_numbering.h"
#include "model/lookups.h"
#include "model/text_helpers.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

void CheckSubjectNameLine(CheckContext& context, const FieldItems& items, int slot) {
  SubjectName& name = context.Model.SubjectNames[slot];
  // Unused slots are neither trimmed nor checked.
  if (name.Id == kNone) return;
  TrimRight(name.Abbrev);
  TrimRight(name.Name);
  // Zero-based row of the error; the messages add 1 back for the user.
  const int32_t line = context.Model.TableLineNumbers.SubjectNames[slot] - 1;
  const Messages& texts = context.Texts;
  auto report = [&](const std::string& text, std::string_view field) {
    AddError(context, text, kSubjectNamesTabla, line, items.Of(field));
  };

  const std::string_view abbrev = FieldText(name.Abbrev);
  if (abbrev.empty())
    report(texts.FormatMessage("SErrSinNomAsig", "Sin abreviatura en línea nº %d", line + 1),
           "ABREV");
  if (FindSubjectName(context.Model, abbrev, slot) != kNone)
    report(texts.FormatMessage("SErrAbrevRep", "Abreviatura repetida en nº %d", line + 1), "ABREV");
  // Inclusive range: a weight of 0 or 6 is reported, while 1 and 5 pass.
  if (name.Weight < 1 || name.Weight > 5)
    report(texts.FormatMessage("SErrPond", "Ponderación errónea en línea nº %d (entre 1 y 5)",
                               line + 1),
           "POND");
}

}  // namespace

void CheckSubjectNames(CheckContext& context) {
  TimetableModel& model = context.Model;
  if (model.Flags.ChecksEnabled == 0) return;
  CheckRunningScope running(context.DataMod);
  dbf::Table& table = context.DataMod.TablaNomAsg;
  // Clamped so that a count larger than the array, or negative, cannot index past it.
  const int count =
      std::clamp(model.SubjectNameCount, 0, static_cast<int32_t>(model.SubjectNames.size()));
  NumberRows(table, model.TableLineNumbers.SubjectNames,
             [&](int slot) { return slot < count && model.SubjectNames[slot].Id != kNone; });

  ControlsHold hold(context.DataMod.TablaErrores);
  BeginFindings(context, context.Texts.LoadMessage("SErrNomAsig", "EN NOMBRES DE ASIGNATURAS"),
                kSubjectNamesTabla);
  const FieldItems items(table);
  for (int slot = 0; slot < count; ++slot) CheckSubjectNameLine(context, items, slot);
}

}  // namespace zuriplan
