/*
 * Manages the cell-text slots in model.CellTexts. A slot counts as free when its cell is kFreeCell
 * or all its lines are empty. FindCellTextAt finds a placed text by its cell and its owner of one
 * kind. AllocCellText hands out the lowest free slot after clearing it. ValidateCellTexts clears
 * texts that fall outside the week or sit over an owner's session.
 */
#include "model/cell_texts.h"

#include <algorithm>
#include <array>

#include "model/timetable_model.h"

namespace zuriplan {
namespace {

constexpr std::array<ResourceKind, 3> kOwnerKinds = {ResourceKind::Teacher, ResourceKind::Group,
                                                     ResourceKind::Room};

int32_t OwnerOf(const CellText& text, ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Teacher:
      return text.OwnerTeacher;
    case ResourceKind::Group:
      return text.OwnerGroup;
    case ResourceKind::Room:
      return text.OwnerRoom;
  }
  // Reached only for a kind value outside the three listed.
  return kNone;
}

bool IsFree(const CellText& text) {
  if (text.CellPosition == kFreeCell) return true;
  // A text line counts as empty when its first byte is the terminator.
  return std::all_of(std::begin(text.Lines), std::end(text.Lines),
                     [](const char(&line)[26]) { return line[0] == '\0'; });
}

// True when an owner of the text has a session in the text's cell; the cell is known to lie
// within the grids.
bool CoversSession(const TimetableModel& model, const CellText& text) {
  // A session of any one of the three owners is enough.
  for (const ResourceKind kind : kOwnerKinds) {
    const ResourceTable& table = model.Resources(kind);
    const int32_t owner = OwnerOf(text, kind);
    // An owner is used as an index only after IsReal accepts it against the number of grids. A
    // grid entry of 0 or more counts as a session.
    if (IsReal(owner, static_cast<int64_t>(table.Grids.size())) &&
        table.Grids[owner][text.CellPosition] >= 0)
      return true;
  }
  return false;
}

}  // namespace

void ClearCellText(CellText& text) {
  // Value-initialises everything, then sets the sentinels that are not zero.
  text = CellText{};
  text.CellPosition = kFreeCell;
  text.OwnerTeacher = kNone;
  text.OwnerGroup = kNone;
  text.OwnerRoom = kNone;
}

int FindCellTextAt(const TimetableModel& model, int day, int slot, ResourceKind table, int entity) {
  // Computed in 64 bits, so a large day or slot cannot overflow. For example, day 2 with 12 cells
  // per day and slot 5 gives cell 29.
  const int64_t cell = int64_t{day} * model.Parameters.CellsPerDay() + slot;
  // Free slots hold cell -1 and owner 29999, so neither may be looked for.
  if (cell < 0 || !IsReal(entity, model.Resources(table).Capacity())) return -1;
  const std::vector<CellText>& texts = model.CellTexts;
  for (std::size_t t = 0; t < texts.size(); ++t)
    if (texts[t].CellPosition == cell && OwnerOf(texts[t], table) == entity)
      return static_cast<int>(t);
  return -1;
}

int FirstFreeCellText(const TimetableModel& model) {
  const std::vector<CellText>& texts = model.CellTexts;
  // The search runs from the front, so the lowest free index is always the one returned.
  const auto slot = std::find_if(texts.begin(), texts.end(), IsFree);
  return slot == texts.end() ? -1 : static_cast<int>(slot - texts.begin());
}

int AllocCellText(TimetableModel& model) {
  const int slot = FirstFreeCellText(model);
  if (slot >= 0) ClearCellText(model.CellTexts[slot]);
  return slot;
}

void ValidateCellTexts(TimetableModel& model) {
  // Parameters read from a file may claim more cells than a grid has.
  const int32_t cellsInUse = std::min(model.Parameters.CellsInUse(), kWeekCells);
  for (CellText& text : model.CellTexts) {
    if (text.CellPosition == kFreeCell) continue;
    // Positions below kFreeCell count as outside the week, just like those at or beyond the cells
    // in use.
    const bool outsideWeek = text.CellPosition < kFreeCell || text.CellPosition >= cellsInUse;
    if (outsideWeek || CoversSession(model, text)) {
      ClearCellText(text);
      // Set only when at least one text is dropped.
      model.Flags.SolutionModified = 1;
    }
  }
}

}  // namespace zuriplan
