/*
 * Fills the printed elements of timetable cells. CreateCellShape and CreateCellLabel make them
 * hidden, filling enables them, and ClearPrintedLine hides them again. FillHalfHour fills the
 * lines of one half-hour: from a cell text when nobody occupies it, otherwise by walking the
 * occupant's ring and passing each session that starts there to FillPrintedLine. FillPrintedLine
 * returns 1 when it used the line, -1 to skip the session and -2 to stop the walk. When no line is
 * used, the first line is filled with no session, which shows only its Pref items.
 */
#include "printing/timetable_print_cells.h"

#include <algorithm>
#include <string>

#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {

// A slot is in use when its code has at least two characters.
bool SlotInUse(const CellLayout& layout, int slot) {
  return FieldText(layout.ItemCodes[slot]).size() >= 2;
}

// Scans down from the last slot and returns one past the highest used slot, so unused slots below
// it still count. Example: only slot 2 in use gives 3; none gives 0.
int UsedItemSlots(const CellLayout& layout) {
  for (int slot = kCellItemSlots; slot > 0; --slot)
    if (SlotInUse(layout, slot - 1)) return slot;
  return 0;
}

// Clamps the layout in place; the count is zero or negative when the first hour lies after the
// last.
int ClampShownHours(CellLayout& layout, int hoursPerDay) {
  if (layout.LastHour > hoursPerDay) layout.LastHour = hoursPerDay;
  if (layout.FirstHour < 1) layout.FirstHour = 1;
  return layout.LastHour - layout.FirstHour + 1;
}

LineColours PrintLineColours(const CellLayout& layout, const SubjectName* subject) {
  LineColours colours{{kReportWhite, kFillSolid}, kReportBlack};
  // White band and black text unless printing in colour, not as a draft, with a known subject.
  if (layout.InColour == 0 || layout.Draft != 0 || subject == nullptr) return colours;
  // The background style is clamped to 0 through 7.
  colours.Band = {subject->BackgroundColour, std::clamp(subject->BackgroundStyle, 0, 7)};
  colours.Text = subject->FontColour;
  return colours;
}

ReportShape& CreateCellShape(ReportBand& band, const CellLayout& layout, const ReportRect& bounds) {
  ReportShape& shape = band.AddShape();
  shape.SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  shape.Pen.Style = layout.DrawLines == 0 ? PenStyle::None
                    : layout.Draft != 0   ? PenStyle::Dotted
                                          : PenStyle::Solid;
  shape.Brush = {kReportWhite, kFillClear};
  // Shapes start hidden and behind the band's other elements; ShowBand enables them and brings
  // them forward.
  shape.Enabled = false;
  shape.SendToBack();
  return shape;
}

ReportLabel& CreateCellLabel(ReportBand& band, const ReportRect& bounds) {
  ReportLabel& label = band.AddLabel();
  label.SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  label.Enabled = false;
  return label;
}

namespace {

void ShowText(ReportLabel& label, const std::string& cp1252, ReportColour colour) {
  label.Caption = Cp1252ToUtf8(cp1252);
  label.SetFontColour(colour);
  // The label goes to the front after its band, so the text stays visible over the fill.
  label.BringToFront();
  label.Enabled = true;
}

void ShowBand(ReportShape& band, const ReportBrush& brush) {
  band.Brush = brush;
  band.Enabled = true;
  band.BringToFront();
}

const SubjectName* SubjectOf(const TimetableModel& model, const Session& session) {
  return IsReal(session.Subject, static_cast<int64_t>(model.SubjectNames.size()))
             ? &model.SubjectNames[session.Subject]
             : nullptr;
}

}  // namespace

void ClearPrintedLine(PrintedLine& line) {
  if (line.Background != nullptr) {
    line.Background->Brush = {kReportWhite, kFillSolid};
    line.Background->Enabled = false;
  }
  for (ReportLabel* label : line.Items) {
    if (label == nullptr) continue;
    label->Caption.clear();
    label->Enabled = false;
  }
  if (line.CellText != nullptr) {
    line.CellText->Caption.clear();
    line.CellText->Enabled = false;
  }
}

