/*
 * Sets the table places that the exports read, either on the labels of a printed line or on a
 * single text. The line functions visit each item label that is present, then the cell text label,
 * and skip null slots.
 */
#include "printing/timetable_table_places.h"

namespace zuriplan {
namespace {

template <class Visit>
void ForEachText(PrintedLine& line, Visit&& visit) {
  for (ReportLabel* item : line.Items)
    if (item != nullptr) visit(*item);
  if (line.CellText != nullptr) visit(*line.CellText);
}

}  // namespace

void PlaceLineInTable(PrintedLine& line, int table, int row, int column, int lineOfCell,
                      int rowSpan) {
  TablePlace place{table, row, column, lineOfCell};
  place.RowSpan = rowSpan;
  ForEachText(line, [&](ReportLabel& text) { text.Place = place; });
}

// Only texts that already have a place are marked; a text without one is left as it is.
void KeepForTablesOnly(PrintedLine& line) {
  ForEachText(line, [](ReportLabel& text) {
    if (text.Place) text.Place->TableOnly = true;
  });
  if (line.Background != nullptr) line.Background->Enabled = false;
}

void PlaceInTable(ReportTextElement& text, int table, int row, int column, bool repeated) {
  text.Place = TablePlace{table, row, column};
  text.Repeated = repeated;
}

}  // namespace zuriplan
