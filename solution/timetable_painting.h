// Painting the cells of a timetable view straight from the model's occupancy grids: headings,
// the sessions of each half-hour with their items, cell texts, selection, marks, continuation of
// a ring over several cells, cut lines, the focus rectangle and the permutation digits.
#pragma once

#include "model/availability_grid.h"
#include "solution/paint_plan.h"
#include "solution/timetable_view.h"

namespace zuriplan {

// The availability letters of the entity of the row being painted, built once per row rather
// than once per line. Reset it before each repaint: the model may have changed meanwhile.
class RowLetters {
 public:
  const AvailabilityGrid& Of(const TimetableModel& model, ResourceKind kind, int entity);
  void Reset() { valid_ = false; }

 private:
  bool valid_ = false;
  ResourceKind kind_ = ResourceKind::Teacher;
  int entity_ = -1;
  AvailabilityGrid letters_{};
};

// Appends to plan what the grid cell (column, row; 0 are the headings) at rect shows. Nothing for
// a kind without entities or an empty row.
void PaintCell(const TimetableView& view, int column, int row, const PaintRect& rect,
               RowLetters& letters, PaintPlan& plan);

// One line band of a half-hour: the session written there (-1 for the "Pref" items alone), its
// index among the half-hour's lines, the half-hour of the day and the text colour of the area.
struct SessionLine {
  PaintRect Band;
  int LineIndex;
  int Day;
  int HalfHour;
  int Session;
  int Entity;
  int32_t TextColour;
};

// Writes the items of the session on the line: 1 when written, -1 when the session is not the
// entity's (nothing written), -2 when the half-hour takes no further line.
int PaintSessionText(const TimetableView& view, const SessionLine& line,
                     const AvailabilityGrid& letters, PaintPlan& plan);

}  // namespace zuriplan
