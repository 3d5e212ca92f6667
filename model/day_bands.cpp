/*
 * Turns the cut hours of the parameters into band bounds, each at twice its hour. Example: hours
 * 8, cuts {5, 3, 3, 9} keep 3 and 5, giving bounds 0, 6, 10, 16 and Count 3.
 */
#include "model/day_bands.h"

#include <algorithm>

#include "model/records.h"

namespace zuriplan {

DayBands BuildDayBands(const GeneralParameters& parameters) {
  // Hours outside 0..kMaxHours are pulled into range before any cut is judged.
  const int32_t hours = std::clamp(parameters.HoursPerDay, 0, kMaxHours);
  // At most six cuts: an insertion keeps them distinct and in order.
  decltype(GeneralParameters::Cuts) cuts{};
  int count = 0;
  for (const int32_t cut : parameters.Cuts) {
    if (cut <= 0 || cut >= hours ||
        std::find(cuts.begin(), cuts.begin() + count, cut) != cuts.begin() + count)
      continue;
    int at = count++;
    // Insertion step: larger kept cuts move one place right.
    for (; at > 0 && cuts[at - 1] > cut; --at) cuts[at] = cuts[at - 1];
    cuts[at] = cut;
  }

  DayBands bands;
  // Bounds past Count stay -1.
  bands.Bounds.fill(-1);
  bands.Count = count + 1;
  bands.Bounds[0] = 0;
  for (int i = 0; i < count; ++i) bands.Bounds[i + 1] = 2 * cuts[i];
  bands.Bounds[bands.Count] = 2 * hours;
  return bands;
}

void RebuildDayBands(TimetableModel& model) { model.Bands = BuildDayBands(model.Parameters); }

}  // namespace zuriplan
