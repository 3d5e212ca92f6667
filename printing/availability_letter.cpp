/*
 * Builds the week of letters an entity shows under "Pref", and reads the letter of one half-hour
 * from that week.
 */
#include "model/restriction_code.h"
#include "printing/cell_item_text.h"

namespace zuriplan {

AvailabilityGrid AvailabilityLetters(const TimetableModel& model, ResourceKind kind, int entity) {
  AvailabilityGrid letters = FreeGrid();
  const ResourceTable& table = model.Resources(kind);
  if (!IsReal(entity, table.Capacity())) return letters;
  const Resource& resource = table[entity];
  ApplyRestrictionCode(model, letters, resource.Restrictions, MergeMode::Marks);
  // The restriction code wins; only cells it left free take the entity's own availability letter.
  for (int cell = 0; cell < kWeekCells; ++cell)
    if (letters[cell] == kFreeCode) letters[cell] = resource.Availability[cell];
  return letters;
}

char AvailabilityLetter(const TimetableModel& model, ResourceKind kind, int entity, int day,
                        int halfHour) {
  const int cell = ShapeOf(model).FirstCell(day) + halfHour;
  // The whole grid is rebuilt for each letter asked for.
  return IsReal(cell, kWeekCells) ? AvailabilityLetters(model, kind, entity)[cell] : kFreeCode;
}

}  // namespace zuriplan
