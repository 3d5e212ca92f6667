#include "printing/timetable_table_places.h"

namespace zuriplan {

void PlaceLineInTable(PrintedLine& line, int table, int row, int column, int lineOfCell) {
  const TablePlace place{table, row, column, lineOfCell};
  for (ReportLabel* item : line.Items)
    if (item != nullptr) item->Place = place;
  if (line.CellText != nullptr) line.CellText->Place = place;
}

void PlaceInTable(ReportTextElement& text, int table, int row, int column, bool repeated) {
  text.Place = TablePlace{table, row, column, 0, repeated};
}

}  // namespace zuriplan
