/*
 * Writes a cell's free texts into a cell-text record after checking each typed owner, and adds
 * phrases to the phrase table. StoreCellTexts takes the given record or the first free one. It
 * then resolves teacher, group and room through Owner and kOwnerChecks in that order, stopping at
 * the first refusal with its message before touching the record. Only after all three pass is the
 * record cleared and, when at least one owner was given, filled. The solution is then marked
 * modified, and the record becomes the held cell text.
 */
#include "solution/cell_text_store.h"

#include "model/cell_texts.h"
#include "model/lookups.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

std::string_view Trimmed(std::string_view text) {
  // Only the first four bytes count, and blanks are trimmed from both ends afterwards: "  AB  X"
  // keeps "  AB" and yields "AB".
  text = text.substr(0, 4);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void ShowStop(EditingContext& context, const std::string& text) {
  context.UserHost.ShowMessage(MessageCaption::Attention, text, MessageIcon::Stop,
                               MessageButtons::Ok);
}

struct OwnerCheck {
  ResourceKind Kind;
  const char* UnknownKey;
  const char* UnknownText;
  const char* BusyKey;
  const char* BusyText;
};

// The owner's index (kNone when not given), or nothing after showing why it cannot own the cell.
std::optional<int32_t> Owner(EditingContext& context, const OwnerCheck& check,
                             std::string_view typed, int cell) {
  const std::string_view abbrev = Trimmed(typed);
  if (abbrev.empty()) return kNone;
  const ResourceTable& table = context.Model.Resources(check.Kind);
  // A miss, or an index beyond the table's Count, is reported with the kind's unknown message.
  const int32_t owner = FindResourceByAbbrev(table, abbrev, -1);
  if (!IsReal(owner, table.Count)) {
    ShowStop(context, context.Texts.LoadMessage(check.UnknownKey, check.UnknownText));
    return std::nullopt;
  }
  const OccupancyGrid& grid = table.Grids[owner];
  // A cell outside the grid skips the busy test; a value of 0 or more there is a session standing
  // in the cell.
  if (IsReal(cell, static_cast<int64_t>(grid.size())) && grid[cell] >= 0) {
    ShowStop(context, context.Texts.LoadMessage(check.BusyKey, check.BusyText));
    return std::nullopt;
  }
  return owner;
}

// The order teacher, group, room must match typed[] in StoreCellTexts and the owners[] slots
// written there.
const OwnerCheck kOwnerChecks[] = {
    {ResourceKind::Teacher, "SProfDesc", "Profesor desconocido.", "SProfOcup",
     "El profesor tiene la celda ocupada por una sesión normal"},
    {ResourceKind::Group, "SGrupDesc", "Grupo desconocido.", "SGrupOcup",
     "El grupo tiene la celda ocupada por una sesión normal"},
    {ResourceKind::Room, "SAulaDesc", "Aula desconocida.", "SAulaOcup",
     "El aula tiene la celda ocupada por una sesión normal"},
};

}  // namespace

// A shorter text comes back whole; a longer one is clipped to kCellTextWidth bytes.
std::string_view CutToCellText(std::string_view text) { return text.substr(0, kCellTextWidth); }

void ShowCellTextLimit(EditingContext& context) {
  ShowStop(context, context.Texts.FormatMessage(
                        "SLimTextLib", "Se ha alcanzado el límite de textos libres disponible (%d)",
                        static_cast<long long>(kCellTextCapacity)));
}

int StoreCellTexts(EditingContext& context, int record, int day, int slot,
                   const CellTextEntry& entry) {
  TimetableModel& model = context.Model;
  // An out-of-range index, or one with no record, falls back to the first free record; below 0
  // means none is free.
  if (!IsReal(record, kCellTextCapacity) || model.CellTextAt(record) == nullptr)
    record = FirstFreeCellText(model);
  if (record < 0) {
    ShowCellTextLimit(context);
    return -1;
  }
  // With 10 cells per day, day 2 and slot 3 give cell 23.
  const int cell = day * model.Parameters.CellsPerDay() + slot;
  const std::string_view typed[] = {entry.Teacher, entry.Group, entry.Room};
  int32_t owners[3];
  // All three owners are checked before anything is written, so a refusal leaves the record as it
  // was.
  for (int i = 0; i < 3; ++i) {
    const std::optional<int32_t> owner = Owner(context, kOwnerChecks[i], typed[i], cell);
    if (!owner) return -1;
    owners[i] = *owner;
  }
  CellText& text = *model.CellTextAt(record);
  // The record is always cleared, so an entry with no owner leaves it empty, which frees it.
  ClearCellText(text);
  if (owners[0] != kNone || owners[1] != kNone || owners[2] != kNone) {
    text.CellPosition = static_cast<int16_t>(cell);
    text.OwnerTeacher = owners[0];
    text.OwnerGroup = owners[1];
    text.OwnerRoom = owners[2];
    for (int line = 0; line < kCellTextLines; ++line)
      SetFieldText(text.Lines[line], CutToCellText(entry.Lines[line]));
  }
  model.Flags.SolutionModified = 1;
  model.Held.HeldCellText = record;
  return record;
}

// Reports true when there is nothing to add: an empty phrase, an inactive table, or a phrase
// already present as a key.
bool AddCellTextPhrase(dbf::Table& phrases, std::string_view text) {
  const std::string_view phrase = CutToCellText(text);
  if (phrase.empty() || !phrases.Active()) return true;
  try {
    if (phrases.FindKey({dbf::Value(std::string(phrase))})) return true;
    // A DbfError from the append, the field or the post cancels the pending row, and false is
    // returned.
    dbf::RequireAccepted(phrases.Append(), phrases);
    phrases.FieldByName("TEXTO").SetString(phrase);
    return phrases.Post();
  } catch (const dbf::DbfError&) {
    phrases.Cancel();
    return false;
  }
}

}  // namespace zuriplan
