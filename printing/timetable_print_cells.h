// What the single and the all-entity timetable prints share, so that they cannot drift: the
// elements of one printed line of a cell, its colours, the writing of one session's items on a
// line and of a whole half-hour (its ring's members, its availability letter or its cell text).
#pragma once

#include <array>
#include <span>

#include "model/availability_grid.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/report/report_band.h"
#include "printing/cell_item_text.h"

namespace zuriplan {

// The elements one line of a printed cell owns: its background, a label per used item slot and
// the label of a cell text's line.
struct PrintedLine {
  ReportShape* Background = nullptr;
  std::array<ReportLabel*, kCellItemSlots> Items{};  // null for an unused slot
  ReportLabel* CellText = nullptr;
};

// What the lines of one print are written from.
struct TimetablePrint {
  const TimetableModel& Model;
  const Settings& Options;
  const CellLayout& Layout;
  ResourceKind Kind;
  CellMedium Medium;
  int LinesFirstHalf;  // the second half-hour's lines follow these
};

// One past the last item slot whose code has at least two characters.
int UsedItemSlots(const CellLayout& layout);
bool SlotInUse(const CellLayout& layout, int slot);

// Lowers LastHour to the hours per day and raises FirstHour to 1, in the layout; the hours shown.
int ClampShownHours(CellLayout& layout, int hoursPerDay);

// The band and text colours of a line of the subject (null: none): in colour and not a draft,
// the subject's background, fill style and text colour; else a white band and black text.
struct LineColours {
  ReportBrush Band;
  ReportColour Text = kReportBlack;
};
LineColours PrintLineColours(const CellLayout& layout, const SubjectName* subject);

// A cell frame on the band: framed on all sides, dotted in a draft, without a pen when no lines
// are drawn; white with a clear brush, behind everything, not printing until enabled.
ReportShape& CreateCellShape(ReportBand& band, const CellLayout& layout, const ReportRect& bounds);
// An empty transparent label on the band, not printing until enabled.
ReportLabel& CreateCellLabel(ReportBand& band, const ReportRect& bounds);

// Empties a line and stops it printing; its band back to solid white.
void ClearPrintedLine(PrintedLine& line);

// Writes one session's items on one line: 1 written, -1 the session is not the entity's, -2 no
// further line in this half-hour. Session -1 writes the availability letter in the "Pref" slots.
// With JoinGroups a teacher print writes one joined line per half-hour.
int FillPrintedLine(const TimetablePrint& print, PrintedLine& printed, const CellLine& line);

// One half-hour of an entity's day: its occupant (a session, or below 0 when free), the cell text
// placed there (-1 none) and the lines it may use from FirstLine on.
struct PrintedHalfHour {
  int Entity;
  int Day;
  int HalfHour;
  int Occupant;
  int CellText;
  int FirstLine;
  int Lines;
};

// Writes the members of the occupant's ring that start in the half-hour, each on its own line,
// or the letter when none was written; a free half-hour holding a cell text shows its texts one
// per line instead. The lines are those of the whole cell.
void FillHalfHour(const TimetablePrint& print, std::span<PrintedLine> lines,
                  const PrintedHalfHour& half, const AvailabilityGrid& letters);

}  // namespace zuriplan
