// Where the texts of a printed timetable stand in the table the exports write: the heading row
// above, the heading column to the left, one cell per hour whose lines are the cell's lines, so
// that an export shows the timetable as the page does, free hours as blank cells.
#pragma once

#include "platform/report/report_elements.h"
#include "printing/timetable_print_cells.h"

namespace zuriplan {

// Every text of a printed line goes into the cell at row and column of the table, on the line's
// own line of that cell; the cell takes rowSpan rows from its own down (a lesson's block).
void PlaceLineInTable(PrintedLine& line, int table, int row, int column, int lineOfCell,
                      int rowSpan = 1);

// A line written for the tables only: its texts do not print and its background stays off, so
// that the page keeps the block of the lesson while a merged table shows the lesson in the hour.
void KeepForTablesOnly(PrintedLine& line);

// A heading or name: alone in its cell.
void PlaceInTable(ReportTextElement& text, int table, int row, int column, bool repeated = false);

}  // namespace zuriplan
