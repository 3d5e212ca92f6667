/*
 * Turns one grid cell of a timetable view into fill, line, text and focus operations appended to a
 * PaintPlan. PaintCell handles headings itself and splits a data cell into one area, or two
 * stacked half-hour areas in half-hour mode, each painted by PaintHalfHour. For each half-hour,
 * PaintHalfHour either marks a continuation of the previous ring, walks the occupying session's
 * ring and writes each member starting there through PaintSessionText, or writes the cell text's
 * lines. RowLetters keeps the availability letters of the last entity asked for, so the cells of
 * one row reuse them; the caller resets it before each repaint.
 */
#include "solution/timetable_painting.h"

#include <algorithm>
#include <string>

#include "model/cell_texts.h"
#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "model/rings.h"
#include "platform/text/fixed_field.h"
#include "printing/cell_item_text.h"

namespace zuriplan {
namespace {

constexpr int kTextIndent = 5;    // of heading texts
// Twice kStripWidth: ItemArea shifts every item right by this much, so the flexible strip at
// band.Left and the fixed strip at band.Left + 10 stay uncovered by item fills.
constexpr int kStripsWidth = 20;  // the two connection strips before the items
constexpr int kStripWidth = 10;

// Any nonzero mode splits each hour of a cell into two half-hour areas; zero paints the hour as
// one area.
bool HalfHours(const TimetableModel& model) { return model.Parameters.HalfHourMode != 0; }

// Clamped so a LineCount of 0 or below still gives one line, and a large count gives at most
// kMaxCellLines.
int LinesPerHalfHour(const CellLayout& layout) {
  return std::clamp(layout.LineCount, 1, kMaxCellLines);
}

// Null both for the -1 of an empty grid cell and for indices past the sessions in use, so callers
// need test only the pointer.
const Session* SessionIn(const TimetableModel& model, int s) {
  return IsReal(s, SessionsInUse(model)) ? &model.Sessions[s] : nullptr;
}

// The connection number of the session's line, when it has a real one.
int LineConnection(const TimetableModel& model, const Session& session) {
  if (!IsReal(session.Assignment, kAssignmentCapacity)) return 0;
  const int number = model.Assignments[session.Assignment].ConnectionNumber;
  return IsReal(number - 1, kConnectionCapacity - 1) ? number : 0;
}

struct AreaColours {
  int32_t Background = kWhite;
  int32_t Text = kBlack;
};

// A session of the selected session's line, or of a line with its connection, is inverse; that
// wins over the fixed and marked colours.
AreaColours ColoursOf(const TimetableView& view, int s) {
  const TimetableModel& model = view.Model;
  const Session* session = SessionIn(model, s);
  if (session == nullptr) return {};
  // The order of these assignments sets precedence: marked beats fixed, which beats the plain
  // session colour, and the inverse test below may replace any of them.
  AreaColours colours{kSessionColour, kBlack};
  if (session->Flags & kFixedFlag) colours = {kFixedColour, kBlack};
  if (session->Flags & kMarkedFlag) colours = {kMarkedColour, kWhite};
  const Session* selected = SessionIn(model, view.Layout.CurrentSession);
  // With no real selected session, or no real line on either side, nothing can match the
  // selection, so the flag colours stand.
  if (selected == nullptr || !IsReal(selected->Assignment, kAssignmentCapacity) ||
      !IsReal(session->Assignment, kAssignmentCapacity))
    return colours;
  // LineConnection gives 0 for no connection; the connection != 0 test keeps two lines that both
  // lack one from counting as connected.
  const int connection = LineConnection(model, *session);
  if (session->Assignment == selected->Assignment ||
      (connection != 0 && connection == LineConnection(model, *selected)))
    colours = {kBlack, kWhite};
  return colours;
}

// The item's rectangle moved into the band, clear of the strips, ending 2 pixels short of it.
PaintRect ItemArea(const PaintRect& band, const ItemRect& item) {
  // Example: band.Left 100, band.Right 140, item Left 3, Right 50 gives left 120 and an x range of
  // 123 to min(170, 138) = 138, so a wide item is cut 2 pixels short of the band's right edge.
  const int left = band.Left + kStripsWidth;
  return {left + item.Left, band.Top + item.Top, std::min(left + item.Right, band.Right - 2),
          band.Top + item.Bottom};
}

int32_t ConnectionColour(const TimetableModel& model, int number) {
  return model.Connections[number].BackgroundColour;
}

void PaintConnectionStrips(const TimetableModel& model, const Session& session,
                           const PaintRect& band, PaintPlan& plan) {
  // Index 0 is the flexible connection, painted leftmost; index 1 the ordinary one, painted
  // kStripWidth further right.
  const int numbers[] = {session.FlexConnectionNumber, session.ConnectionNumber};
  for (int strip = 0; strip < 2; ++strip) {
    if (!IsReal(numbers[strip] - 1, kConnectionCapacity - 1)) continue;
    // Both tests must pass: the number within the connection capacity and within the model's
    // Connections vector, since ConnectionColour indexes it unchecked.
    if (!IsReal(numbers[strip], static_cast<int64_t>(model.Connections.size()))) continue;
    const int left = band.Left + strip * kStripWidth;
    plan.Fill({left, band.Top, left + kStripWidth, band.Bottom},
              ConnectionColour(model, numbers[strip]));
  }
}

// What one cell of the grid paints from: its address, its entity's grid and letters.
struct CellPainting {
  const TimetableView& View;
  const TimetableModel& Model;
  ResourceKind Kind;
  CellAddress At;
  const OccupancyGrid& Occupancy;
  const AvailabilityGrid& Letters;
  int DayStart;
  PaintPlan& Plan;
};

// Whether this half-hour shows the same ring as the cell before it, so only a separator line and
// the pref items are painted. An empty half-hour or one with a cell text never continues. A first
// half never continues in an all-entity view, when every cell repeats its items, or in the day's
// first hour.
bool Continues(const CellPainting& cell, int halfHour, bool firstHalf, int text) {
  const int here = cell.DayStart + halfHour;
  const int session = cell.Occupancy[here];
  if (session < 0 || text >= 0) return false;
  int previous;
  if (firstHalf) {
    const CellLayout& layout = cell.View.Layout;
    if (ShowsAll(cell.View.View) || layout.RepeatInEveryCell != 0 || halfHour < 2) return false;
    // In half-hour mode the first half compares with the previous half-hour; otherwise with the
    // previous hour's first half, two cells back, since only even cells are painted.
    previous = HalfHours(cell.Model) ? here - 1 : here - 2;
  } else {
    // A second half always compares with the first half of the same hour.
    previous = here - 1;
  }
  return RingsEquivalentAt(cell.Model, session, cell.Occupancy[previous], here, previous, cell.Kind,
                           cell.At.Entity) != 0;
}

void PaintDigit(const CellPainting& cell, int session, const PaintRect& area) {
  const PermutationMarks& marks = cell.Model.Permutation;
  // Starts at 1, so slot 0 is never painted; only the first mark whose session shares this
  // session's ring is painted, and the loop ends there.
  for (int digit = 1; digit < kPermutationMarkSlots; ++digit) {
    if (marks[digit].Session < 0 || !SameRing(cell.Model, marks[digit].Session, session)) continue;
    cell.Plan.Ops.push_back({PaintOpKind::Digit,
                             {area.Left + 1, area.Top + 1, area.Right, area.Bottom},
                             kWhite,
                             std::string(1, static_cast<char>('0' + digit)),
                             kOtherTextsFont,
                             false});
    return;
  }
}

void PaintCellTextLines(const CellPainting& cell, int text, bool firstHalf, const PaintRect& area,
                        int left) {
  const CellLayout& layout = cell.View.Layout;
  const CellText& record = cell.Model.CellTexts[text];
  // Bounded both by the layout's lines per half-hour and by the number of lines a cell text record
  // holds.
  const int lines = std::min(LinesPerHalfHour(layout), kCellTextLines);
  const int indent = firstHalf ? 20 : 10;
  for (int k = 0; k < lines; ++k) {
    const std::string_view line = FieldText(record.Lines[k]);
    // An empty line is skipped but keeps its row, since top is computed from k, not from the lines
    // written.
    if (line.empty()) continue;
    const int top = area.Top + layout.LineHeight * k;
    // Starts from the cell's left edge passed in, not area.Left, indented 20 in the first half and
    // 10 in the second.
    cell.Plan.Text({left + indent, top, area.Right, top + layout.LineHeight}, std::string(line),
                   kBlack, kOtherTextsFont, true);
  }
}

void PaintHalfHour(const CellPainting& cell, int halfHour, bool firstHalf, PaintRect area,
                   int cellLeft) {
  const TimetableModel& model = cell.Model;
  const CellLayout& layout = cell.View.Layout;
  const int session = cell.Occupancy[cell.DayStart + halfHour];
  const bool holdsSession = SessionIn(model, session) != nullptr;
  const int text = FindCellTextAt(model, cell.At.Day, halfHour, cell.Kind, cell.At.Entity);
  const AreaColours colours = ColoursOf(cell.View, session);
  // The background goes first so every later line and text lands on top of it.
  cell.Plan.Fill(area, colours.Background);

  const auto band = [&](int k) {
    const int top = area.Top + layout.LineHeight * k;
    return PaintRect{area.Left, top, area.Right, top + layout.LineHeight};
  };
  const auto writePref = [&] {
    PaintSessionText(cell.View, {band(0), 0, cell.At.Day, halfHour, -1, cell.At.Entity, kBlack},
                     cell.Letters, cell.Plan);
  };
  // A continuation draws its line one pixel above the area, over the separator, writes only the
  // pref items and returns before any digit is painted.
  if (Continues(cell, halfHour, firstHalf, text)) {
    cell.Plan.Line(area.Left, area.Top - 1, area.Right - 1, area.Top - 1, kSessionColour);
    writePref();
    return;
  }
  // The second half gets a separator at its own top, in the fixed colour, whenever it is not a
  // continuation.
  if (!firstHalf) cell.Plan.Line(area.Left, area.Top, area.Right - 1, area.Top, kFixedColour);
  // A session wins over a cell text; a half-hour with neither also takes this branch and ends with
  // the pref items alone.
  if (holdsSession || text < 0) {
    const int lines = LinesPerHalfHour(layout);
    int written = 0;
    // Returning false ends the walk: once the half-hour's lines are full, or when PaintSessionText
    // returns -2. Members not starting in this half-hour are skipped and keep walking, and a -1
    // result takes no line.
    ForEachRingMember(model, session, [&](int member) {
      if (written >= lines) return false;
      const Session& s = model.Sessions[member];
      if (!IsReal(s.Assignment, kAssignmentCapacity) || s.StartCell != cell.DayStart + halfHour)
        return true;
      const int result = PaintSessionText(
          cell.View,
          {band(written), written, cell.At.Day, halfHour, member, cell.At.Entity, colours.Text},
          cell.Letters, cell.Plan);
      if (result == 1) ++written;
      return result != -2;
    });
    // Nothing written, whether the ring was empty or every member was skipped, leaves the first
    // band to the pref items.
    if (written == 0) writePref();
  } else {
    PaintCellTextLines(cell, text, firstHalf, area, cellLeft);
  }
  if (holdsSession) PaintDigit(cell, session, area);
}

void PaintHeading(const TimetableView& view, int column, int row, const PaintRect& rect,
                  PaintPlan& plan) {
  const Settings& options = view.Options;
  std::string text;
  // Top row: the day of the column; in an all-entity view each column is one hour of a day, so the
  // hour text is appended after a dash.
  if (row == 0 && column > 0) {
    const CellAddress at = AddressOf(view, column, 1);
    // HourTable holds one entry per half-hour, so hour h reads entry 2 * (h - 1), its first half.
    if (IsReal(at.Day, kDayNameCount)) text = FieldText(options.DayNames[at.Day]);
    if (ShowsAll(view.View) && IsReal(2 * (at.Hour - 1), kHourRows))
      text += "-" + std::string(FieldText(options.HourTable[2 * (at.Hour - 1)].Text));
  } else if (column == 0 && row > 0) {
    const CellAddress at = AddressOf(view, 1, row);
    if (ShowsAll(view.View)) {
      // Returns before the fill, so a heading for a row past the listed entities is left
      // unpainted; the corner cell (0, 0) gets the fill only.
      if (!IsShownEntity(view.Model, view.Kind(), at.Entity)) return;
      const Resource& entity = view.Model.Resources(view.Kind())[at.Entity];
      // Teachers are headed by their full name, other kinds by their abbreviation.
      text =
          view.Kind() == ResourceKind::Teacher ? FieldText(entity.Name) : FieldText(entity.Abbrev);
    } else if (IsReal(2 * (at.Hour - 1), kHourRows)) {
      text = FieldText(options.HourTable[2 * (at.Hour - 1)].Text);
    }
  }
  plan.Fill(rect, kHeadingColour);
  if (!text.empty())
    plan.Text({rect.Left + kTextIndent, rect.Top, rect.Right, rect.Bottom}, std::move(text), kBlack,
              kOtherTextsFont, true);
}

bool IsCutHour(const TimetableModel& model, int hour) {
  const auto& cuts = model.Parameters.Cuts;
  // Entries below 1 never match, whatever the hour.
  return std::any_of(cuts.begin(), cuts.end(), [&](int cut) { return cut >= 1 && cut == hour; });
}

}  // namespace

const AvailabilityGrid& RowLetters::Of(const TimetableModel& model, ResourceKind kind, int entity) {
  // Rebuilds only after a Reset or when kind or entity differs from the cached ones; the returned
  // reference stays tied to this cache and changes with the next rebuild.
  if (!valid_ || kind != kind_ || entity != entity_) {
    letters_ = AvailabilityLetters(model, kind, entity);
    valid_ = true;
    kind_ = kind;
    entity_ = entity;
  }
  return letters_;
}

void PaintCell(const TimetableView& view, int column, int row, const PaintRect& rect,
               RowLetters& letters, PaintPlan& plan) {
  const TimetableModel& model = view.Model;
  const ResourceKind kind = view.Kind();
  // A kind without entities paints nothing at all, headings included.
  if (model.Resources(kind).Count < 1) return;
  if (column == 0 || row == 0) {
    PaintHeading(view, column, row, rect, plan);
    return;
  }
  const CellAddress at = AddressOf(view, column, row);
  const WeekShape shape = ShapeOf(model);
  // The first half-hour slot of the hour: hour 3 gives slot 4, its second half slot 5.
  const int slot = 2 * (at.Hour - 1);
  // Requires slot + 1 within the day, so both half-hours of the hour exist even outside half-hour
  // mode.
  if (!IsShownEntity(model, kind, at.Entity) || !IsReal(at.Day, shape.Days) ||
      !IsReal(slot + 1, shape.CellsPerDay))
    return;
  const CellPainting cell{view,
                          model,
                          kind,
                          at,
                          model.Resources(kind).Grids[at.Entity],
                          letters.Of(model, kind, at.Entity),
                          shape.FirstCell(at.Day),
                          plan};
  const CellLayout& layout = view.Layout;
  const bool halfHours = HalfHours(model);
  // Example: LineHeight 12 and 3 lines give a first half 36 pixels high and the rest below;
  // outside half-hour mode the first area is the whole cell and the second is empty and never
  // painted.
  const int middle =
      halfHours ? rect.Top + layout.LineHeight * LinesPerHalfHour(layout) : rect.Bottom;
  const PaintRect first{rect.Left, rect.Top, rect.Right, std::min(middle, rect.Bottom)};
  const PaintRect second{rect.Left, first.Bottom, rect.Right, rect.Bottom};
  PaintHalfHour(cell, slot, true, first, rect.Left);
  if (halfHours) PaintHalfHour(cell, slot + 1, false, second, rect.Left);

  // Hours run across columns in an all-entity view, so a cut hour is marked on the cell's right
  // edge; in the single view hours are rows and the mark goes along the bottom.
  if (layout.DrawLines != 0 && IsCutHour(model, at.Hour)) {
    if (ShowsAll(view.View))
      plan.Line(rect.Right - 1, rect.Top - 1, rect.Right - 1, rect.Bottom, kBlack);
    else
      plan.Line(rect.Left - 1, rect.Bottom - 1, rect.Right, rect.Bottom - 1, kBlack);
  }
  // The current cell is matched on its day and its hour's first slot; only an all-entity view,
  // with many entities per column, also compares the entity.
  const bool current = layout.CurrentDay == at.Day && layout.CurrentSlot == slot &&
                       (!ShowsAll(view.View) || layout.CurrentEntity == at.Entity);
  if (current) {
    // The focus frame sits 2 pixels inside the whole cell, or inside the half chosen by
    // CurrentLowerHalf in half-hour mode.
    const PaintRect area = !halfHours ? rect : layout.CurrentLowerHalf ? second : first;
    plan.Ops.push_back({PaintOpKind::Focus,
                        {area.Left + 2, area.Top + 2, area.Right - 2, area.Bottom - 2},
                        kBlack,
                        {}});
  }
}

int PaintSessionText(const TimetableView& view, const SessionLine& line,
                     const AvailabilityGrid& letters, PaintPlan& plan) {
  const TimetableModel& model = view.Model;
  const CellLayout& layout = view.Layout;
  const ResourceKind kind = view.Kind();
  // A teacher view that joins groups writes one line per half-hour: later lines return -2, ending
  // the ring walk.
  if (kind == ResourceKind::Teacher && layout.JoinGroups != 0 && line.LineIndex >= 1) return -2;
  const bool secondHalf = HalfHours(model) && line.HalfHour % 2 != 0;
  const int lineInCell = (secondHalf ? LinesPerHalfHour(layout) : 0) + line.LineIndex;
  const CellTextContext context{model, view.Options.HourTable, layout, kind, CellMedium::Screen};
  const CellLine cellLine{line.Session, line.Entity, line.Day, line.HalfHour, lineInCell, letters};

  const Session* session = SessionIn(model, line.Session);
  if (session == nullptr) {
    if (line.LineIndex != 0) return -2;
    for (int slot = 0; slot < kCellItemSlots; ++slot) {
      const std::string_view code = FieldText(layout.ItemCodes[slot]);
      if (code.size() < 2 || CellItemKindOf(code) != CellItemKind::Pref) continue;
      plan.Text(ItemArea(line.Band, layout.ItemRects[slot]),
                CellItemText(context, CellItemKind::Pref, cellLine), kBlack, slot, true);
    }
    return -2;
  }
  // A ring member whose effective resource of this kind is another entity writes nothing and
  // returns -1, so the caller spends no line on it.
  if (EffectiveOfKind(*session, kind) != line.Entity) return -1;

  const bool inColour = layout.InColour != 0;
  if (inColour) PaintConnectionStrips(model, *session, line.Band, plan);
  const SubjectName* subject =
      IsReal(session->Subject, static_cast<int64_t>(model.SubjectNames.size()))
          ? &model.SubjectNames[session->Subject]
          : nullptr;
  for (int slot = 0; slot < kCellItemSlots; ++slot) {
    const std::string_view code = FieldText(layout.ItemCodes[slot]);
    // Codes shorter than two characters or of no known item kind leave their slot empty.
    if (code.size() < 2 || !CellItemKindOf(code)) continue;
    const PaintRect rect = ItemArea(line.Band, layout.ItemRects[slot]);
    int32_t textColour = line.TextColour;
    // In colour, the subject's background and font colour override the line's text colour,
    // including the inverse colours of a selection.
    if (inColour && subject != nullptr) {
      plan.Fill(rect, subject->BackgroundColour);
      textColour = subject->FontColour;
    }
    plan.Text(rect, CellItemText(context, slot, cellLine), textColour, slot, true);
  }
  return 1;
}

}  // namespace zuriplan
