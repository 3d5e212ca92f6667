// The walk over the bands of every day that the gaps of a resource and its presence are counted
// on: a band is the stretch of a day between two cuts.
#pragma once

#include <algorithm>

#include "model/availability_grid.h"
#include "model/timetable_model.h"

namespace zuriplan {

// What one band of one day holds, in cells of the week.
struct BandOccupancy {
  int First = -1;  // first occupied cell, -1 when none is
  int Last = -1;
  int Occupied = 0;

  // The cells from the first class to the last, both included.
  int Span() const { return First < 0 ? 0 : Last - First + 1; }
  int Gaps() const { return Span() - Occupied; }
};

// Calls visit(BandOccupancy) for every band (the model's DayBands) of every day in use.
template <class Visit>
void ForEachDayBand(const TimetableModel& model, const OccupancyGrid& occupancy, Visit&& visit) {
  const WeekShape shape = ShapeOf(model);
  const DayBands& bands = model.Bands;
  const int bandCount = std::clamp(bands.Count, 0, kDayBandBounds - 1);
  const auto bound = [&](int i) { return std::clamp(bands.Bounds[i], 0, shape.CellsPerDay); };
  for (int day = 0; day < shape.Days; ++day) {
    const int dayStart = shape.FirstCell(day);
    for (int band = 0; band < bandCount; ++band) {
      const int from = dayStart + bound(band);
      const int to = std::max(from, dayStart + bound(band + 1));
      BandOccupancy held;
      for (int cell = from; cell < to; ++cell) {
        if (occupancy[cell] < 0) continue;
        if (held.First < 0) held.First = cell;
        held.Last = cell;
        ++held.Occupied;
      }
      visit(held);
    }
  }
}

}  // namespace zuriplan