int FillPrintedLine(const TimetablePrint& print, PrintedLine& printed, const CellLine& line) {
  const CellLayout& layout = print.Layout;
  if (print.Kind == ResourceKind::Teacher && layout.JoinGroups != 0 && line.Line != 0 &&
      line.Line != print.LinesFirstHalf)
    return -2;
  // A half-hour outside the day stops the walk.
  if (!IsReal(line.HalfHour, print.Model.Parameters.CellsPerDay())) return -2;
  const CellTextContext context{print.Model, print.Options.HourTable, layout, print.Kind,
                                print.Medium};
  const Session* session = IsReal(line.Session, SessionsInUse(print.Model))
                               ? &print.Model.Sessions[line.Session]
                               : nullptr;
  // With no session the band turns white, and only the first line of a half shows its Pref items.
  if (session == nullptr) {
    ShowBand(*printed.Background, {kReportWhite, kFillSolid});
    if (line.Line != 0 && line.Line != print.LinesFirstHalf) return -2;
    for (int slot = 0; slot < kCellItemSlots; ++slot) {
      if (printed.Items[slot] == nullptr ||
          CellItemKindOf(FieldText(layout.ItemCodes[slot])) != CellItemKind::Pref)
        continue;
      ShowText(*printed.Items[slot], CellItemText(context, CellItemKind::Pref, line), kReportBlack);
    }
    return -2;
  }
  // A session whose effective entity of this kind is not the line's entity is skipped, and the
  // line stays free.
  if (EffectiveOfKind(*session, print.Kind) != line.Entity) return -1;
  const LineColours colours = PrintLineColours(layout, SubjectOf(print.Model, *session));
  ShowBand(*printed.Background, colours.Band);
  for (int slot = 0; slot < kCellItemSlots; ++slot) {
    if (printed.Items[slot] == nullptr) continue;
    ShowText(*printed.Items[slot], CellItemText(context, slot, line), colours.Text);
  }
  return 1;
}

void FillHalfHour(const TimetablePrint& print, std::span<PrintedLine> lines,
                  const PrintedHalfHour& half, const AvailabilityGrid& letters) {
  const TimetableModel& model = print.Model;
  // The last line is bounded by the span, so a half reaching past it fills only what exists.
  const int lastLine = std::min<int>(half.FirstLine + half.Lines, static_cast<int>(lines.size()));
  if (half.FirstLine >= lastLine) return;
  // With no occupant but a valid cell text, up to kCellTextLines of it print, one per line from
  // FirstLine.
  if (half.Occupant < 0 && half.CellText >= 0 &&
      IsReal(half.CellText, static_cast<int64_t>(model.CellTexts.size()))) {
    ShowBand(*lines[half.FirstLine].Background, {kReportWhite, kFillSolid});
    const CellText& text = model.CellTexts[half.CellText];
    for (int k = 0; k < kCellTextLines && half.FirstLine + k < lastLine; ++k)
      ShowText(*lines[half.FirstLine + k].CellText, std::string(FieldText(text.Lines[k])),
               kReportBlack);
    return;
  }
  // The cell where a session must start. Example: 20 cells per day, day 2, half-hour 5 gives 45.
  const int start = half.Day * model.Parameters.CellsPerDay() + half.HalfHour;
  int line = half.FirstLine;
  // The walk ends when the lines run out or a fill returns -2; sessions without a real assignment
  // or starting elsewhere are passed over.
  ForEachRingMember(model, half.Occupant, [&](int member) {
    if (line >= lastLine) return false;
    const Session& session = model.Sessions[member];
    if (!IsReal(session.Assignment, kAssignmentCapacity) || session.StartCell != start) return true;
    const int result = FillPrintedLine(
        print, lines[line], {member, half.Entity, half.Day, half.HalfHour, line, letters});
    if (result == 1) ++line;
    return result != -2;
  });
  // No line was used, so the first line is filled as empty: a white band and its Pref items.
  if (line == half.FirstLine)
    FillPrintedLine(print, lines[half.FirstLine],
                    {-1, half.Entity, half.Day, half.HalfHour, half.FirstLine, letters});
}

}  // namespace zuriplan
